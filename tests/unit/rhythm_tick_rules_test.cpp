/*
 * Checks, with no fakes, the pure rules behind each minute tick. They turn raw milliseconds of
 * uptime into whole minutes and the caption that shows them. They pick the colour band the figure
 * takes once it is past an hour, and the cycle counters on which each pop-up frequency text is
 * due. Each test walks a table and tags a failure with its input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/colour.h"
#include "rhythm/pop_up_frequency.h"
#include "rhythm/uptime.h"

namespace muan {
namespace {

// The figure is floored, never rounded: 2^32 ms is 4294967296 / 60000 = 71582.8 minutes, which
// gives 71582. The cases past 32767 minutes and past 2^31 and 2^32 ms show that the count does not
// wrap or turn negative.
TEST(UptimeMinutes, FloorsMillisecondsToWholeMinutesWithoutAnyWrap) {
  struct Case {
    std::int64_t ticks;
    std::int64_t minutes;
  };
  const Case cases[] = {
      {0, 0},
      {59999, 0},
      {60000, 1},
      {61 * 60000 + 59999, 61},
      {32767LL * 60000, 32767},
      {32768LL * 60000, 32768},  // past the 16-bit figure (22.7 days)
      {(1LL << 31), 35791},      // where a signed 32-bit count turns negative
      {(1LL << 32), 71582},      // where a 32-bit count wraps (49.7 days)
      {(1LL << 32) + 5 * 60000, 71587},
      {400LL * 24 * 60 * 60000, 576000},  // 400 days
  };
  for (const Case& c : cases) EXPECT_EQ(UptimeMinutes(c.ticks), c.minutes) << c.ticks;
}

TEST(UptimeCaption, ReadsEnabledForNMinutes) {
  EXPECT_EQ(UptimeCaption(0), "已启用:0分钟");
  EXPECT_EQ(UptimeCaption(61), "已启用:61分钟");
  EXPECT_EQ(UptimeCaption(71582), "已启用:71582分钟");
}

// The bands are closed at the top. 60 keeps the figure's own colour (nullopt), 61 to 120 take the
// first band, 121 to 180 and 181 to 240 the next two, and from 241 on it stays red.
TEST(UptimeColour, WarmsAtEachThresholdAndLeavesTheFirstHourAlone) {
  struct Case {
    std::int64_t minutes;
    std::optional<std::uint32_t> colour;
  };
  const Case cases[] = {
      {0, std::nullopt},       {60, std::nullopt},      {61, Rgb(50, 0, 255)},
      {120, Rgb(50, 0, 255)},  {121, Rgb(200, 0, 255)}, {180, Rgb(200, 0, 255)},
      {181, Rgb(255, 255, 0)}, {240, Rgb(255, 255, 0)}, {241, Rgb(255, 0, 0)},
      {71587, Rgb(255, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(UptimeColour(c.minutes), c.colour) << c.minutes;
}

// Only the exact texts "120", "60" and "30" are ever due, each at the multiples of its own number
// and never at counter 0. Padding, a leading zero, a decimal point, an empty text or another
// number such as "45" make a text that is never due.
TEST(PopUpDue, OnlyTheExactFrequencyTextsPopAndAtTheirCounters) {
  struct Case {
    const char* frequency;
    std::vector<int> dueAt;
  };
  const Case cases[] = {
      {"120", {120}}, {"60", {60, 120}}, {"30", {30, 60, 90, 120}},
      {"45", {}},     {"30 ", {}},       {"030", {}},
      {"120.0", {}},  {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> due;
    // The counter runs from 0 through kCycleLength inclusive, so a due tick at the cycle's end is
    // caught.
    for (int counter = 0; counter <= kCycleLength; ++counter) {
      if (PopUpDue(c.frequency, counter)) due.push_back(counter);
    }
    EXPECT_EQ(due, c.dueAt) << '"' << c.frequency << '"';
  }
}

}  // namespace
}  // namespace muan
