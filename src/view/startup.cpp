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
  const MoreSettingsFile::Reading more = parts_.moreSettingsFile.Load();
  UseMoreSettings(more.settings);
  ShowLightAvailability(parts_.light.BackupPresent());
  ShowReminder();
  MinuteTick(trayOnly);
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
  if (more.notice) parts_.services.notices.InfoBox(*more.notice);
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

// The warm light's schedule, the keys and the rhythm's extras follow the settings at once.
void AssistantWindow::UseMoreSettings(const MoreSettings& settings) {
  moreSettings_ = settings;
  const WarmPreferences& warm = settings.warm;
  WarmSettings schedule;
  schedule.mode = warm.mode;
  schedule.night = warm.nightKelvin;
  schedule.from = warm.fromMinute;
  schedule.to = warm.toMinute;
  schedule.latitude = warm.latitude;
  schedule.longitude = warm.longitude;
  schedule.fade = warm.fadeMinutes;
  const std::int64_t uptime = parts_.services.clock.UptimeMilliseconds();
  // The light moves on from what the displays show, also where a slider's drag put it.
  if (parts_.light.Warmth() != parts_.warmth.Shown()) {
    parts_.warmth.ShowingNow(parts_.light.Warmth(), uptime);
  }
  if (!(schedule == parts_.warmth.Settings())) parts_.warmth.SetSettings(schedule, uptime);
  parts_.hotKeys.Use({{HotKeyId::Darker, settings.keys.darker},
                      {HotKeyId::Lighter, settings.keys.lighter},
                      {HotKeyId::RestoreLight, settings.keys.restore},
                      {HotKeyId::ToggleWarm, settings.keys.warm}});
  RhythmChoices& choices = parts_.rhythm.Choices();
  choices.quietWhenFullScreen = settings.rhythm.quietWhenFullscreen;
  choices.naturalBreakMinutes = settings.rhythm.naturalBreakMinutes;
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
