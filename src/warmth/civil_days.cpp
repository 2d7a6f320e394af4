/*
 * Converts between Gregorian dates and day counts from 1970-01-01, with no time zone. Both
 * directions shift the year to start on 1 March and split time into 400-year eras, so that the
 * leap day ends each year.
 */
#include "warmth/civil_days.h"

namespace muan {

// The calendar counted in 400-year eras of 146097 days, each starting on 1 March so that the
// leap day falls at the end of its year.

std::int64_t DaysFromCivil(CivilDate date) {
  // January and February belong to the previous shifted year.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  // Floors toward negative infinity, so year -1 falls in era -1.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  // Days before the month since 1 March: month index 1 gives 31, and 11 (January) gives 337.
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // The offset moves the count from the era origin to 1970-01-01. So 1970-01-01 gives 0, and
  // 2000-03-01 gives 11017.
  return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  // Floor division again, so negative day counts land in the right era.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Removes the leap days within the era before dividing by 365, which yields the year of the era.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // Undoes the March shift: day -1 gives 1969-12-31.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

}  // namespace muan
