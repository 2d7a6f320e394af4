#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeDisplay;
using testing::FakeDisplays;
using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;
using Notices = std::vector<Notice>;

// The program started with a backup in place on the primary A (\\.\DISPLAY1, identity ramp) and
// B (\\.\DISPLAY2) carrying ShiftedIdentityRamp(-20); more monitors are plugged in as a test
// needs them.
struct DisplayChanges : ::testing::Test {
  AppFixture f;
  AssistantWindow& window = f.window;
  FakeDisplays& desk = f.fake.displays;
  FakeDisplay& a = desk.Primary();
  FakeDisplay& b = desk.Add("B");

  DisplayChanges() {
    b.ramp = ShiftedIdentityRamp(-20);
    f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
  }
  void Start() { f.Start(); }
  void Press(int level) { f.ApplyLight(level); }
  void Click(CommandButton& button) { f.Click(button); }
  void Changed() { f.app.OnSystemEvent(SystemEvent::DisplaysChanged); }
  // A monitor plugged in now, carrying `ramp`, on its own device.
  FakeDisplay& PlugIn(const std::string& name, const GammaRamp& ramp) {
    FakeDisplay& added = desk.Add(name);
    added.ramp = ramp;
    return added;
  }
  Notices Told() const { return f.fake.notices.shown; }
};

TEST_F(DisplayChanges, AnAddedDisplayGetsTheLevelOnItsOwnBaselineAndALeavingOneIsKept) {
  Start();
  Press(-3);
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  Changed();
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-70));

  // Taken away: nothing reaches it. Attached again with the system's ramp: its own baseline and
  // light come back.
  c.attached = false;
  Changed();
  Press(-3);
  EXPECT_EQ(c.loads, 1);
  EXPECT_EQ(Told(), (Notices{{"光控设为:-3", "光控设置"}}));
  c.attached = true;
  c.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-70));

  Click(window.restoreButton);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20),
                                                  ShiftedIdentityRamp(-40)}));
}

// Before any OK a display that appears is only read: its baseline is what it carried then.
TEST_F(DisplayChanges, AnAddedDisplayIsOnlyReadUntilALevelIsApplied) {
  Start();
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  Changed();
  EXPECT_EQ(c.loads, 0);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
  EXPECT_TRUE(f.fake.clock.Running(TimerId::LightRecheck));

  c.ramp = ShiftedIdentityRamp(-80);
  Press(-3);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-70));
}

// After OK a display appears that cannot be read: no ramp is made from a baseline never read,
// neither now nor on the re-check nor at exit.
TEST_F(DisplayChanges, AnUnreadableDisplayThatAppearsAfterOkIsLeftAsItIs) {
  Start();
  Press(-3);
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  c.readable = false;
  f.fake.notices.shown.clear();
  Changed();
  f.app.OnTimer(TimerId::LightRecheck);
  EXPECT_EQ(c.loads, 0);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
  EXPECT_TRUE(Told().empty());
  f.app.OnEndSession(true);
  EXPECT_EQ(c.loads, 0);
  EXPECT_EQ(a.ramp, IdentityRamp());
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// A monitor attached again on the device another monitor had is still itself: its own baseline
// and level, not the other's.
TEST_F(DisplayChanges, AMonitorOnAnotherMonitorsFormerDeviceKeepsItsOwnBaselineAndLevel) {
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));  // \\.\DISPLAY3
  Start();
  Press(-3);
  b.attached = false;
  c.attached = false;
  Changed();
  c.device = b.device;
  c.attached = true;
  c.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-70));
  EXPECT_EQ(b.loads, 1);

  // B comes back on C's former device: its own again.
  b.device = "\\\\.\\DISPLAY3";
  b.attached = true;
  b.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));

  Click(window.restoreButton);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// The primary's device taken over by another monitor that is known: it brings its own baseline
