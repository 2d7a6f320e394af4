#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeClock;
using testing::FakeDisplay;
using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;
using Ramps = std::vector<GammaRamp>;

bool RefusesAll(const GammaRamp&) { return false; }

// The program started on the primary display (identity ramp) and display B (\\.\DISPLAY2,
// identity MONITOR\B) carrying ShiftedIdentityRamp(-20), with a backup in place.
struct Reapply : ::testing::Test {
  AppFixture f;
  AssistantWindow& window = f.window;
  FakeDisplay& primary = f.fake.displays.Primary();
  FakeDisplay& b = f.fake.displays.Add("B");
  FakeClock& clock = f.fake.clock;

  Reapply() {
    b.ramp = ShiftedIdentityRamp(-20);
    f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    f.Start();
  }
  void Press(int level) {
    window.lightLevel.SetValue(level);
    window.applyLightButton.Click();
    f.fake.notices.shown.clear();
  }
  Ramps Carried() { return f.fake.displays.Ramps(); }
  int Loads() const { return primary.loads + b.loads; }
};

const Ramps kAtMinus3{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)};

// Every event that may have reset the ramps loads the level again at once and once more on the
// re-check timer, which then stops; nothing is said and the slider stays.
TEST_F(Reapply, WhatTheSystemResetIsLoadedAgainNowAndOnTheRecheck) {
  for (SystemEvent event :
       {SystemEvent::Resumed, SystemEvent::DisplaysChanged, SystemEvent::SessionUnlocked}) {
    const int what = static_cast<int>(event);
    Press(-3);
    f.fake.displays.ResetRamps();
    f.app.OnSystemEvent(event);
    EXPECT_EQ(Carried(), kAtMinus3) << what;
    EXPECT_EQ(clock.timers,
              (std::map<TimerId, int>{{TimerId::Minute, 60000}, {TimerId::LightRecheck, 5000}}))
        << what;

    // Reset once more a few seconds later: the re-check loads it again, and is not repeated.
    f.fake.displays.ResetRamps();
    f.app.OnTimer(TimerId::LightRecheck);
    EXPECT_EQ(Carried(), kAtMinus3) << what;
    EXPECT_FALSE(clock.Running(TimerId::LightRecheck)) << what;
    EXPECT_TRUE(clock.Running(TimerId::Minute)) << what;
    EXPECT_TRUE(f.fake.notices.shown.empty()) << what;
    EXPECT_EQ(window.lightLevel.Value(), -3) << what;
  }
}

TEST_F(Reapply, OnlyADisplayThatLostItsRampIsLoaded) {
  Press(-3);
  b.ramp = ShiftedIdentityRamp(-20);
  const int primaryLoads = primary.loads;
  const int bLoads = b.loads;
  f.app.OnSystemEvent(SystemEvent::SessionUnlocked);
  EXPECT_EQ(primary.loads, primaryLoads);
  EXPECT_EQ(b.loads, bLoads + 1);
  EXPECT_EQ(Carried(), kAtMinus3);

  f.app.OnTimer(TimerId::LightRecheck);
  EXPECT_EQ(primary.loads, primaryLoads);
  EXPECT_EQ(b.loads, bLoads + 1);
}

TEST_F(Reapply, NothingIsLoadedWhenNoLevelIsApplied) {
  const struct {
    const char* name;
    void (*before)(Reapply&);
  } cases[] = {
      {"never applied", [](Reapply&) {}},
      {"restored after OK",
       [](Reapply& r) {
         r.Press(-3);
         r.window.restoreButton.Click();
       }},
  };
  for (const auto& c : cases) {
    c.before(*this);
    // Another program's ramps.
    primary.ramp = ShiftedIdentityRamp(-15);
    b.ramp = ShiftedIdentityRamp(-35);
    const int loads = Loads();
    f.app.OnSystemEvent(SystemEvent::Resumed);
    f.app.OnTimer(TimerId::LightRecheck);
    EXPECT_EQ(Loads(), loads) << c.name;
    EXPECT_EQ(Carried(), (Ramps{ShiftedIdentityRamp(-15), ShiftedIdentityRamp(-35)})) << c.name;
  }
}

