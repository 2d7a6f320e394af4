#include "warmth/warm_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "warmth/local_seconds.h"
#include "warmth/night_edges.h"

namespace muan {
namespace {

// How far back the light is worked out from: a fade ends within an hour of its set time, and
// every schedule has a day or a night longer than that within two days, so the light two days
// before is settled.
constexpr std::int64_t kLookBack = 2 * kSecondsPerDay;
// How far ahead the next change is looked for: two days reach the next set time of every
// schedule but a polar summer or winter, which ends within the year.
constexpr std::int64_t kLookAhead = 2 * kSecondsPerDay;
constexpr std::int64_t kLookFarAhead = 400 * kSecondsPerDay;

// A choice made by hand, on the local line of the moment asked about.
struct ManualOnLine {
  std::int64_t at = 0;
  bool warm = false;
  std::optional<std::int64_t> release;  // the next set time after `at`
};

// From `start` the light heads for the night (warm) or the day, starting at `level`: how warm
// it is between the day (0) and the night (1).
struct Stretch {
  std::int64_t start = 0;
  double level = 0;
  bool warm = false;
  bool manual = false;
};

double Target(const Stretch& stretch) { return stretch.warm ? 1.0 : 0.0; }

double LevelAt(const Stretch& stretch, std::int64_t at, std::int64_t fadeSeconds) {
  const std::int64_t gone = at - stretch.start;
  if (gone >= fadeSeconds) return Target(stretch);
  const double done = static_cast<double>(gone) / static_cast<double>(fadeSeconds);
  return stretch.level + (Target(stretch) - stretch.level) * done;
}

// Interpolated in mireds, which the eye sees as even steps.
int KelvinAt(double level, int nightKelvin) {
  const double dayMireds = 1e6 / kNeutralKelvin;
  const double nightMireds = 1e6 / nightKelvin;
  return static_cast<int>(std::lround(1e6 / (dayMireds + (nightMireds - dayMireds) * level)));
}

std::optional<std::int64_t> FirstSetTimeAfter(const WarmSettings& settings, std::int64_t at,
                                              int utcOffsetMinutes) {
  for (const std::int64_t reach : {kLookAhead, kLookFarAhead}) {
    const NightEdges nights = NightEdgesBetween(settings, at, at + reach, utcOffsetMinutes);
    if (!nights.edges.empty()) return nights.edges.front().at;
  }
  return std::nullopt;
}

// A choice made by hand counts from its moment on the clock of `now`'s zone; one made "later"
// than now (the clock was put back) counts from now.
std::optional<ManualOnLine> ManualOnLineOf(const WarmSettings& settings, const CivilTime& now,
                                           const std::optional<WarmOverride>& manual) {
  if (!manual) return std::nullopt;
  const std::int64_t utcSecond =
      LocalSecondOf(manual->madeAt) - std::int64_t{manual->madeAt.utcOffsetMinutes} * 60;
  const std::int64_t at =
      std::min(utcSecond + std::int64_t{now.utcOffsetMinutes} * 60, LocalSecondOf(now));
  return ManualOnLine{at, manual->warm, FirstSetTimeAfter(settings, at, now.utcOffsetMinutes)};
}

// The light's stretches from `begin` to `end`, each set time and the choice made by hand
// starting one.
std::vector<Stretch> StretchesBetween(const WarmSettings& settings, std::int64_t begin,
                                      std::int64_t end, int utcOffsetMinutes,
                                      const std::optional<ManualOnLine>& manual) {
  const NightEdges nights = NightEdgesBetween(settings, begin, end, utcOffsetMinutes);
  const std::int64_t fadeSeconds = std::int64_t{settings.fade} * 60;

  std::vector<Stretch> stretches;
  const bool manualHolds =
      manual && manual->at <= begin && (!manual->release || *manual->release > begin);
  if (manualHolds) {
    stretches.push_back({begin, manual->warm ? 1.0 : 0.0, manual->warm, true});
  } else {
    stretches.push_back({begin, nights.warmAtBegin ? 1.0 : 0.0, nights.warmAtBegin, false});
  }

  const bool manualStarts = manual && begin < manual->at && manual->at <= end;
  bool manualStarted = false;
  auto startManual = [&] {
    stretches.push_back({manual->at, manual->warm ? 1.0 : 0.0, manual->warm, true});
    manualStarted = true;
  };
  for (const NightEdge& edge : nights.edges) {
    if (manualStarts && !manualStarted && manual->at < edge.at) startManual();
    stretches.push_back(
        {edge.at, LevelAt(stretches.back(), edge.at, fadeSeconds), edge.warm, false});
  }
  if (manualStarts && !manualStarted) startManual();
  return stretches;
}

// The first moment after `now` at which the light starts or stops moving or its warm or manual
// state changes.
std::optional<std::int64_t> FirstChangeAfter(const std::vector<Stretch>& stretches,
                                             std::int64_t now, std::int64_t fadeSeconds) {
  std::optional<std::int64_t> first;
  auto consider = [&](std::int64_t at) {
    if (at > now && (!first || at < *first)) first = at;
  };
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& stretch = stretches[i];
    const bool moves = stretch.level != Target(stretch);
    if (i > 0) {
      const Stretch& before = stretches[i - 1];
      if (moves || stretch.warm != before.warm || stretch.manual != before.manual) {
        consider(stretch.start);
      }
    }
    const std::int64_t nextStart = i + 1 < stretches.size()
                                       ? stretches[i + 1].start
                                       : std::numeric_limits<std::int64_t>::max();
    const std::int64_t fadeEnd = stretch.start + fadeSeconds;
    if (moves && fadeSeconds > 0 && fadeEnd <= nextStart) consider(fadeEnd);
  }
  return first;
}

}  // namespace

