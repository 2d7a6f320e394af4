/*
 * Checks the small text helpers the reminder relies on. ClockKey formats a clock time, ReminderKey
 * joins the typed hour and minute, and ToNumber decides which texts count as numbers. Typed "07"
 * and "05" give "07:05", a key that ClockKey never produces for any time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/number_text.h"
#include "rhythm/clock_key.h"

namespace muan {
namespace {

TEST(ClockKey, HourAndMinuteWithoutLeadingZeros) {
  struct Case {
    LocalTime time;
    const char* key;
  };
  const Case cases[] = {
      {{8, 5}, "8:5"}, {{23, 0}, "23:0"}, {{0, 0}, "0:0"}, {{7, 5}, "7:5"}, {{12, 30}, "12:30"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockKey(c.time), c.key);
}

TEST(ReminderKey, JoinsTheTextsAsTyped) {
  EXPECT_EQ(ReminderKey("7", "5"), "7:5");
  EXPECT_EQ(ReminderKey("07", "05"), "07:05");
  EXPECT_EQ(ReminderKey("", ""), ":");
}

TEST(ToNumber, AcceptsOrdinaryNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"7", 7},
      {"07", 7},
      {"7.0", 7},
      {" 7", 7},
      {"7 ", 7},
      {"  23  ", 23},
      {"1e1", 10},
      {"1E+1", 10},
      {"5e-1", 0.5},
      {"-1", -1},
      {"+5", 5},
      {".5", 0.5},
      {"7.", 7},
      {"-0", 0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"a", std::nullopt},
      {"7a", std::nullopt},
      {"e1", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"0x1A", std::nullopt},
      {"1,5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"\t7", std::nullopt},
      {"７", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  // Spaces may surround a number but a tab may not. Signs, decimal points and exponents pass,
  // while hex, commas, inf, nan, full-width digits and a second point fail.
  for (const Case& c : cases) EXPECT_EQ(ToNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace muan