TEST_F(Reapply, ARefusedReloadMovesTheSliderToWhatThePrimaryCarriesWithoutAWord) {
  Press(-3);
  primary.ramp = ShiftedIdentityRamp(-10);  // reset to another level, and it takes nothing now
  primary.accepts = RefusesAll;
  f.app.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(primary.ramp, ShiftedIdentityRamp(-10));
  EXPECT_EQ(window.lightLevel.Value(), -1);
  EXPECT_TRUE(f.fake.notices.shown.empty());
}

// A display whose ramp cannot be read cannot tell whether it lost its level: it is loaded
// anyway, now and on the re-check, which also takes in a display attached meanwhile.
TEST_F(Reapply, ADisplayThatCannotBeReadIsLoadedAnywayAndTheRecheckLooksAgain) {
  Press(-3);
  b.readable = false;
  f.fake.displays.ResetRamps();
  f.app.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(Carried(), kAtMinus3);
  EXPECT_TRUE(clock.Running(TimerId::LightRecheck));
  EXPECT_EQ(clock.timers[TimerId::LightRecheck], 5000);
  EXPECT_EQ(window.lightLevel.Value(), -3);
  EXPECT_TRUE(f.fake.notices.shown.empty());

  f.fake.displays.ResetRamps();
  FakeDisplay& c = f.fake.displays.Add("C");
  c.ramp = ShiftedIdentityRamp(-40);
  f.app.OnTimer(TimerId::LightRecheck);
  EXPECT_FALSE(clock.Running(TimerId::LightRecheck));
  EXPECT_EQ(Carried(),
            (Ramps{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50), ShiftedIdentityRamp(-70)}));
  EXPECT_EQ(window.lightLevel.Value(), -3);
}

// The slider shows the primary's level; what another display does is told in words only.
TEST_F(Reapply, TheSliderFollowsThePrimaryOnlyWhenAnotherDisplayFails) {
  const struct {
    const char* name;
    void (*fail)(FakeDisplay&);
  } failures[] = {
      {"unreadable", [](FakeDisplay& d) { d.readable = false; }},
      {"refusing", [](FakeDisplay& d) { d.accepts = RefusesAll; }},
  };
  for (const auto& failure : failures) {
    AppFixture app;
    FakeDisplay& other = app.fake.displays.Add("B");
    other.ramp = ShiftedIdentityRamp(-20);
    app.fake.files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(-70));
    app.Start();
    app.window.lightLevel.SetValue(-3);
    app.window.applyLightButton.Click();
    failure.fail(other);

    app.window.lightLevel.SetValue(4);  // moved, not applied
    app.fake.displays.ResetRamps();
    app.app.OnSystemEvent(SystemEvent::Resumed);
    EXPECT_EQ(app.window.lightLevel.Value(), 4) << failure.name << ", resume";
    EXPECT_EQ(app.fake.displays.Primary().ramp, ShiftedIdentityRamp(-30)) << failure.name;

    app.window.lightLevel.SetValue(5);
    app.window.fixButton.Click();
    EXPECT_EQ(app.window.lightLevel.Value(), 0) << failure.name << ", Fix";
    EXPECT_EQ(app.fake.displays.Primary().ramp, ShiftedIdentityRamp(-70)) << failure.name;

    app.window.lightLevel.SetValue(-6);
    app.window.restoreButton.Click();
    EXPECT_EQ(app.window.lightLevel.Value(), 0) << failure.name << ", Restore";
    EXPECT_EQ(app.fake.displays.Primary().ramp, IdentityRamp()) << failure.name;
    EXPECT_NE(app.fake.notices.shown.back().text, "快速恢复光控和音控") << failure.name;
  }
}

}  // namespace
}  // namespace muan
