#include "base/colour.h"
#include "help/help_addresses.h"
#include "rhythm/rhythm_texts.h"
#include "view/assistant_window.h"
#include "view/window_texts.h"

namespace muan {

// Only a checked box (1) means green; unchecked and greyed (2) mean white.
void AssistantWindow::ApplyGreenBackground() {
  parts_.services.system.SetWindowColour(greenBackground.Value() == 1 ? Rgb(218, 231, 209)
                                                                      : Rgb(255, 255, 255));
}

// Only a checked box greys the intervals out; they keep their selection.
void AssistantWindow::GreyChimeIntervals() {
  const bool enabled = chimesOff.Value() != 1;
  halfHourChime.SetEnabled(enabled);
  hourChime.SetEnabled(enabled);
}

void AssistantWindow::OpenMakerHomePage() {
  parts_.services.system.RunHidden(MakerHomePageCommand());
}

// While the reminder is armed its time cannot be edited, nor armed again.
void AssistantWindow::ShowReminder() {
  const ReminderChoices& reminder = parts_.rhythm.Choices().reminder;
  reminderHour.SetText(reminder.hour);
  reminderMinute.SetText(reminder.minute);
  reminderHour.SetEnabled(!reminder.armed);
  reminderMinute.SetEnabled(!reminder.armed);
  armReminderButton.SetEnabled(!reminder.armed);
}

void AssistantWindow::ArmReminder() {
  const Notice notice = parts_.rhythm.Arm();
  ShowReminder();
  parts_.services.notices.InfoBox(notice);
}

void AssistantWindow::ResetReminder() {
  parts_.rhythm.ResetReminder();
  ShowReminder();
}

void AssistantWindow::ClearReminder() {
  reminderText.SetText("");
  hintBox.SetText(kDefaultHint);
}

void AssistantWindow::SaveSettings() {
  parts_.services.notices.InfoBox(parts_.settings.Save(CurrentSettings()));
}

}  // namespace muan
