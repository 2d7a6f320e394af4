#include "tray/tray_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;

// The icon as the shell is to show it: id 0, the callback message, the icon and the tip
// (flags 7), the tip "岫朗眸安", its events on the program's own message.
const TrayIconRecord kIcon{0, 7, 0x8001, "岫朗眸安"};

constexpr int kMouseMove = 512;
constexpr int kLeftDown = 513;
constexpr int kLeftUp = 514;
constexpr int kLeftDoubleClick = 515;
constexpr int kRightDown = 516;
constexpr int kRightUp = 517;

// The program started; the window not yet drawn.
struct Tray : ::testing::Test {
  AppFixture f;
  AssistantWindow& w = f.window;
  testing::FakeTray& shell = f.fake.tray;

  void SetUp() override { f.Start(); }
  bool RetryRunning() const { return f.fake.clock.Running(TimerId::TrayRetry); }
  // The retry timer comes, as often as it is running; how often it came.
  int RunRetries() {
    int retries = 0;
    while (RetryRunning() && retries < 50) {
      EXPECT_EQ(f.fake.clock.timers[TimerId::TrayRetry], 3000) << "retry " << retries + 1;
      f.app.OnTimer(TimerId::TrayRetry);
      ++retries;
    }
    return retries;
  }
};

TEST(TrayActionFor, TheReleasesOfTheButtonsActAndNothingElse) {
  struct Case {
    int message;
    TrayAction action;
  };
  const Case cases[] = {
      {kLeftUp, TrayAction::ShowWindow},
      {kRightUp, TrayAction::OpenMenu},
      {kMouseMove, TrayAction::None},
      {kLeftDown, TrayAction::None},
      {kLeftDoubleClick, TrayAction::None},
      {kRightDown, TrayAction::None},
      {518, TrayAction::None},   // right double click
      {0x7B, TrayAction::None},  // context menu
      {0x400, TrayAction::None},
      {0, TrayAction::None},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayActionFor(c.message), c.action) << c.message;
}

// The shell may take its time: the window shows first, the icon comes once it has been drawn.
TEST_F(Tray, TheIconComesWhenTheWindowHasFirstBeenDrawnNotAtStartUp) {
  EXPECT_TRUE(w.window.Visible());
  EXPECT_FALSE(shell.icon.has_value());
  f.app.OnFirstDrawn();
  EXPECT_EQ(shell.icon, kIcon);
  EXPECT_FALSE(RetryRunning());
}

// Later drawings add nothing: an icon the shell lost without saying so stays lost until the
// shell announces itself anew.
TEST_F(Tray, OnlyTheFirstDrawingAddsTheIcon) {
  f.app.OnFirstDrawn();
  shell.icon.reset();
  f.app.OnFirstDrawn();
  f.app.OnFirstDrawn();
  EXPECT_FALSE(shell.icon.has_value());
  EXPECT_FALSE(RetryRunning());
  f.app.OnShellRestarted();
  EXPECT_EQ(shell.icon, kIcon);
}

TEST(TrayBeforeStartUp, NothingPutsTheIconInBeforeStartUpAndTheFirstDrawing) {
  AppFixture f;
  f.app.OnFirstDrawn();  // drawn before the load handler ran: not the first drawing that counts
  f.app.OnShellRestarted();
  f.app.OnTimer(TimerId::TrayRetry);
  EXPECT_FALSE(f.fake.tray.icon.has_value());

  f.Start();
  f.app.OnShellRestarted();
  f.app.OnTimer(TimerId::TrayRetry);
  EXPECT_FALSE(f.fake.tray.icon.has_value()) << "started, but not yet drawn";
  EXPECT_FALSE(f.fake.clock.Running(TimerId::TrayRetry));

  f.app.OnFirstDrawn();
  EXPECT_EQ(f.fake.tray.icon, kIcon);
}

// A shell that is not ready refuses adds: each refusal is followed by another try 3000 ms later,
// five at most; the timer stops once the icon is in or the tries are spent.
TEST_F(Tray, AFailedAddIsTriedAgainFiveTimesThreeSecondsApart) {
  struct Case {
    int refusals;
    int retries;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, true}, {1, 1, true}, {2, 2, true}, {5, 5, true}, {6, 5, false}, {1000, 5, false},
  };
  for (const Case& c : cases) {
    AppFixture g;
    g.Start();
    g.fake.tray.addFailures = c.refusals;
    g.app.OnFirstDrawn();
    int retries = 0;
    while (g.fake.clock.Running(TimerId::TrayRetry) && retries < 50) {
      EXPECT_EQ(g.fake.clock.timers[TimerId::TrayRetry], 3000) << c.refusals;
      EXPECT_FALSE(g.fake.tray.icon.has_value()) << c.refusals;
      g.app.OnTimer(TimerId::TrayRetry);
      ++retries;
    }
    EXPECT_EQ(retries, c.retries) << c.refusals << " refusals";
    const std::optional<TrayIconRecord> shown =
        c.shown ? std::optional<TrayIconRecord>(kIcon) : std::nullopt;
    EXPECT_EQ(g.fake.tray.icon, shown) << c.refusals << " refusals";
    EXPECT_FALSE(g.fake.clock.Running(TimerId::TrayRetry)) << "no timer left running";
  }
}

