#pragma once

#include <cstdint>
#include <vector>

#include "warmth/warm_schedule.h"

namespace muan {

// A set time: the moment the night begins (warm) or ends (not warm), in local seconds.
struct NightEdge {
  std::int64_t at = 0;
  bool warm = false;

  friend bool operator==(const NightEdge&, const NightEdge&) = default;
};

// The nights of a stretch of the local clock.
struct NightEdges {
  bool warmAtBegin = false;      // `begin` lies in a night
  std::vector<NightEdge> edges;  // every set time in (begin, end], in order, warm and not in turn
};

// The set times of the schedule between two local seconds. Settings within limits. Sun times
// are taken in the zone `utcOffsetMinutes`; a day the sun does not set belongs wholly to the day,
// one it does not rise to the night, so that a polar night is one long night.
NightEdges NightEdgesBetween(const WarmSettings& settings, std::int64_t begin, std::int64_t end,
                             int utcOffsetMinutes);

}  // namespace muan
