/*
 * Maps local clock readings to seconds on a line that starts at 1970-01-01 00:00 local time and
 * back, by way of the civil day count. The UTC offset is carried along but never used in the
 * arithmetic.
 */
#include "warmth/local_seconds.h"

#include "warmth/civil_days.h"

namespace muan {

std::int64_t LocalSecondOf(const CivilTime& time) {
  return DaysFromCivil({time.year, time.month, time.day}) * kSecondsPerDay + time.hour * 3600 +
         time.minute * 60 + time.second;
}

std::int64_t LocalDayOf(std::int64_t localSecond) {
  std::int64_t day = localSecond / kSecondsPerDay;
  // Floors negative seconds: -1 falls on day -1, not day 0.
  if (localSecond % kSecondsPerDay < 0) --day;
  return day;
}

CivilTime CivilTimeAt(std::int64_t localSecond, int utcOffsetMinutes) {
  const std::int64_t day = LocalDayOf(localSecond);
  // Always 0..86399 because the day is floored. For example, 90061 gives 1970-01-02 01:01:01.
  const int secondOfDay = static_cast<int>(localSecond - day * kSecondsPerDay);
  const CivilDate date = CivilFromDays(day);
  return {date.year,        date.month,      date.day, secondOfDay / 3600, secondOfDay / 60 % 60,
          secondOfDay % 60, utcOffsetMinutes};
}

}  // namespace muan