// A retry timer that comes when no try is due adds nothing, even when the icon is missing.
TEST_F(Tray, ALateRetryTimerAddsNothing) {
  shell.addFailures = 1;
  f.app.OnFirstDrawn();
  ASSERT_EQ(RunRetries(), 1);
  ASSERT_EQ(shell.icon, kIcon);
  shell.icon.reset();
  f.app.OnTimer(TimerId::TrayRetry);
  EXPECT_FALSE(shell.icon.has_value());
  EXPECT_FALSE(RetryRunning());

  // A try due, but the icon went in by a new shell meanwhile: the timer's try is spent.
  AppFixture g;
  g.Start();
  g.fake.tray.addFailures = 1;
  g.app.OnFirstDrawn();
  ASSERT_TRUE(g.fake.clock.Running(TimerId::TrayRetry));
  g.app.OnShellRestarted();
  ASSERT_EQ(g.fake.tray.icon, kIcon);
  g.fake.tray.icon.reset();
  g.app.OnTimer(TimerId::TrayRetry);
  EXPECT_FALSE(g.fake.tray.icon.has_value());
}

// When the shell comes at last, it says so: the icon goes in then, and a shell that still
// refuses gets five tries of its own.
TEST_F(Tray, ANewShellStartsANewRoundOfTries) {
  shell.addFailures = 1000;
  f.app.OnFirstDrawn();
  ASSERT_EQ(RunRetries(), 5);
  ASSERT_FALSE(shell.icon.has_value());

  f.app.OnShellRestarted();
  EXPECT_EQ(RunRetries(), 5);
  EXPECT_FALSE(shell.icon.has_value());

  shell.addFailures = 2;
  f.app.OnShellRestarted();
  EXPECT_EQ(RunRetries(), 2);
  EXPECT_EQ(shell.icon, kIcon);
}

// A restarted shell has an empty tray: the same icon goes back; the window and its page are left
// as they were.
TEST_F(Tray, ARestartedShellGetsTheIconBackAndTheWindowIsLeftAlone) {
  f.app.OnFirstDrawn();
  w.ShowPage(Page::Help);
  w.CloseToTray();
  shell.icon.reset();
  f.app.OnShellRestarted();
  EXPECT_EQ(shell.icon, kIcon);
  EXPECT_FALSE(w.window.Visible());
  EXPECT_TRUE(w.helpPage.Visible());
  EXPECT_FALSE(w.settingsPage.Visible());
}

// A shell that announces itself while it still holds the icon refuses the add; the same record
// then changes the icon it holds, and nothing is tried again.
TEST_F(Tray, AnIconTheShellStillHoldsIsChangedInPlace) {
  f.app.OnFirstDrawn();
  shell.icon->tip = "stale";
  f.app.OnShellRestarted();
  EXPECT_EQ(shell.icon, kIcon);
  EXPECT_FALSE(RetryRunning());

  // Held already at the first drawing (an icon left in a shell that had it): taken as it is.
  AppFixture g;
  g.Start();
  g.fake.tray.icon = TrayIconRecord{0, 7, 0x8001, "stale"};
  g.app.OnFirstDrawn();
  EXPECT_EQ(g.fake.tray.icon, kIcon);
  EXPECT_FALSE(g.fake.clock.Running(TimerId::TrayRetry));
}

// Once the program has taken the icon away, nothing brings it back: not a try that was due, not
// a new shell, not a drawing.
TEST(TrayTakenAway, NothingPutsTheIconBackAfterItWasTakenAway) {
  struct Case {
    const char* what;
    std::function<void(AppFixture&)> takeAway;
  };
  const Case cases[] = {
      {"exit", [](AppFixture& f) { f.window.ExitProgram(); }},
      {"the tray menu's exit",
       [](AppFixture& f) {
         f.fake.tray.choose = "退出";
         f.app.OnTrayEvent(kRightUp);
       }},
      {"end of the session", [](AppFixture& f) { f.app.OnEndSession(true); }},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.Start();
    f.fake.tray.addFailures = 1;
    f.app.OnFirstDrawn();  // refused: a try is due
    ASSERT_TRUE(f.fake.clock.Running(TimerId::TrayRetry));
    c.takeAway(f);
    EXPECT_TRUE(f.window.window.Ended()) << c.what;
    f.app.OnTimer(TimerId::TrayRetry);
    f.app.OnShellRestarted();
    f.app.OnFirstDrawn();
    EXPECT_FALSE(f.fake.tray.icon.has_value()) << c.what;
    EXPECT_FALSE(f.fake.clock.Running(TimerId::TrayRetry)) << c.what;
  }
}