// and level; the former primary, back on another device, keeps its own.
TEST_F(DisplayChanges, AMonitorOnTheFormerPrimarysDeviceKeepsItsOwnBaselineAndLevel) {
  Start();
  Press(-3);
  a.attached = false;
  b.device = a.device;
  desk.MakePrimary("B");
  b.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));
  EXPECT_EQ(window.lightLevel.Value(), -3);

  a.device = "\\\\.\\DISPLAY2";
  a.attached = true;
  a.ramp = ShiftedIdentityRamp(-90);
  Changed();
  EXPECT_EQ(a.ramp, ShiftedIdentityRamp(-30));

  Click(window.restoreButton);
  EXPECT_EQ(a.ramp, IdentityRamp());
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// Under a new device name with the same identity, a monitor gets its level back there.
TEST_F(DisplayChanges, AMonitorBackUnderANewDeviceNameGetsItsLevelBack) {
  Start();
  Press(-3);
  b.attached = false;
  Changed();
  b.device = "\\\\.\\DISPLAY5";
  b.attached = true;
  b.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));
  Click(window.restoreButton);
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// A monitor never seen before on the device of one that went away is a display of its own: its
// own baseline, and the one that went away keeps its own for when it comes back.
TEST_F(DisplayChanges, ANewMonitorOnADetachedMonitorsDeviceIsANewDisplay) {
  Start();
  Press(-3);
  b.attached = false;
  Changed();
  FakeDisplay& d = PlugIn("D", ShiftedIdentityRamp(-40));
  d.device = b.device;
  Changed();
  EXPECT_EQ(d.ramp, ShiftedIdentityRamp(-70));

  b.device = "\\\\.\\DISPLAY5";
  b.attached = true;
  b.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));

  Click(window.restoreButton);
  EXPECT_EQ(d.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// A display the system names by its device alone for a moment (its monitor not yet active) is
// still the same display: it keeps its baseline and what was applied.
TEST_F(DisplayChanges, ADisplayListedByItsDeviceAloneIsTheSameDisplay) {
  Start();
  Press(-3);
  b.listedByDeviceOnly = true;
  desk.ResetRamps();
  Changed();
  EXPECT_EQ(desk.Ramps(),
            (std::vector<GammaRamp>{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)}));
  b.listedByDeviceOnly = false;
  desk.ResetRamps();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));
  Click(window.restoreButton);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

// Listed by its device alone for a moment, then taken away: back under another device name, the
// monitor is still known by its identity.
TEST_F(DisplayChanges, AMonitorOnceListedByItsDeviceAloneIsStillKnownByItsIdentity) {
  Start();
  Press(-3);
  b.listedByDeviceOnly = true;
  Changed();
  b.attached = false;
  Changed();
  b.listedByDeviceOnly = false;
  b.device = "\\\\.\\DISPLAY5";
  b.attached = true;
  b.ramp = IdentityRamp();
  Changed();
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));
  Click(window.restoreButton);
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));
}

// Seen first while the system could name it by its device alone: named later, it is the same
// display, the primary as any other.
TEST_F(DisplayChanges, ADisplayFirstListedByItsDeviceAloneIsTheSameOnceNamed) {
  a.listedByDeviceOnly = true;
  b.listedByDeviceOnly = true;
  Start();
  Press(-3);
  a.listedByDeviceOnly = false;
  b.listedByDeviceOnly = false;
  desk.ResetRamps();
  Changed();
  EXPECT_EQ(desk.Ramps(),
            (std::vector<GammaRamp>{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)}));
  Click(window.restoreButton);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

// A monitor moves to another device while one the system cannot name yet appears on the device
// it left: the monitor keeps its own light, the newcomer gets the level on its own baseline.
TEST_F(DisplayChanges, AMonitorThatMovedKeepsItsLightWhateverStandsOnItsFormerDevice) {
  FakeDisplay& x = desk.Add("X");  // listed before C, not there at start
  x.attached = false;
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  Start();
  Press(-3);
  x.device = c.device;
  x.listedByDeviceOnly = true;
  x.attached = true;
  x.ramp = ShiftedIdentityRamp(-60);
  c.device = "\\\\.\\DISPLAY6";
  Changed();
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-70));
  EXPECT_EQ(x.ramp, ShiftedIdentityRamp(-90));
  Click(window.restoreButton);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(x.ramp, ShiftedIdentityRamp(-60));
}

