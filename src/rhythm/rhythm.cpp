#include "rhythm/rhythm.h"

#include <utility>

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
  const bool counts = report.uptimeMinutes >= 1;
  if (counts) cycleCounter_ = static_cast<std::int16_t>(cycleCounter_ + 1);
  CountPopUp(counts);
  report.uptimeColour = UptimeColour(report.uptimeMinutes);

  if (cycleCounter_ == kMakerPageAt) report.panel = PanelPage::MakerPage;
  if (cycleCounter_ == kHelpPageAt) report.panel = PanelPage::HelpDocument;

  report.reminderText = CheckReminder();
  report.bringForward = report.reminderText.has_value();

  if (!windowShown && PopUpDue(choices_.popUpFrequency, popUpCounter_)) report.bringForward = true;
  if (cycleCounter_ == kCycleLength) cycleCounter_ = 0;
  if (popUpCounter_ == kCycleLength) popUpCounter_ = 0;

  report.chime = Chime();
  if (!report.chime.empty()) report.bringForward = true;

  // Held back, the window comes once, later; a chime's tones are for their minute only.
  if (report.bringForward && choices_.quietWhenFullScreen &&
      (held_ || presence_.Quiet() != QuietReason::None)) {
    if (!held_) held_ = HeldBack{};
    if (report.reminderText) held_->reminderText = std::exchange(report.reminderText, {});
    report.bringForward = false;
    report.chime.clear();
    report.heldBack = true;
  }
  return report;
}

std::optional<HeldBack> Rhythm::ReleaseHeld() {
  if (!held_ || presence_.Quiet() != QuietReason::None) return std::nullopt;
  return std::exchange(held_, std::nullopt);
}

bool Rhythm::Away() {
  const std::int64_t breakMs = std::int64_t{choices_.naturalBreakMinutes} * 60000;
  return presence_.IdleMilliseconds() >= breakMs;
}

// With natural breaks on, the first tick after the user came back from a break starts the
// pop-up's count again, so the next pop-up comes a full interval after the return.
void Rhythm::CountPopUp(bool counts) {
  if (choices_.naturalBreakMinutes > 0) {
    if (Away()) {
      inBreak_ = true;
    } else if (inBreak_) {
      // The tick that sees the return is the count's zero.
      inBreak_ = false;
      popUpCounter_ = 0;
      return;
    }
  }
  if (counts) popUpCounter_ = static_cast<std::int16_t>(popUpCounter_ + 1);
}

void Rhythm::SessionLocked() { lockedAtMs_ = clock_.UptimeMilliseconds(); }

void Rhythm::SessionUnlocked() {
  if (!lockedAtMs_) return;
  const std::int64_t lockedMs = clock_.UptimeMilliseconds() - *lockedAtMs_;
  lockedAtMs_.reset();
  if (choices_.naturalBreakMinutes > 0 &&
      lockedMs >= std::int64_t{choices_.naturalBreakMinutes} * 60000) {
    inBreak_ = false;
    popUpCounter_ = 0;
  }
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