std::vector<std::string> Captions(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> captions;
  for (const MenuEntry& entry : entries) captions.push_back(entry.caption);
  return captions;
}

// The release of the right button opens the menu; closed without a choice, it changes nothing.
TEST_F(Tray, ARightClickOpensTheMenuWithTheAssistantFirstAndExitLast) {
  f.app.OnFirstDrawn();
  w.ShowPage(Page::System);
  w.CloseToTray();
  f.app.OnTrayEvent(kRightUp);
  ASSERT_EQ(shell.menus.size(), 1u);
  EXPECT_EQ(
      Captions(shell.menus[0]),
      (std::vector<std::string>{"眸安", "暖色护眼(&W)", "更多设置(&M)…", "开机启动(&S)", "退出"}));
  EXPECT_TRUE(std::none_of(shell.menus[0].begin(), shell.menus[0].end(),
                           [](const MenuEntry& entry) { return entry.checked; }));
  EXPECT_FALSE(w.window.Visible());
  EXPECT_FALSE(w.window.Ended());
  EXPECT_EQ(shell.icon, kIcon);

  // Only the release opens it.
  for (int message : {kMouseMove, kLeftDown, kLeftDoubleClick, kRightDown, kLeftUp}) {
    f.app.OnTrayEvent(message);
  }
  EXPECT_EQ(shell.menus.size(), 1u);
}

TEST_F(Tray, ChoosingTheAssistantShowsTheWindowOnTheSettingsPage) {
  f.app.OnFirstDrawn();
  w.ShowPage(Page::Help);
  w.CloseToTray();
  shell.choose = "眸安";
  f.app.OnTrayEvent(kRightUp);
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(w.window.State(), WindowState::Normal);
  EXPECT_TRUE(w.settingsPage.Visible());
  EXPECT_FALSE(w.helpPage.Visible());
  EXPECT_FALSE(w.window.Ended());
}

TEST_F(Tray, ChoosingExitEndsTheProgramWithTheIconGone) {
  f.app.OnFirstDrawn();
  shell.choose = "退出";
  f.app.OnTrayEvent(kRightUp);
  EXPECT_FALSE(shell.icon.has_value());
  EXPECT_TRUE(w.window.Ended());
}

// The release of the left button brings the window forward on the Settings page; the other
// messages leave it as it is.
TEST_F(Tray, ALeftClickShowsTheWindowOnTheSettingsPage) {
  f.app.OnFirstDrawn();
  w.ShowPage(Page::System);
  w.CloseToTray();
  for (int message : {kMouseMove, kLeftDown, kLeftDoubleClick, kRightDown}) {
    f.app.OnTrayEvent(message);
    EXPECT_FALSE(w.window.Visible()) << message;
    EXPECT_TRUE(w.systemPage.Visible()) << message;
  }
  f.app.OnTrayEvent(kLeftUp);
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(w.window.State(), WindowState::Normal);
  EXPECT_TRUE(w.settingsPage.Visible());
  EXPECT_FALSE(w.systemPage.Visible());
  EXPECT_FALSE(w.helpPage.Visible());
  EXPECT_TRUE(shell.menus.empty());
}

// The close box only hides the window (the close is cancelled); the icon brings it back.
TEST_F(Tray, TheCloseBoxHidesTheWindowAndTheTrayBringsItBack) {
  f.app.OnFirstDrawn();
  w.ShowPage(Page::Help);
  EXPECT_TRUE(w.CloseToTray());
  EXPECT_FALSE(w.window.Visible());
  EXPECT_EQ(w.window.State(), WindowState::Minimised);
  EXPECT_FALSE(w.window.Ended());
  EXPECT_EQ(shell.icon, kIcon) << "the icon stays";

  const int shows = f.windowPeer.shows;
  f.app.OnTrayEvent(kLeftUp);
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(f.windowPeer.shows, shows + 1) << "brought into view on screen";
  EXPECT_EQ(w.window.State(), WindowState::Normal);
  EXPECT_TRUE(w.settingsPage.Visible());
  EXPECT_FALSE(w.helpPage.Visible());
}

}  // namespace
}  // namespace muan

namespace muan {
namespace {

// The session ends before the window was ever drawn: the shell never had the icon and is not
// asked to take it out; the displays still get their baselines and the window ends.
TEST_F(Tray, AnIconNeverPutInIsNotTakenOut) {
  f.app.OnEndSession(true);
  EXPECT_EQ(f.fake.events, (std::vector<std::string>{"load \\\\.\\DISPLAY1", "window ended"}));
  EXPECT_FALSE(shell.icon.has_value());
}

}  // namespace
}  // namespace muan
