#pragma once

#include <optional>

#include "base/colour_temperature.h"
#include "base/warm_mode.h"

namespace muan {

inline constexpr int kDefaultNightKelvin = 3400;
inline constexpr int kLongestFadeMinutes = 60;
inline constexpr int kDefaultFadeMinutes = 30;

// The user's warm-light choices (kept in muan.ini under the same names).
struct WarmSettings {
  WarmMode mode = WarmMode::Off;
  int night = kDefaultNightKelvin;  // the night's temperature, kWarmestKelvin..kNeutralKelvin
  int from = 21 * 60;               // minute of the day the night begins (Clock), 0..1439
  int to = 7 * 60;                  // minute of the day it ends; before `from`: the next day
  double latitude = 39.90;          // degrees, north positive (Sun); 北京 until the user picks
  double longitude = 116.41;        // degrees, east positive
  int fade = kDefaultFadeMinutes;   // minutes the light takes to change, 0..kLongestFadeMinutes

  friend bool operator==(const WarmSettings&, const WarmSettings&) = default;
};

// A moment as the system's clock shows it, with the zone's offset from UTC at that moment.
struct CivilTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int utcOffsetMinutes = 0;

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// "Warm now" or "not warm now", chosen by hand from the tray at `madeAt`. It holds until the
// schedule's next set time (the next start of a fade into or out of the night); from there the
// schedule leads again. Where the mode has no set times (off, on, from == to) it holds until the
// user drops it.
struct WarmOverride {
  bool warm = false;
  CivilTime madeAt;

  friend bool operator==(const WarmOverride&, const WarmOverride&) = default;
};

// The light at a moment.
struct WarmState {
  int kelvin = kNeutralKelvin;
  bool warm = false;    // in the night or fading into it
  bool manual = false;  // a choice made by hand is holding

  friend bool operator==(const WarmState&, const WarmState&) = default;
};

// The settings with every field in its range: temperatures and fades clamped, minutes of the day
// wrapped into the day, a place that is no number put back to the default.
WarmSettings WithinLimits(WarmSettings settings);

// The light at `now`, computed from the clock alone: after sleep, a change of the clock or of the
// zone, or a start in the middle of the night it is the light of that moment. Set times are read
// on the local clock, so a night from 21:00 to 07:00 keeps those hours across a daylight-saving
// change. A fade runs from the set time for `fade` minutes, in even steps of mireds (1e6/K): the
// eye sees equal steps of mireds as equal changes, where equal steps of kelvin would crawl at
// the warm end.
WarmState WarmAt(const WarmSettings& settings, const CivilTime& now,
                 const std::optional<WarmOverride>& manual = std::nullopt);

// The next moment after `now` at which the light starts or stops changing, or the warm or manual
// state changes, so that the program can sleep until then; nothing when the light stays as it is
// for good. It is a reading of the local clock, given with `now`'s offset: across a change of
// daylight saving the program reads it on the clock, or asks again when the system reports the
// change.
std::optional<CivilTime> NextWarmChange(const WarmSettings& settings, const CivilTime& now,
                                        const std::optional<WarmOverride>& manual = std::nullopt);

// The set time at which a choice made by hand stops holding, on the clock of its own moment;
// nothing when the schedule has no set time ahead.
std::optional<CivilTime> OverrideRelease(const WarmSettings& settings, const WarmOverride& manual);

}  // namespace muan