WarmSettings WithinLimits(WarmSettings settings) {
  const WarmSettings defaults;
  settings.night = std::clamp(settings.night, kWarmestKelvin, kNeutralKelvin);
  settings.fade = std::clamp(settings.fade, 0, kLongestFadeMinutes);
  settings.from = (settings.from % 1440 + 1440) % 1440;
  settings.to = (settings.to % 1440 + 1440) % 1440;
  settings.latitude = std::isfinite(settings.latitude) ? std::clamp(settings.latitude, -90.0, 90.0)
                                                       : defaults.latitude;
  settings.longitude = std::isfinite(settings.longitude)
                           ? std::clamp(settings.longitude, -180.0, 180.0)
                           : defaults.longitude;
  return settings;
}

WarmState WarmAt(const WarmSettings& settings, const CivilTime& now,
                 const std::optional<WarmOverride>& manual) {
  const WarmSettings limited = WithinLimits(settings);
  const std::int64_t at = LocalSecondOf(now);
  const std::vector<Stretch> stretches = StretchesBetween(
      limited, at - kLookBack, at, now.utcOffsetMinutes, ManualOnLineOf(limited, now, manual));
  const Stretch& current = stretches.back();
  const double level = LevelAt(current, at, std::int64_t{limited.fade} * 60);
  return {KelvinAt(level, limited.night), current.warm, current.manual};
}

std::optional<CivilTime> NextWarmChange(const WarmSettings& settings, const CivilTime& now,
                                        const std::optional<WarmOverride>& manual) {
  const WarmSettings limited = WithinLimits(settings);
  const std::int64_t at = LocalSecondOf(now);
  const std::optional<ManualOnLine> onLine = ManualOnLineOf(limited, now, manual);
  for (const std::int64_t reach : {kLookAhead, kLookFarAhead}) {
    const std::vector<Stretch> stretches =
        StretchesBetween(limited, at - kLookBack, at + reach, now.utcOffsetMinutes, onLine);
    if (const auto change = FirstChangeAfter(stretches, at, std::int64_t{limited.fade} * 60)) {
      return CivilTimeAt(*change, now.utcOffsetMinutes);
    }
  }
  return std::nullopt;
}

std::optional<CivilTime> OverrideRelease(const WarmSettings& settings, const WarmOverride& manual) {
  const int offset = manual.madeAt.utcOffsetMinutes;
  const auto release =
      FirstSetTimeAfter(WithinLimits(settings), LocalSecondOf(manual.madeAt), offset);
  if (!release) return std::nullopt;
  return CivilTimeAt(*release, offset);
}

}  // namespace muan
