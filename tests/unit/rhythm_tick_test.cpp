/*
 * Drives a Rhythm directly with a fake clock and presence, one Tick at a time. Tick takes whether
 * the window is in view and returns a TickReport: the uptime caption and colour, whether to bring
 * the window forward, which panel page to show, the reminder text and the chime tones. The tests
 * also check the cycle counter each tick leaves behind. Choices() is changed in place, and the
 * next tick reads it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/colour.h"
#include "fakes/fake_services.h"
#include "rhythm/rhythm.h"

namespace muan::testing {
namespace {

constexpr std::int64_t kMinute = 60000;
// The first number of each tone is the pitch that the window test's fake logs as a beep. The hour
// chime has three tones and the half-hour chime two.
const std::vector<Tone> kHalfHourChime = {{3100, 150}, {3200, 150}};
const std::vector<Tone> kHourChime = {{3100, 150}, {3200, 100}, {3100, 150}};

// The rhythm in the middle of a run: up for a few minutes, at a clock minute that chimes nothing.
struct RhythmFixture {
  FakeClock clock;
  testing::FakePresence presence;
  // Declared after clock and presence, so both exist before the rhythm is built with them.
  Rhythm rhythm{clock, presence};

  // Five minutes of uptime gets past the first minute, where the counter stands still, and 12:15
  // sounds no chime.
  RhythmFixture() {
    clock.uptimeMilliseconds = 5 * kMinute;
    clock.now = {12, 15};
  }

  // Ticks with the window in view until `counter` ticks of the cycle have gone.
  void TickUntilCounter(int counter) {
    // Passing true keeps the window in view, so a due pop-up cannot report bringForward while
    // counting up. From a fresh rhythm, each tick adds one.
    for (int i = 0; i < counter; ++i) rhythm.Tick(true);
    ASSERT_EQ(rhythm.CycleCounter(), counter);
  }
};

// Below 60000 ms the figure floors to 0 and the cycle counter does not move, however many ticks
// come. At exactly 60000 the figure reads 1 and the counter takes its first step.
TEST(RhythmTick, InTheFirstMinuteTheFigureIsZeroAndTheCounterStandsStill) {
  RhythmFixture f;
  f.clock.uptimeMilliseconds = 59999;
  for (int tick = 0; tick < 3; ++tick) {
    const TickReport report = f.rhythm.Tick(false);
    EXPECT_EQ(report.uptimeMinutes, 0);
    EXPECT_EQ(report.uptimeCaption, "已启用:0分钟");
    EXPECT_EQ(report.uptimeColour, std::nullopt);
    EXPECT_EQ(f.rhythm.CycleCounter(), 0);
  }

  f.clock.uptimeMilliseconds = kMinute;
  const TickReport report = f.rhythm.Tick(false);
  EXPECT_EQ(report.uptimeCaption, "已启用:1分钟");
  EXPECT_EQ(f.rhythm.CycleCounter(), 1);
}

TEST(RhythmTick, ColoursTheFigureOnlyPastAnHour) {
  struct Case {
    std::int64_t minutes;
    std::optional<std::uint32_t> colour;
  };
  const Case cases[] = {
      {60, std::nullopt},      {61, Rgb(50, 0, 255)}, {121, Rgb(200, 0, 255)},
      {181, Rgb(255, 255, 0)}, {241, Rgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    RhythmFixture f;
    f.clock.uptimeMilliseconds = c.minutes * kMinute;
    EXPECT_EQ(f.rhythm.Tick(false).uptimeColour, c.colour) << c.minutes;
  }
}

// A jump in uptime between ticks changes only the caption and colour. The counter still moves by
// exactly one, from 10 to 11.
TEST(RhythmTick, LongUptimesShowTheRealFigureAndTheCycleGoesOn) {
  struct Case {
    std::int64_t milliseconds;
    const char* caption;
  };
  const Case cases[] = {
      {32768 * kMinute, "已启用:32768分钟"},            // beyond a 16-bit figure
      {(1LL << 32) + 5 * kMinute, "已启用:71587分钟"},  // beyond a 32-bit tick count
  };
  for (const Case& c : cases) {
    RhythmFixture f;
    f.TickUntilCounter(10);
    f.clock.uptimeMilliseconds = c.milliseconds;
    const TickReport report = f.rhythm.Tick(false);
    EXPECT_EQ(report.uptimeCaption, c.caption);
    EXPECT_EQ(report.uptimeColour, Rgb(255, 0, 0));
    EXPECT_EQ(f.rhythm.CycleCounter(), 11);
  }
}

// With the default choices, the 120th tick is due and the counter wraps to 0 in that same tick, so
// the due check must see the counter before it resets. The following tick, now at 1, is not due.
TEST(RhythmTick, ThePopUpSeesTheLastTickOfTheCycleBeforeTheCycleStartsAgain) {
  RhythmFixture f;
  f.TickUntilCounter(119);
  EXPECT_TRUE(f.rhythm.Tick(false).bringForward);
  EXPECT_EQ(f.rhythm.CycleCounter(), 0);
  EXPECT_FALSE(f.rhythm.Tick(false).bringForward);
  EXPECT_EQ(f.rhythm.CycleCounter(), 1);
}

// A due tick brings the window forward only when it is not in view, yet the counter advances
// either way. For example, "60" at 119 makes the 120th tick due and leaves the counter at 0.
TEST(RhythmTick, ThePopUpFrequencyBringsBackOnlyAWindowClosedToTheTray) {
  struct Case {
    const char* frequency;
    int counterBefore;
    bool windowShown;
    bool broughtForward;
    int counterAfter;
  };
  const Case cases[] = {
      {"120", 119, false, true, 0}, {"120", 119, true, false, 0},  {"120", 59, false, false, 60},
      {"60", 59, false, true, 60},  {"60", 119, false, true, 0},   {"60", 29, false, false, 30},
      {"30", 29, false, true, 30},  {"30", 29, true, false, 30},   {"30", 89, false, true, 90},
      {"30", 44, false, false, 45}, {"30 ", 29, false, false, 30}, {"030", 29, false, false, 30},
      {"45", 44, false, false, 45},
  };
  for (const Case& c : cases) {
    RhythmFixture f;
    f.rhythm.Choices().popUpFrequency = c.frequency;
    f.TickUntilCounter(c.counterBefore);
    EXPECT_EQ(f.rhythm.Tick(c.windowShown).bringForward, c.broughtForward)
        << '"' << c.frequency << "\" at " << c.counterBefore + 1 << ", shown " << c.windowShown;
    EXPECT_EQ(f.rhythm.CycleCounter(), c.counterAfter) << c.frequency;
  }
}

// 240 ticks make two cycles, so "60" is due at 60, 120, 180 and 240. The panel is reported only
// when the page changes: the maker page at tick 28, the help document at 32, and again 120 ticks
// later at 148 and 152.
TEST(RhythmTick, TwoCyclesBringTheWindowBackEverySixtyTicksAndShowTheMakerPageFourTicksEach) {
  RhythmFixture f;
  f.rhythm.Choices().popUpFrequency = "60";
  std::vector<int> forwardAt;
  std::vector<std::pair<int, PanelPage>> pages;
  for (int tick = 1; tick <= 240; ++tick) {
    const TickReport report = f.rhythm.Tick(false);
    if (report.bringForward) forwardAt.push_back(tick);
    if (report.panel) pages.emplace_back(tick, *report.panel);
  }
  EXPECT_EQ(forwardAt, (std::vector<int>{60, 120, 180, 240}));
  EXPECT_EQ(pages, (std::vector<std::pair<int, PanelPage>>{{28, PanelPage::MakerPage},
                                                           {32, PanelPage::HelpDocument},
                                                           {148, PanelPage::MakerPage},
                                                           {152, PanelPage::HelpDocument}}));
}

// chimesOff must be 0 for any chime; 1 and the greyed 2 both silence it. The half-hour option
// chimes at :30 and also gives the hour chime at :00, while the hour option stays silent at :30.
TEST(RhythmChimes, TheChosenIntervalChimesAtItsMinutesUnlessChimesAreOff) {
  enum Chosen { kNeither, kHalfHour, kHour };
  struct Case {
    int chimesOff;  // the box's value: 2 is greyed
    Chosen option;
    int minute;
    std::vector<Tone> chime;
  };
  const Case cases[] = {
      {0, kHalfHour, 30, kHalfHourChime},
      {0, kHalfHour, 0, kHourChime},
      {0, kHalfHour, 15, {}},
      {0, kHour, 0, kHourChime},
      {0, kHour, 30, {}},
      {0, kNeither, 0, {}},
      {0, kNeither, 30, {}},
      {1, kHour, 0, {}},
      {1, kHalfHour, 30, {}},
      {2, kHalfHour, 0, {}},
      {2, kHour, 0, {}},
      {2, kHalfHour, 30, {}},
  };
  for (const Case& c : cases) {
    RhythmFixture f;
    RhythmChoices& choices = f.rhythm.Choices();
    choices.chimesOff = c.chimesOff;
    choices.halfHourChime = c.option == kHalfHour;
    choices.hourChime = c.option == kHour;
    // Only the minute matters to the chime; the hour is fixed at 9.
    f.clock.now = {9, c.minute};
    const TickReport report = f.rhythm.Tick(true);
    EXPECT_EQ(report.chime, c.chime)
        << "chimes off " << c.chimesOff << ", option " << c.option << ", minute " << c.minute;
    // A chime brings the window forward, whether it is in view or not.
    EXPECT_EQ(report.bringForward, !c.chime.empty()) << c.chimesOff << " " << c.minute;
  }
}

// Checks that with chimes off, the caption, the maker page at tick 28, the reminder at 0:00 and
// the pop-up at the 120th tick all still work, and no tone is reported.
TEST(RhythmChimes, ChimesOffLeavesTheRestOfTheTickWorking) {
  RhythmFixture f;
  RhythmChoices& choices = f.rhythm.Choices();
  choices.chimesOff = 1;
  choices.reminder = {"休息", "0", "0", false};
  // The reminder has to be armed before the tick for it to fire at 0:00.
  ASSERT_EQ(f.rhythm.Arm().text, "开启提示");
  // The next tick is the 28th, where the maker page shows.
  f.TickUntilCounter(27);
  // Set after counting, so the counter is not held back by the first-minute rule and only the
  // caption shows it.
  f.clock.uptimeMilliseconds = 100 * kMinute;
  f.clock.now = {0, 0};
  TickReport report = f.rhythm.Tick(true);
  EXPECT_EQ(report.uptimeCaption, "已启用:100分钟");
  EXPECT_EQ(report.panel, PanelPage::MakerPage);
  EXPECT_EQ(report.reminderText, "休息");
  EXPECT_TRUE(report.bringForward);  // the reminder, not the hourly chime
  EXPECT_TRUE(report.chime.empty());

  // Moving to 0:01 leaves the reminder's minute and the hour. The loop's 91 ticks take the counter
  // from 28 to 119, so the next tick is the 120th.
  f.clock.now = {0, 1};
  for (int tick = 28; tick < 119; ++tick) f.rhythm.Tick(true);
  report = f.rhythm.Tick(false);
  EXPECT_TRUE(report.bringForward);  // the pop-up frequency
  EXPECT_EQ(f.rhythm.CycleCounter(), 0);
  EXPECT_TRUE(report.chime.empty());
}

}  // namespace
}  // namespace muan::testing
