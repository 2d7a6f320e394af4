/*
 * Runs the whole program through AppFixture. Each minute timer event makes a tick whose report the
 * window applies: the uptime figure's caption and colour, the help panel's page, the hint box
 * text, showing the window on the Settings page, and the chime tones sounded through the fake
 * system. The fake's event log records whether the window shows before the tones. Choices typed or
 * clicked in the window count at the next tick without ever writing se.txt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/colour.h"
#include "fakes/app_fixture.h"

namespace muan::testing {
namespace {

constexpr std::int64_t kMinute = 60000;
const std::vector<Tone> kHalfHourChime = {{3100, 150}, {3200, 150}};
const std::vector<Tone> kHourChime = {{3100, 150}, {3200, 100}, {3100, 150}};

// The program a few minutes after the system started, at a clock minute that chimes nothing; the
// start-up's tick is the cycle's first.
struct TickFixture : AppFixture {
  // Start runs the start-up tick, so the cycle counter is already at 1 when a test begins.
  TickFixture() {
    fake.clock.uptimeMilliseconds = 5 * kMinute;
    fake.clock.now = {12, 15};
    Start();
  }

  // Each call is one minute tick, the same path a real timer takes.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) app.OnTimer(TimerId::Minute);
  }
  // The user closes the window to the tray.
  void CloseToTray() { EXPECT_TRUE(window.CloseToTray()); }
  // Settings counts only when both other pages are hidden.
  bool OnSettingsPage() const {
    return window.settingsPage.Visible() && !window.systemPage.Visible() &&
           !window.helpPage.Visible();
  }
};

TEST(MinuteTickInTheWindow, ShowsWhatItFoundAndTheWindowComesForwardBeforeTheChime) {
  TickFixture f;
  f.window.reminderText.UserEdited("喝水");
  f.window.reminderHour.UserEdited("12");
  f.window.reminderMinute.UserEdited("0");
  f.window.armReminderButton.Click();
  f.Ticks(26);  // the next tick is the cycle's 28th: the maker's page
  f.window.systemTab.onClick();
  f.CloseToTray();
  // Cleared so that the log holds only this tick's show and beeps.
  f.fake.events.clear();

  // 241 minutes is the red band, and 12:00 is both the armed reminder's minute and a whole hour.
  // The fixture chose no chime, yet the hour chime sounds here.
  f.fake.clock.uptimeMilliseconds = 241 * kMinute;
  f.fake.clock.now = {12, 0};
  f.Ticks(1);
  EXPECT_EQ(f.window.uptimeFigure.Caption(), "已启用:241分钟");
  EXPECT_EQ(f.window.uptimeFigure.ForeColour(), Rgb(255, 0, 0));
  // The maker page shows as an address in the help panel.
  EXPECT_EQ(f.window.helpPanel.Address(), "https://www.xiulang.cn/sctg.htm");
  EXPECT_EQ(f.window.hintBox.Text(), "喝水");
  EXPECT_TRUE(f.window.window.Visible());
  EXPECT_EQ(f.window.window.State(), WindowState::Normal);
  EXPECT_TRUE(f.OnSettingsPage());
  EXPECT_EQ(f.fake.system.tones, kHourChime);
  // The user sees where the chime comes from while it sounds.
  EXPECT_EQ(f.fake.events,
            (std::vector<std::string>{"window shown", "beep 3100", "beep 3200", "beep 3100"}));

  f.Ticks(4);  // the 32nd: the help document again
  EXPECT_EQ(f.window.helpPanel.Address(), "C:\\muan\\muan.mht");
}

// Checks that the start-up tick already shows 5 minutes in the figure's own colour, and that the
// first band appears only at 61.
TEST(MinuteTickInTheWindow, TheFigureKeepsItsColourInTheFirstHour) {
  TickFixture f;
  EXPECT_EQ(f.window.uptimeFigure.Caption(), "已启用:5分钟");
  EXPECT_EQ(f.window.uptimeFigure.ForeColour(), std::nullopt);
  f.fake.clock.uptimeMilliseconds = 61 * kMinute;
  f.Ticks(1);
  EXPECT_EQ(f.window.uptimeFigure.Caption(), "已启用:61分钟");
  EXPECT_EQ(f.window.uptimeFigure.ForeColour(), Rgb(50, 0, 255));
}

// Checks that a typed frequency counts at the next tick without a save. Counting the start-up tick
// as 1, "30" is due at tick 30, "120" falls past tick 40, and texts that are not exact never bring
// the window back.
TEST(MinuteTickInTheWindow, AFrequencyTheUserTypesCountsAtTheNextTickWithoutSave) {
  struct Case {
    const char* typed;
    int firstShownAt;  // the tick of the cycle; 0: not within the first 40
  };
  const Case cases[] = {{"30", 30}, {"120", 0}, {"45", 0}, {"3", 0}};
  for (const Case& c : cases) {
    TickFixture f;
    f.window.popUpFrequency.UserEdited(c.typed);
    f.CloseToTray();
    int shownAt = 0;
    // Stops at the first tick whose report shows the window.
    for (int tick = 2; tick <= 40 && shownAt == 0; ++tick) {
      f.Ticks(1);
      if (f.window.window.Visible()) shownAt = tick;
    }
    EXPECT_EQ(shownAt, c.firstShownAt) << c.typed;
    EXPECT_EQ(f.fake.files.Bytes("se.txt"), std::nullopt) << "nothing was saved";
  }
}

// After 118 more ticks the counter is at 119, so the next tick is the default frequency's 120th. A
// window left in view stays on the System page, while one brought back from the tray lands on
// Settings.
TEST(MinuteTickInTheWindow, ThePopUpLeavesAWindowInViewWhereTheUserHasIt) {
  for (const bool inView : {true, false}) {
    TickFixture f;
    f.window.systemTab.onClick();
    if (!inView) f.CloseToTray();
    f.Ticks(118);
    EXPECT_EQ(f.window.window.Visible(), inView) << "before the 120th tick";
    f.Ticks(1);
    EXPECT_TRUE(f.window.window.Visible());
    // Only a window brought back lands on the Settings page.
    EXPECT_EQ(f.window.systemPage.Visible(), inView);
    EXPECT_EQ(f.OnSettingsPage(), !inView);
  }
}

// Each chime choice holds from the next tick. The half-hour option chimes at 12:30; chimes off
// greys both options and silences 13:00. Turning chimes back on and picking the hour option leaves
// 13:30 silent and chimes at 14:00.
TEST(MinuteTickInTheWindow, TheChimesTheUserChoosesCountAtTheNextTickWithoutSave) {
  TickFixture f;
  f.window.halfHourChime.Click();
  f.fake.clock.now = {12, 30};
  f.Ticks(1);
  EXPECT_EQ(f.fake.system.tones, kHalfHourChime);

  f.fake.system.tones.clear();
  f.window.chimesOff.Click();
  EXPECT_FALSE(f.window.halfHourChime.Enabled());
  EXPECT_FALSE(f.window.hourChime.Enabled());
  f.fake.clock.now = {13, 0};
  f.Ticks(1);
  EXPECT_TRUE(f.fake.system.tones.empty());

  f.window.chimesOff.Click();
  f.window.hourChime.Click();
  f.fake.clock.now = {13, 30};
  f.Ticks(1);
  EXPECT_TRUE(f.fake.system.tones.empty());
  f.fake.clock.now = {14, 0};
  f.Ticks(1);
  EXPECT_EQ(f.fake.system.tones, kHourChime);
  EXPECT_EQ(f.fake.files.Bytes("se.txt"), std::nullopt) << "nothing was saved";
}

}  // namespace
}  // namespace muan::testing
