#include "view/assistant_window.h"

namespace muan {

// Start-up, in the order the program has always followed: the window on top, the displays'
// baselines, the settings, the light commands' availability, one tick at once, the window
// colour, the volume, the frequency list, the tray icon, the help document, and the window shown.
void AssistantWindow::Load(bool trayOnly) {
  window.MakeTopmost();
  parts_.light.Start();
  const SettingsFile::Reading settings = parts_.settings.Load();
  if (settings.record) ShowSettings(*settings.record);
  ShowLightAvailability(parts_.light.BackupPresent());
  ShowReminder();
  MinuteTick();
  ApplyGreenBackground();
  parts_.volume.Push();
  for (const char* item : {"30", "60", "120"}) popUpFrequency.AddItem(item);
  // The icon goes into the tray once the window has been drawn for the first time: the shell
  // can take a while, and the window need not wait for it (AssistantWindow::FirstDrawn). A
  // window that stays hidden is never drawn: the icon goes in at once.
  trayWanted_ = true;
  if (trayOnly) FirstDrawn();
  helpPanel.Navigate(HelpDocument());
  if (!trayOnly) ShowAssistant();
  // The warmth of the moment, a start in the night included, comes with the short fade.
  CatchUpWarmth();
  // Told once the window is in view, so that the user sees what the message is about.
  if (const std::optional<Notice> notice = SettingsFile::NoticeFor(settings.found)) {
    parts_.services.notices.InfoBox(*notice);
  }
}

void AssistantWindow::FirstDrawn() {
  if (!trayWanted_ || trayAdded_) return;
  trayAdded_ = true;
  parts_.tray.Add();
}

// A changed check-box value runs its click handler: the green background, the chime intervals
// greyed. Setting an option button clears the other. The reminder goes to the rhythm, which
// keeps it, and its boxes show it from there (ShowReminder).
void AssistantWindow::ShowSettings(const SettingsRecord& record) {
  greenBackground.SetValue(record.greenBackground);
  chimesOff.SetValue(record.chimesOff);
  popUpFrequency.SetText(record.popUpFrequency);
  halfHourChime.SetValue(record.halfHourChime);
  hourChime.SetValue(record.hourChime);
  parts_.rhythm.Choices().reminder = {record.reminderText, record.reminderHour,
                                      record.reminderMinute, !record.reminderNotArmed};
  reminderText.SetText(record.reminderText);
}

SettingsRecord AssistantWindow::CurrentSettings() const {
  const RhythmChoices& choices = parts_.rhythm.Choices();
  SettingsRecord record;
  record.greenBackground = greenBackground.Value();
  record.chimesOff = choices.chimesOff;
  record.popUpFrequency = choices.popUpFrequency;
  record.halfHourChime = choices.halfHourChime;
  record.hourChime = choices.hourChime;
  record.reminderText = choices.reminder.text;
  record.reminderHour = choices.reminder.hour;
  record.reminderMinute = choices.reminder.minute;
  record.reminderNotArmed = !choices.reminder.armed;
  return record;
}

}  // namespace muan
