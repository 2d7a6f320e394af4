#include "rhythm/rhythm.h"

#include "base/number_text.h"
#include "rhythm/clock_key.h"
#include "rhythm/pop_up_frequency.h"
#include "rhythm/rhythm_texts.h"
#include "rhythm/uptime.h"

namespace muan {

namespace {

constexpr std::int16_t kMakerPageAt = 28;
constexpr std::int16_t kHelpPageAt = 32;

const std::vector<Tone> kHalfHourChime = {{3100, 150}, {3200, 150}};
const std::vector<Tone> kHourChime = {{3100, 150}, {3200, 100}, {3100, 150}};

// The reminder's time that Arm gives an hour or minute out of range, and Reset gives both.
const std::string kZero = "0";

}  // namespace

TickReport Rhythm::Tick(bool windowShown) {
  TickReport report;
  report.uptimeMinutes = UptimeMinutes(clock_.UptimeMilliseconds());
  report.uptimeCaption = UptimeCaption(report.uptimeMinutes);
  // In the first minute after the system starts the cycle stands still.
  if (report.uptimeMinutes >= 1) cycleCounter_ = static_cast<std::int16_t>(cycleCounter_ + 1);
  report.uptimeColour = UptimeColour(report.uptimeMinutes);

  if (cycleCounter_ == kMakerPageAt) report.panel = PanelPage::MakerPage;
  if (cycleCounter_ == kHelpPageAt) report.panel = PanelPage::HelpDocument;

  report.reminderText = CheckReminder();
  report.bringForward = report.reminderText.has_value();

  if (!windowShown && PopUpDue(choices_.popUpFrequency, cycleCounter_)) report.bringForward = true;
  if (cycleCounter_ == kCycleLength) cycleCounter_ = 0;

  report.chime = Chime();
  if (!report.chime.empty()) report.bringForward = true;
  return report;
}

// The clock is read afresh for each test.
std::vector<Tone> Rhythm::Chime() {
  if (choices_.chimesOff != 0) return {};
  std::vector<Tone> tones;
  const auto sound = [&tones](const std::vector<Tone>& chime) {
    for (const Tone& tone : chime) tones.push_back(tone);
  };
  if (choices_.halfHourChime) {
    if (clock_.Now().minute == 30) sound(kHalfHourChime);
    if (clock_.Now().minute == 0) sound(kHourChime);
  }
  if (choices_.hourChime && clock_.Now().minute == 0) sound(kHourChime);
  return tones;
}

// An armed reminder fires in every tick of the matching minute, every day, until it is reset.
std::optional<std::string> Rhythm::CheckReminder() {
  const ReminderChoices& reminder = choices_.reminder;
  if (!reminder.armed) return std::nullopt;
  if (ReminderKey(reminder.hour, reminder.minute) != ClockKey(clock_.Now())) return std::nullopt;
  return reminder.text;
}

Notice Rhythm::Arm() {
  ReminderChoices& reminder = choices_.reminder;
  const std::optional<double> hour = ToNumber(reminder.hour);
  const std::optional<double> minute = ToNumber(reminder.minute);
  if (!hour || !minute) return {kReminderNotANumber, kReminderTitle};
  if (*hour > 23 || *hour < 0) reminder.hour = kZero;
  if (*minute > 59 || *minute < 0) reminder.minute = kZero;
  reminder.armed = true;
  return {kReminderArmed, kReminderTitle};
}

void Rhythm::ResetReminder() {
  choices_.reminder.hour = kZero;
  choices_.reminder.minute = kZero;
  choices_.reminder.armed = false;
}

}  // namespace muan
