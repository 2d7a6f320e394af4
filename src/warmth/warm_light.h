#pragma once

#include <cstdint>
#include <optional>

#include "services/clock.h"
#include "warmth/warm_schedule.h"

namespace muan {

// The warm light as it runs: the schedule of the user's settings, a choice made by hand, and
// the fades between what the displays show and what the schedule asks. It says what temperature
// the displays should show now and when to look again; it loads nothing itself.
class WarmLight {
 public:
  // How long a change that is not a scheduled fade takes to show: after start-up, sleep, a
  // change of the clock, a choice from the tray or new settings.
  static constexpr std::int64_t kShortFadeMs = 2000;
  // The shortest and the longest time between two looks while the light changes: no more than
  // a few steps a second, and no step much larger than the eye notices.
  static constexpr std::int64_t kFastestStepMs = 250;
  static constexpr std::int64_t kSlowestStepMs = 60000;

  // What the displays show at a moment, and in how many milliseconds to look again (nothing:
  // the light stays as it is until something else happens).
  struct Step {
    int kelvin = kNeutralKelvin;
    std::optional<std::int64_t> nextInMs;

    friend bool operator==(const Step&, const Step&) = default;
  };

  const WarmSettings& Settings() const { return settings_; }
  // New settings: the light moves to what they ask with the short fade.
  void SetSettings(const WarmSettings& settings, std::int64_t uptimeMs);

  // The temperature the displays show now and when to look again. `uptimeMs` is the system's
  // uptime, which times the short fade; the schedule reads the clock.
  Step Update(const CivilTime& now, std::int64_t uptimeMs);
  // The displays may no longer show what they did (start-up, sleep, a clock change): whatever
  // the schedule asks now comes with the short fade from what was shown.
  void Jump(std::int64_t uptimeMs);

  // Whether the light is warm, or fading into the night, at `now`: the tray's check mark.
  bool Warm(const CivilTime& now) const;
  // "Warm now" when it is not, "not warm now" when it is, until the schedule next changes.
  void Toggle(const CivilTime& now, std::int64_t uptimeMs);
  // Restore: not warm until the schedule next changes, shown at once (the displays already
  // have their baselines).
  void SwitchOffAtOnce(const CivilTime& now);

  // The temperature last given to the displays.
  int Shown() const { return shown_; }
  // The displays show `kelvin` by other means (the settings window's slider while dragged): the
  // short fade of the next change starts from there.
  void ShowingNow(int kelvin, std::int64_t uptimeMs) {
    shown_ = kelvin;
    Jump(uptimeMs);
  }

 private:
  // The choice by hand while it still holds.
  std::optional<WarmOverride> Manual(const CivilTime& now);
  std::int64_t NextLookMs(const CivilTime& now, int kelvin) const;

  WarmSettings settings_;
  std::optional<WarmOverride> manual_;
  int shown_ = kNeutralKelvin;
  // The short fade under way: where it started, and when.
  std::optional<int> fadeFrom_;
  std::int64_t fadeStartMs_ = 0;
};

// The clock's reading as the schedule takes it.
CivilTime CivilTimeOf(const LocalTime& time);

// The temperature a fraction of the way from `from` to `to`, in even steps of mireds (1e6/K).
int KelvinBetween(int from, int to, double fraction);

}  // namespace muan
