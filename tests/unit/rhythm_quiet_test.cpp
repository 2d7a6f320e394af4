/*
 * Drives the whole program through AppFixture to check the quiet rule. While the fake presence
 * reports a reason not to disturb, due pop-ups, chimes and reminders are held and a QuietCheck
 * timer runs. The first check after the reason ends then shows the window once. A tick is
 * simulated by advancing the fake uptime a minute and firing the Minute timer. The NaturalBreaks
 * tests add a rule: an absence of five minutes or more, by idleness or by a session lock, restarts
 * the count toward the next pop-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;

// Milliseconds in a minute, the unit of the fake uptime and idle time.
constexpr std::int64_t kMinute = 60000;

// The program in the middle of a run, its window closed to the tray, the frequency "30" and the
// hour chime on; ticks come at chosen counts.
struct Quiet : ::testing::Test {
  AppFixture f;

  void SetUp() override {
    f.fake.clock.uptimeMilliseconds = 10 * kMinute;
    f.fake.clock.now = {12, 15};
    f.Start();
    f.window.popUpFrequency.UserEdited("30");
    f.window.CloseToTray();
    // Clearing the events leaves only those the test itself causes.
    f.fake.events.clear();
  }
  // Ticks until the cycle counter reads `count` (the tick that reaches it included).
  void TickTo(int count) {
    // The counter is checked before each tick, so no tick happens when it already reads count.
    while (f.app.RhythmOfDay().CycleCounter() != count) {
      f.fake.clock.uptimeMilliseconds += kMinute;
      f.app.OnTimer(TimerId::Minute);
    }
  }
  void Tick() {
    f.fake.clock.uptimeMilliseconds += kMinute;
    f.app.OnTimer(TimerId::Minute);
  }
  int Shows() const { return f.windowPeer.shows; }
  bool Checking() const { return f.fake.clock.Running(TimerId::QuietCheck); }
};

TEST_F(Quiet, EveryReasonNotToDisturbHoldsThePopUpUntilItEndsThenItComesOnce) {
  for (const QuietReason reason :
       {QuietReason::Busy, QuietReason::FullScreenGame, QuietReason::Presentation,
        QuietReason::QuietTime, QuietReason::FullScreenWindow}) {
    // Each reason runs on a fresh program of its own, so nothing held for one reason reaches the
    // next; the fixture's f goes unused here.
    AppFixture fresh;
    fresh.fake.clock.uptimeMilliseconds = 10 * kMinute;
    fresh.Start();
    fresh.window.popUpFrequency.UserEdited("30");
    fresh.window.CloseToTray();
    const int shownBefore = fresh.windowPeer.shows;
    fresh.fake.presence.quiet = reason;
    // Two pop-ups come due while the game runs: at 30 and at 60.
    while (fresh.app.RhythmOfDay().CycleCounter() != 60) {
      fresh.fake.clock.uptimeMilliseconds += kMinute;
      fresh.app.OnTimer(TimerId::Minute);
    }
    EXPECT_FALSE(fresh.window.window.Visible()) << static_cast<int>(reason);
    // Once something is held, the QuietCheck timer is set to 5000 ms.
    EXPECT_EQ(fresh.fake.clock.timers[TimerId::QuietCheck], 5000);
    fresh.app.OnTimer(TimerId::QuietCheck);
    EXPECT_FALSE(fresh.window.window.Visible()) << "still in the game";

    fresh.fake.presence.quiet = QuietReason::None;
    fresh.app.OnTimer(TimerId::QuietCheck);
    EXPECT_TRUE(fresh.window.window.Visible());
    EXPECT_TRUE(fresh.window.settingsPage.Visible());
    EXPECT_EQ(fresh.windowPeer.shows, shownBefore + 1) << "one pop-up, not one per missed tick";
    EXPECT_FALSE(fresh.fake.clock.Running(TimerId::QuietCheck)) << "no timer once shown";
  }
}

TEST_F(Quiet, TheCounterAndTheFigureGoOnWhileHeld) {
  f.fake.presence.quiet = QuietReason::FullScreenGame;
  TickTo(35);
  // The caption is built from the fake uptime in whole minutes, so it keeps moving with each held
  // tick.
  EXPECT_EQ(f.window.uptimeFigure.Caption(),
            "已启用:" + std::to_string(f.fake.clock.uptimeMilliseconds / kMinute) + "分钟");
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_TRUE(Checking());
}

TEST_F(Quiet, AChimeIsHeldWithItsTonesAndTheWindowComesLaterWithoutThem) {
  f.fake.presence.quiet = QuietReason::Presentation;
  f.fake.clock.now = {13, 0};
  Tick();
  EXPECT_TRUE(f.fake.system.tones.empty()) << "no beep in the presentation";
  EXPECT_FALSE(f.window.window.Visible());

  f.fake.presence.quiet = QuietReason::None;
  f.fake.clock.now = {13, 4};
  f.app.OnTimer(TimerId::QuietCheck);
  EXPECT_TRUE(f.window.window.Visible());
  // A chime held past its hour is dropped: at 13:04 only the window comes, with no tones.
  EXPECT_TRUE(f.fake.system.tones.empty()) << "the hour's chime is not sounded at 13:04";
}

TEST_F(Quiet, AReminderHeldBackIsNeverLostAndShowsItsOwnText) {
  f.window.reminderText.SetText("该喝水了");
  f.window.reminderHour.SetText("13");
  f.window.reminderMinute.SetText("0");
  f.window.armReminderButton.Click();
  f.fake.notices.shown.clear();
  f.fake.presence.quiet = QuietReason::FullScreenWindow;
  f.fake.clock.now = {13, 0};
  Tick();
  EXPECT_NE(f.window.hintBox.Text(), "该喝水了");

  // The tick at 13:20 is well past 13:00, yet the held reminder survives it and appears once the
  // check finds no reason to stay quiet.
  f.fake.clock.now = {13, 20};
  Tick();
  f.fake.presence.quiet = QuietReason::None;
  f.app.OnTimer(TimerId::QuietCheck);
  EXPECT_EQ(f.window.hintBox.Text(), "该喝水了");
  EXPECT_TRUE(f.window.window.Visible());
}

TEST_F(Quiet, WithTheQuietRuleOffEverythingComesAsBefore) {
  // With quietWhenFullScreen off, the pop-up comes at 30 even in a full-screen game, and no check
  // timer runs.
  f.app.RhythmOfDay().Choices().quietWhenFullScreen = false;
  f.fake.presence.quiet = QuietReason::FullScreenGame;
  TickTo(30);
  EXPECT_TRUE(f.window.window.Visible());
  EXPECT_FALSE(Checking());
}

TEST_F(Quiet, NothingDueNothingHeldAndNoTimer) {
  f.fake.presence.quiet = QuietReason::Busy;
  // At 29 no pop-up is due yet, so being busy holds nothing.
  TickTo(29);
  EXPECT_FALSE(Checking());
  EXPECT_FALSE(f.app.RhythmOfDay().Holding());
}

// With natural breaks of 5 minutes: the user away 5 minutes or more, the frequency counts from
// the return.
struct NaturalBreaks : Quiet {
  void SetUp() override {
    Quiet::SetUp();
    f.app.RhythmOfDay().Choices().naturalBreakMinutes = 5;
  }
};

TEST_F(NaturalBreaks, APopUpComesAFullIntervalAfterTheReturn) {
  TickTo(20);
  f.fake.presence.idleMilliseconds = 6 * kMinute;  // away since counter 14
  Tick();
  f.fake.presence.idleMilliseconds = 0;  // back at counter 22
  Tick();
  // The cycle's 30 passes without a pop-up; thirty ticks after the return it comes.
  for (int i = 0; i < 29; ++i) {
    Tick();
    EXPECT_FALSE(f.window.window.Visible()) << i;
  }
  // Twenty-nine ticks after the return at 22 reach 51. This tick reaches 52, thirty after the
  // return, so the pop-up comes here and not at the cycle's 30.
  Tick();
  EXPECT_TRUE(f.window.window.Visible());
}

TEST_F(NaturalBreaks, AShortAbsenceIsNoBreak) {
  TickTo(20);
  // Four minutes is under the five-minute break, so the count from the start holds and 30 still
  // brings the pop-up.
  f.fake.presence.idleMilliseconds = 4 * kMinute;
  Tick();
  f.fake.presence.idleMilliseconds = 0;
  TickTo(30);
  EXPECT_TRUE(f.window.window.Visible());
}

TEST_F(NaturalBreaks, ALongLockIsABreakAndAShortOneIsNot) {
  TickTo(10);
  f.app.OnSystemEvent(SystemEvent::SessionLocked);
  // Uptime moves two minutes between lock and unlock with no tick, which is below the five-minute
  // break.
  f.fake.clock.uptimeMilliseconds += 2 * kMinute;
  f.app.OnSystemEvent(SystemEvent::SessionUnlocked);
  TickTo(30);
  EXPECT_TRUE(f.window.window.Visible()) << "a two-minute lock";

  f.window.CloseToTray();
  TickTo(40);
  f.app.OnSystemEvent(SystemEvent::SessionLocked);
  // Ten minutes locked is a break, so at 60 the count from the unlock has not yet reached thirty.
  f.fake.clock.uptimeMilliseconds += 10 * kMinute;
  f.app.OnSystemEvent(SystemEvent::SessionUnlocked);
  TickTo(60);
  EXPECT_FALSE(f.window.window.Visible()) << "the count started again at the return";
}

TEST(NaturalBreaksOff, TheFrequencyCountsFromTheStartWhateverTheAbsence) {
  AppFixture f;
  f.fake.clock.uptimeMilliseconds = 10 * kMinute;
  f.Start();
  f.window.popUpFrequency.UserEdited("30");
  f.window.CloseToTray();
  for (int i = 0; i < 29; ++i) {
    // Idle time alternates between none and thirty minutes. Without natural breaks set, none of it
    // resets the count.
    f.fake.presence.idleMilliseconds = i % 2 == 0 ? 0 : 30 * kMinute;
    f.fake.clock.uptimeMilliseconds += kMinute;
    f.app.OnTimer(TimerId::Minute);
  }
  EXPECT_TRUE(f.window.window.Visible());
  // Twenty-nine ticks read 30, so the counter stood at 1 after start.
  EXPECT_EQ(f.app.RhythmOfDay().CycleCounter(), 30);
}

}  // namespace
}  // namespace muan