// While the system lists the primary by its device alone, nothing is captured anew and nothing
// loaded: its baseline stays the one read at start.
TEST_F(DisplayChanges, WhileThePrimaryIsListedByItsDeviceAloneNothingIsCapturedOrLoaded) {
  Start();
  Press(-3);
  const int loads = a.loads + b.loads;
  a.listedByDeviceOnly = true;
  Changed();
  f.app.OnTimer(TimerId::LightRecheck);
  a.listedByDeviceOnly = false;
  Changed();
  EXPECT_EQ(a.loads + b.loads, loads);
  EXPECT_EQ(a.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(window.lightLevel.Value(), -3);

  Click(window.restoreButton);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

// The system makes B the primary: the desktop's display is B now, and each keeps its own light.
TEST_F(DisplayChanges, ANewPrimaryBringsItsOwnBaseline) {
  Start();
  Press(-3);
  const int loads = a.loads + b.loads;
  desk.MakePrimary("B");
  Changed();
  EXPECT_EQ(a.loads + b.loads, loads);  // both still carry their light
  EXPECT_EQ(window.lightLevel.Value(), -3);

  Press(-1);
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(a.ramp, ShiftedIdentityRamp(-10));
}

// A monitor never seen before that cannot be read becomes the primary: it does not take over
// the former primary's baseline, so nothing is ever loaded into it.
TEST_F(DisplayChanges, ANewUnreadablePrimaryDoesNotInheritTheFormerPrimarysBaseline) {
  const struct {
    const char* name;
    bool onFormerPrimarysDevice;  // the former primary unplugged, the newcomer on its device
  } cases[] = {{"on a device of its own", false}, {"on the former primary's device", true}};
  for (const auto& c : cases) {
    AppFixture app;
    FakeDisplays& displays = app.fake.displays;
    FakeDisplay& former = displays.Primary();
    app.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    app.Start();
    app.window.lightLevel.SetValue(-3);
    app.window.applyLightButton.Click();

    FakeDisplay& newcomer = displays.Add("N");
    newcomer.ramp = ShiftedIdentityRamp(-40);
    newcomer.readable = false;
    if (c.onFormerPrimarysDevice) {
      former.attached = false;
      newcomer.device = former.device;
    }
    displays.MakePrimary("N");
    app.app.OnSystemEvent(SystemEvent::DisplaysChanged);
    EXPECT_EQ(newcomer.loads, 0) << c.name;

    app.fake.notices.shown.clear();
    app.window.applyLightButton.Click();
    EXPECT_EQ(newcomer.loads, 0) << c.name;
    EXPECT_EQ(newcomer.ramp, ShiftedIdentityRamp(-40)) << c.name;
    EXPECT_EQ(app.fake.notices.shown, (Notices{{"无法读取显示器的亮度", "光控设置"}})) << c.name;

    app.fake.notices.shown.clear();
    app.window.restoreButton.Click();
    app.app.OnEndSession(true);
    EXPECT_EQ(newcomer.loads, 0) << c.name;
    if (!c.onFormerPrimarysDevice) {
      EXPECT_EQ(former.ramp, IdentityRamp()) << c.name;
    }
  }
}

// During a display change the system may list no primary, or nothing at all: what the program
// knows of the displays stays as it was until a full list comes.
TEST_F(DisplayChanges, AListWithoutAPrimaryChangesNothing) {
  const struct {
    const char* name;
    bool nothingAtAll;
  } cases[] = {{"no primary", false}, {"nothing", true}};
  for (const auto& c : cases) {
    AppFixture app;
    FakeDisplays& displays = app.fake.displays;
    FakeDisplay& b2 = displays.Add("B");
    b2.ramp = ShiftedIdentityRamp(-20);
    app.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    app.Start();
    app.window.lightLevel.SetValue(-3);
    app.window.applyLightButton.Click();
    const int loads = displays.Primary().loads + b2.loads;
    app.fake.notices.shown.clear();

    (c.nothingAtAll ? displays.listsNothing : displays.listsNoPrimary) = true;
    app.app.OnSystemEvent(SystemEvent::DisplaysChanged);
    app.app.OnTimer(TimerId::LightRecheck);
    EXPECT_EQ(displays.Primary().loads + b2.loads, loads) << c.name;
    EXPECT_EQ(displays.Ramps(),
              (std::vector<GammaRamp>{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)}))
        << c.name;
    EXPECT_EQ(app.window.lightLevel.Value(), -3) << c.name;
    EXPECT_TRUE(app.fake.notices.shown.empty()) << c.name;

    // Meanwhile the primary is still the primary: Fix gives it the backup, B its baseline.
    app.fake.files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(-70));
    app.window.fixButton.Click();
    EXPECT_EQ(displays.Ramps(),
              (std::vector<GammaRamp>{ShiftedIdentityRamp(-70), ShiftedIdentityRamp(-20)}))
        << c.name;
    EXPECT_EQ(app.fake.notices.shown, (Notices{{"纠错完成\n有问题请查看帮助", "启动纠错"}}))
        << c.name;

    // The full list again: the same two displays, their baselines and light as before.
    displays.listsNothing = displays.listsNoPrimary = false;
    displays.ResetRamps();
    app.app.OnSystemEvent(SystemEvent::DisplaysChanged);
    EXPECT_EQ(displays.Ramps(),
              (std::vector<GammaRamp>{ShiftedIdentityRamp(-70), ShiftedIdentityRamp(-20)}))
        << c.name;
    app.window.restoreButton.Click();
    EXPECT_EQ(displays.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20)}))
        << c.name;
  }
}

