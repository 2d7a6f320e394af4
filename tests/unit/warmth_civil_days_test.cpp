#include <gtest/gtest.h>

#include "warmth/civil_days.h"

namespace muan {
namespace {

TEST(DaysFromCivil, CountsDaysFrom1970AsPythonsCalendarDoes) {
  // Expected: (datetime.date(y, m, d) - datetime.date(1970, 1, 1)).days
  struct Case {
    CivilDate date;
    std::int64_t days;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0},      {{1969, 12, 31}, -1},  {{2000, 2, 29}, 11016}, {{2000, 3, 1}, 11017},
      {{1900, 3, 1}, -25508}, {{2100, 3, 1}, 47541}, {{2026, 3, 20}, 20532}, {{2027, 1, 1}, 20819},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.date), c.days) << c.date.year << '-' << c.date.month;
    EXPECT_EQ(CivilFromDays(c.days), c.date) << c.days;
  }
}

TEST(CivilFromDays, StepsOneDayAtATimeThroughLeapYearsAndCenturies) {
  // From 1899-12-31 to 2101-01-01 every date follows the one before: the next day of the month,
  // else the first of the next month, else 1 January.
  auto daysIn = [](int year, int month) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
  };
  CivilDate expected{1899, 12, 31};
  for (std::int64_t day = DaysFromCivil(expected); day <= DaysFromCivil({2101, 1, 1}); ++day) {
    ASSERT_EQ(CivilFromDays(day), expected) << day;
    ASSERT_EQ(DaysFromCivil(expected), day);
    if (expected.day < daysIn(expected.year, expected.month)) {
      ++expected.day;
    } else if (expected.month < 12) {
      expected = {expected.year, expected.month + 1, 1};
    } else {
      expected = {expected.year + 1, 1, 1};
    }
  }
}

}  // namespace
}  // namespace muan
