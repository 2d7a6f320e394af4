#include "warmth/night_edges.h"

#include <algorithm>
#include <cmath>

#include "warmth/local_seconds.h"
#include "warmth/sun_times.h"

namespace muan {
namespace {

// Half-open periods [start, end) of local seconds.
struct Period {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// Edges of nights given as sorted periods that neither overlap nor touch.
NightEdges EdgesOfNights(const std::vector<Period>& nights, std::int64_t begin, std::int64_t end) {
  NightEdges result;
  for (const Period& night : nights) {
    if (night.start <= begin && begin < night.end) result.warmAtBegin = true;
    if (begin < night.start && night.start <= end) result.edges.push_back({night.start, true});
    if (begin < night.end && night.end <= end) result.edges.push_back({night.end, false});
  }
  return result;
}

// Every day's night from `from` to `to`, the days around the stretch included so that a night
// begun the evening before counts.
NightEdges ClockEdges(const WarmSettings& settings, std::int64_t begin, std::int64_t end) {
  std::vector<Period> nights;
  if (settings.from != settings.to) {
    const std::int64_t endDayShift = settings.to > settings.from ? 0 : 1;
    for (std::int64_t day = LocalDayOf(begin) - 1; day <= LocalDayOf(end) + 1; ++day) {
      nights.push_back({day * kSecondsPerDay + settings.from * 60,
                        (day + endDayShift) * kSecondsPerDay + settings.to * 60});
    }
  }
  return EdgesOfNights(nights, begin, end);
}

// The sun's days (sunrise to sunset, a whole day where the sun does not set) joined where they
// meet; the nights are what lies between them.
NightEdges SunEdges(const WarmSettings& settings, std::int64_t begin, std::int64_t end,
                    int utcOffsetMinutes) {
  // Two days either side: sun times may lie up to a day away from their date's midnight.
  std::vector<Period> days;
  for (std::int64_t day = LocalDayOf(begin) - 2; day <= LocalDayOf(end) + 2; ++day) {
    const SunDay sun =
        SunTimesOn(CivilFromDays(day), settings.latitude, settings.longitude, utcOffsetMinutes);
    const std::int64_t midnight = day * kSecondsPerDay;
    if (sun.kind == SunDayKind::PolarDay) days.push_back({midnight, midnight + kSecondsPerDay});
    if (sun.kind != SunDayKind::RisesAndSets) continue;
    // Whole minutes: the window shows sun times in minutes, and the light keeps to them.
    const Period light{midnight + std::llround(sun.sunrise) * 60,
                       midnight + std::llround(sun.sunset) * 60};
    if (light.start < light.end) days.push_back(light);
  }
  std::sort(days.begin(), days.end(),
            [](const Period& a, const Period& b) { return a.start < b.start; });
  std::vector<Period> joined;
  for (const Period& day : days) {
    if (!joined.empty() && day.start <= joined.back().end) {
      joined.back().end = std::max(joined.back().end, day.end);
    } else {
      joined.push_back(day);
    }
  }

  std::vector<Period> nights;
  for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
    nights.push_back({joined[i].end, joined[i + 1].start});
  }
  // Before the first day and after the last, a day beyond the days reckoned.
  const std::int64_t before = LocalDayOf(begin) * kSecondsPerDay - 3 * kSecondsPerDay;
  const std::int64_t after = LocalDayOf(end) * kSecondsPerDay + 4 * kSecondsPerDay;
  if (joined.empty()) {
    nights.push_back({before, after});
  } else {
    nights.insert(nights.begin(), Period{before, joined.front().start});
    nights.push_back({joined.back().end, after});
  }
  // Their far ends, where the reckoning stops, lie outside the stretch: no set times.
  return EdgesOfNights(nights, begin, end);
}

}  // namespace

NightEdges NightEdgesBetween(const WarmSettings& settings, std::int64_t begin, std::int64_t end,
                             int utcOffsetMinutes) {
  switch (settings.mode) {
    case WarmMode::On:
      return {true, {}};
    case WarmMode::Clock:
      return ClockEdges(settings, begin, end);
    case WarmMode::Sun:
      return SunEdges(settings, begin, end, utcOffsetMinutes);
    case WarmMode::Off:
      break;
  }
  return {false, {}};
}

}  // namespace muan
