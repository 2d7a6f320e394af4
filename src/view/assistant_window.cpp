/*
 * Binds AssistantWindow's controls to its handlers and to the rhythm part's RhythmChoices, and
 * switches among its three pages. Which page is in view exists only as the visibility of the three
 * page frames: ShowPage sets it, and SwitchPage reads it back to step to the next one.
 */
#include "view/assistant_window.h"

#include "help/help_addresses.h"
#include "pictures/picture_ids.h"

namespace muan {

// Ties each control's events to the window's handlers, and each choice the user makes to the
// state the program's parts read.
void AssistantWindow::BindEvents() {
  settingsTab.onClick = [this] { ShowPage(Page::Settings); };
  systemTab.onClick = [this] { ShowPage(Page::System); };
  helpTab.onClick = [this] { ShowPage(Page::Help); };
  // The back button leads the browser panel back to the help document, wherever the user has
  // browsed.
  backButton.onClick = [this] { helpPanel.Navigate(HelpDocument()); };
  settingsTab.onMouseMove = [this] { settingsTab.SetPicture(kSettingsTabLit); };
  systemTab.onMouseMove = [this] { systemTab.SetPicture(kSystemTabLit); };
  helpTab.onMouseMove = [this] { helpTab.SetPicture(kHelpTabLit); };
  backButton.onMouseMove = [this] { backButton.SetPicture(kBackButtonLit); };
  for (Frame* page : {&settingsPage, &systemPage, &helpPage}) {
    page->onMouseMove = [this] { ResetTabPictures(); };
  }

  applyLightButton.onClick = [this] { ApplyLight(); };
  restoreButton.onClick = [this] { RestoreLightAndSound(); };
  protectButton.onClick = [this] { ProtectBaselines(); };
  fixButton.onClick = [this] { FixLight(); };
  volumeLevel.onPress = [this] { PressVolume(); };
  volumeLevel.onChange = [this] { StepVolume(); };

  greenBackground.onClick = [this] { ApplyGreenBackground(); };
  // The choice is stored before the intervals are greyed, so both follow the same value.
  chimesOff.onClick = [this] {
    Choices().chimesOff = chimesOff.Value();
    GreyChimeIntervals();
  };
  makerAddress.onClick = [this] { OpenMakerHomePage(); };
  armReminderButton.onClick = [this] { ArmReminder(); };
  resetReminderButton.onClick = [this] { ResetReminder(); };
  clearReminderButton.onClick = [this] { ClearReminder(); };
  saveButton.onClick = [this] { SaveSettings(); };

  // What the user types or picks counts at once, saved or not.
  popUpFrequency.onChange = [this] { Choices().popUpFrequency = popUpFrequency.Text(); };
  halfHourChime.onChange = [this] { Choices().halfHourChime = halfHourChime.Value(); };
  hourChime.onChange = [this] { Choices().hourChime = hourChime.Value(); };
  reminderText.onChange = [this] { Choices().reminder.text = reminderText.Text(); };
  reminderHour.onChange = [this] { Choices().reminder.hour = reminderHour.Text(); };
  reminderMinute.onChange = [this] { Choices().reminder.minute = reminderMinute.Text(); };

  minuteTimer.onTimer = [this] { MinuteTick(); };
  // Item 2 is given no handler here; each index must stay in step with the menu's item order.
  trayMenu.items[0].onClick = [this] { ShowAssistant(); };
  trayMenu.items[1].onClick = [this] { ToggleWarmth(); };
  trayMenu.items[3].onClick = [this] { ToggleSignInStart(); };
  trayMenu.items[4].onClick = [this] { ExitProgram(); };
}

// The choices live in the rhythm part, so every write through this reference is seen there at
// once.
RhythmChoices& AssistantWindow::Choices() { return parts_.rhythm.Choices(); }

std::string AssistantWindow::HelpDocument() const {
  return HelpDocumentAddress(parts_.services.files);
}

// Shown before its state is set to normal, and always on the Settings page, whichever page was
// last open.
void AssistantWindow::ShowAssistant() {
  window.SetVisible(true);
  window.SetState(WindowState::Normal);
  ShowPage(Page::Settings);
}

void AssistantWindow::ShowPage(Page page) {
  settingsPage.SetVisible(page == Page::Settings);
  systemPage.SetVisible(page == Page::System);
  helpPage.SetVisible(page == Page::Help);
}

// As a click on the tab would: the page shows and its tab is lit, the others not.
bool AssistantWindow::SwitchPage(bool forward) {
  const Page order[] = {Page::Settings, Page::System, Page::Help};
  int at = 0;
  if (systemPage.Visible()) at = 1;
  if (helpPage.Visible()) at = 2;
  // Adding 2 steps back one, modulo 3: from System (1), forward gives (1 + 1) % 3 = 2, Help;
  // backward gives (1 + 2) % 3 = 0, Settings. With no page visible the count starts from Settings;
  // Help wins if two show.
  at = (at + (forward ? 1 : 2)) % 3;
  ShowPage(order[at]);
  // All pictures go back first, then only the reached tab's lit picture is set; the back button
  // stays normal.
  ResetTabPictures();
  Image* const tabs[] = {&settingsTab, &systemTab, &helpTab};
  const int lit[] = {kSettingsTabLit, kSystemTabLit, kHelpTabLit};
  tabs[at]->SetPicture(lit[at]);
  return true;
}

void AssistantWindow::ResetTabPictures() {
  settingsTab.SetPicture(kSettingsTab);
  systemTab.SetPicture(kSystemTab);
  helpTab.SetPicture(kHelpTab);
  backButton.SetPicture(kBackButton);
}

}  // namespace muan
