#pragma once

#include <cstdint>

namespace muan {

// A date of the Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days from 1970-01-01 to `date` (negative before it).
std::int64_t DaysFromCivil(CivilDate date);
// The date `days` after 1970-01-01.
CivilDate CivilFromDays(std::int64_t days);

}  // namespace muan
