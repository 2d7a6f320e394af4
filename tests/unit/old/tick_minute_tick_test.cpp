/*
 * Tests MinuteTick, the once-a-minute step that updates the uptime label and advances
 * CycleCounter. The same step opens the maker and help pages at set counter values, shows the
 * hidden window for the chosen frequency and for the reminder, and chimes on the hour or half
 * hour. TickFixture sets up a state in which none of these fire; each test changes the fields it
 * needs, calls Tick, and reads the label, the counter and the filtered log. CycleCounter goes back
 * to 0 on the tick that would take it past 119.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/colour.h"
#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;

constexpr std::int64_t kMinute = 60000;
const std::string kMakerPage = "Navigate(https://www.xiulang.cn/sctg.htm)";
const std::string kHelpPage = "Navigate(C:\\muan\\muan.mht)";
const std::string kShown = "Form1.Visible=1";

std::string ColourLine(std::uint32_t colour) { return "Label1.Colour=" + std::to_string(colour); }

// A form in the middle of a run: up for a few minutes, window closed to the tray, a clock minute
// that chimes nothing.
struct TickFixture : FormFixture {
  TickFixture() {
    services.tickCount = 5 * kMinute;
    services.now = {12, 15};
    // The window starts hidden because the frequency pop-up never shows a window that is already
    // visible.
    form.window.SetVisible(false);
  }

  // One tick with a fresh log.
  void Tick() {
    services.log.clear();
    form.MinuteTick();
  }

  // The log lines that start with one of `prefixes`, in order.
  std::vector<std::string> Lines(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> found;
    for (const std::string& line : services.log) {
      for (const std::string& prefix : prefixes) {
        // Each log line is taken once, at the first prefix it starts with, so overlapping prefixes
        // never duplicate a line.
        if (line.rfind(prefix, 0) == 0) {
          found.push_back(line);
          break;
        }
      }
    }
    return found;
  }

  int Shows() const { return static_cast<int>(services.Calls(kShown).size()); }
  std::vector<std::string> Beeps() const { return services.Calls("Beep("); }
};

TEST(MinuteTick, InTheFirstMinuteTheFigureIsZeroAndTheCounterStandsStill) {
  TickFixture f;
  // 59999 ms is still under a minute: the figure is 0, CycleCounter does not move and the label
  // gets no colour.
  f.services.tickCount = 59999;
  f.Tick();
  EXPECT_EQ(f.form.Label1.Caption(), "已启用:0分钟");
  EXPECT_EQ(f.form.CycleCounter, 0);
  EXPECT_FALSE(f.form.Label1.ForeColour().has_value());

  f.services.tickCount = kMinute;
  f.Tick();
  EXPECT_EQ(f.form.Label1.Caption(), "已启用:1分钟");
  EXPECT_EQ(f.form.CycleCounter, 1);
}

TEST(MinuteTick, ColoursTheFigureOnlyPastAnHour) {
  struct Case {
    std::int64_t minutes;
    std::vector<std::string> colourLines;
  };
  // 60 minutes writes no colour, 61 minutes writes Rgb(50, 0, 255), and 241 minutes writes red.
  const Case cases[] = {
      {60, {}},
      {61, {ColourLine(Rgb(50, 0, 255))}},
      {241, {ColourLine(Rgb(255, 0, 0))}},
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.services.tickCount = c.minutes * kMinute;
    f.Tick();
    EXPECT_EQ(f.Lines({"Label1.Colour"}), c.colourLines) << c.minutes;
  }
}

TEST(MinuteTick, LongUptimesShowTheRealFigure) {
  struct Case {
    std::int64_t ticks;
    const char* caption;
  };
  // (1 << 32) + 5 * 60000 = 4295267296 ms, and 4295267296 / 60000 = 71587 whole minutes.
  const Case cases[] = {
      {32768 * kMinute, "已启用:32768分钟"},            // beyond a 16-bit figure
      {(1LL << 32) + 5 * kMinute, "已启用:71587分钟"},  // beyond a 32-bit tick count
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.form.CycleCounter = 10;
    f.services.tickCount = c.ticks;
    f.Tick();
    EXPECT_EQ(f.form.Label1.Caption(), c.caption);
    EXPECT_EQ(f.form.Label1.ForeColour(), Rgb(255, 0, 0));
    // However large the uptime, the counter advances by exactly one, from 10 to 11.
    EXPECT_EQ(f.form.CycleCounter, 11);
  }
}

TEST(MinuteTick, DoesItsStepsInOrder) {
  TickFixture f;
  f.services.tickCount = 241 * kMinute;
  f.services.now = {12, 0};
  f.form.CycleCounter = 27;  // this tick shows the maker's page
  // The reminder text, the time boxes 12 and 0 and its disabled button go with the clock reading
  // 12:00, so the reminder fires on this tick.
  f.form.Text2.SetText("喝水");
  f.form.Text3.SetText("12");
  f.form.Text5.SetText("0");
  f.form.Command8.SetEnabled(false);
  f.Tick();
  // The reminder's show comes before the hourly chime, and each reads the clock on its own.
  const std::vector<std::string> expected = {
      "TickCount64()",
      "Label1.Text=已启用:241分钟",
      ColourLine(Rgb(255, 0, 0)),
      kMakerPage,
      "Now()",  // the reminder
      "Text1.Text=喝水",
      kShown,
      "Now()",  // the hourly chime
      kShown,
      "Beep(3100, 150)",
      "Beep(3200, 100)",
      "Beep(3100, 150)",
  };
  EXPECT_EQ(f.Lines({"TickCount64", "Label1.", "Navigate", "Now", "Text1.", kShown, "Beep"}),
            expected);
}

TEST(MinuteTick, PopUpSeesTheCounterAtTheEndOfTheCycleBeforeItStartsAgain) {
  TickFixture f;
  f.services.now = {12, 0};
  // The tick starting from 119 pops up and then leaves the counter at 0. The 12:00 chime adds the
  // second show and the three beeps.
  f.form.CycleCounter = 119;
  f.Tick();
  EXPECT_EQ(f.form.CycleCounter, 0);
  EXPECT_EQ(f.Lines({kShown, "Beep"}),
            (std::vector<std::string>{kShown, kShown, "Beep(3100, 150)", "Beep(3200, 100)",
                                      "Beep(3100, 150)"}));
}

TEST(MinuteTick, PopUpFrequencyOnlyWhileHidden) {
  struct Case {
    const char* frequency;
    std::int16_t counterBefore;
    bool visible;
    int shows;
    std::int16_t counterAfter;
  };
  // In these cases "120" fires at 120, "60" fires at 60 and at 120, and "30" fires at 30 and at
  // 90. A visible window is not shown again, and "30 ", "030" and "45" never fire. The counter
  // advances in every case.
  const Case cases[] = {
      {"120", 119, false, 1, 0}, {"120", 119, true, 0, 0},  {"120", 59, false, 0, 60},
      {"60", 59, false, 1, 60},  {"60", 119, false, 1, 0},  {"60", 29, false, 0, 30},
      {"30", 29, false, 1, 30},  {"30", 29, true, 0, 30},   {"30", 89, false, 1, 90},
      {"30", 44, false, 0, 45},  {"30 ", 29, false, 0, 30}, {"030", 29, false, 0, 30},
      {"45", 44, false, 0, 45},
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.form.Combo1.SetText(c.frequency);
    f.form.window.SetVisible(c.visible);
    f.form.CycleCounter = c.counterBefore;
    f.Tick();
    EXPECT_EQ(f.Shows(), c.shows) << c.frequency << " at " << c.counterBefore + 1;
    EXPECT_EQ(f.form.CycleCounter, c.counterAfter) << c.frequency;
  }
}

TEST(MinuteTick, TwoCyclesPopUpEverySixtyTicksAndShowTheMakerPageFourTicksEach) {
  TickFixture f;
  f.form.Combo1.SetText("60");
  std::vector<int> shownAt;
  std::vector<std::pair<int, std::string>> pages;
  // 240 ticks make two full cycles. Pop-ups come at 60, 120, 180 and 240, and the pages open at
  // counter 28 and 32 of each cycle, which is ticks 28, 32, 148 and 152.
  for (int tick = 1; tick <= 240; ++tick) {
    f.Tick();
    if (f.Shows() > 0) shownAt.push_back(tick);
    for (const std::string& page : f.services.Calls("Navigate(")) pages.emplace_back(tick, page);
    // Hiding the window again lets each later pop-up be counted.
    f.form.window.SetVisible(false);  // the user closes it to the tray again
  }
  EXPECT_EQ(shownAt, (std::vector<int>{60, 120, 180, 240}));
  EXPECT_EQ(pages, (std::vector<std::pair<int, std::string>>{
                       {28, kMakerPage}, {32, kHelpPage}, {148, kMakerPage}, {152, kHelpPage}}));
}

TEST(MinuteTick, Chimes) {
  enum Chosen { kNeither, kHalfHour, kHour };
  struct Case {
    int chimesOff;  // Check4
    Chosen option;
    int minute;
    std::vector<std::string> seen;  // shows and beeps, in order
  };
  const std::vector<std::string> two = {kShown, "Beep(3100, 150)", "Beep(3200, 150)"};
  const std::vector<std::string> three = {kShown, "Beep(3100, 150)", "Beep(3200, 100)",
                                          "Beep(3100, 150)"};
  // With Check4 at 0, the half-hour option beeps twice at :30 and three times at :00, while the
  // hour option beeps three times at :00 only. Check4 at 1 or at 2 gives no shows or beeps at all.
  const Case cases[] = {
      {0, kHalfHour, 30, two}, {0, kHalfHour, 0, three}, {0, kHalfHour, 15, {}},
      {0, kHour, 0, three},    {0, kHour, 30, {}},       {0, kNeither, 0, {}},
      {0, kNeither, 30, {}},   {1, kHour, 0, {}},        {1, kHalfHour, 30, {}},
      {2, kHalfHour, 0, {}},   {2, kHour, 0, {}},
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.form.Check4.SetValue(c.chimesOff);
    f.form.Option1.SetValue(c.option == kHalfHour);
    f.form.Option2.SetValue(c.option == kHour);
    f.services.now = {9, c.minute};
    f.Tick();
    EXPECT_EQ(f.Lines({kShown, "Beep"}), c.seen)
        << "Check4 " << c.chimesOff << ", option " << c.option << ", minute " << c.minute;
  }
}

TEST(MinuteTick, ChimesOffLeavesEverythingElseWorking) {
  TickFixture f;
  f.form.Check4.SetValue(1);
  f.services.tickCount = 100 * kMinute;
  f.services.now = {0, 0};
  f.form.CycleCounter = 27;
  f.form.Text2.SetText("休息");
  f.form.Text3.SetText("0");
  f.form.Text5.SetText("0");
  f.form.Command8.SetEnabled(false);
  f.Tick();
  EXPECT_EQ(f.form.Label1.Caption(), "已启用:100分钟");
  EXPECT_EQ(f.services.Calls("Navigate("), (std::vector<std::string>{kMakerPage}));
  EXPECT_EQ(f.form.Text1.Text(), "休息");
  EXPECT_EQ(f.Shows(), 1);  // the reminder, not the hourly chime

  f.form.window.SetVisible(false);
  f.services.now = {0, 1};
  f.form.CycleCounter = 119;
  f.Tick();
  EXPECT_EQ(f.Shows(), 1);  // the pop-up frequency
  EXPECT_EQ(f.form.CycleCounter, 0);
  EXPECT_TRUE(f.Beeps().empty());
}

}  // namespace
}  // namespace muan