// With nothing listed at start the primary is still reached as the desktop's display; once the
// system names it, it is the same display and the others join.
TEST_F(DisplayChanges, NothingListedAtStartStillReachesThePrimary) {
  desk.listsNothing = true;
  Start();
  Press(-3);
  EXPECT_EQ(a.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(b.loads, 0);
  EXPECT_EQ(Told(), (Notices{{"光控设为:-3", "光控设置"}}));

  desk.listsNothing = false;
  Changed();
  EXPECT_EQ(a.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-50));
  Click(window.restoreButton);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

// Restore while a monitor is unplugged: when it is back nothing is loaded into it, since nothing
// is applied any more; nor into a monitor that appears after.
TEST_F(DisplayChanges, AfterRestoreAMonitorPluggedBackGetsNothing) {
  Start();
  Press(-3);
  b.attached = false;
  Changed();
  Click(window.restoreButton);
  EXPECT_EQ(a.ramp, IdentityRamp());
  EXPECT_EQ(Told(), (Notices{{"快速恢复光控和音控", "恢复设置"}}));
  const int loads = b.loads;
  b.attached = true;
  b.ramp = IdentityRamp();
  Changed();
  f.app.OnTimer(TimerId::LightRecheck);
  EXPECT_EQ(b.loads, loads);
  EXPECT_EQ(b.ramp, IdentityRamp());

  // Nor into one never seen before.
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  Changed();
  EXPECT_EQ(c.loads, 0);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
}

// Fix leaves every display at level 0: a monitor that appears afterwards keeps its own ramp, and
// the next OK moves it from there.
TEST_F(DisplayChanges, AfterFixANewMonitorKeepsLevelZero) {
  Start();
  Press(-3);
  Click(window.fixButton);
  FakeDisplay& c = PlugIn("C", ShiftedIdentityRamp(-40));
  Changed();
  desk.ResetRamps();
  c.ramp = ShiftedIdentityRamp(-40);
  f.app.OnTimer(TimerId::LightRecheck);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(c.loads, 0);
  EXPECT_EQ(b.ramp, ShiftedIdentityRamp(-20));  // what Fix gave B: its baseline

  Press(-2);
  EXPECT_EQ(c.ramp, ShiftedIdentityRamp(-60));
}

}  // namespace
}  // namespace muan
