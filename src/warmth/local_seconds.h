#pragma once

#include <cstdint>

#include "warmth/warm_schedule.h"

namespace muan {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Seconds of the local clock since 1970-01-01 00:00 on that clock: the line the schedule's set
// times lie on. The zone's offset plays no part.
std::int64_t LocalSecondOf(const CivilTime& time);
// The clock's reading at a local second, given with `utcOffsetMinutes`.
CivilTime CivilTimeAt(std::int64_t localSecond, int utcOffsetMinutes);
// The day a local second falls in, in days since 1970-01-01.
std::int64_t LocalDayOf(std::int64_t localSecond);

}  // namespace muan
