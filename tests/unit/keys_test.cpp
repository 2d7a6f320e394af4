/*
 * Tests the hot keys from two sides. HotKeys alone runs against a FakeHotKeys service: chosen keys
 * are registered, keys turned off are skipped, and a key another program holds is reported and
 * tried again later. The whole app runs through AppFixture, where each key press moves the light
 * level, the display ramps and a short notice with its timer. The Keys fixture saves an
 * identity-ramp backup first, so the light keys have a baseline to work from.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "keys/hot_keys.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeHotKeys;
using testing::IdentityRamp;
using testing::kRefusedWhereWindowsLimitsRamps;
using testing::ShiftedIdentityRamp;

constexpr std::uint32_t kCtrlAlt = 2 | 1;
const HotKey kDarker{kCtrlAlt, 0x22};   // Ctrl+Alt+PageDown
const HotKey kLighter{kCtrlAlt, 0x21};  // Ctrl+Alt+PageUp
const HotKey kRestore{kCtrlAlt, 0x23};  // Ctrl+Alt+End
const HotKey kWarm{kCtrlAlt, 0x24};     // Ctrl+Alt+Home

// Builds a fresh map of all four bindings; a caller may reset an entry to switch that key off, as
// the first test does.
std::map<HotKeyId, std::optional<HotKey>> TheFour() {
  return {{HotKeyId::Darker, kDarker},
          {HotKeyId::Lighter, kLighter},
          {HotKeyId::RestoreLight, kRestore},
          {HotKeyId::ToggleWarm, kWarm}};
}

TEST(HotKeys, EveryChosenKeyIsHeldAndAKeyTurnedOffIsNot) {
  FakeHotKeys service;
  HotKeys keys(service);
  auto chosen = TheFour();
  // An empty optional means the key is off, so it must be neither registered nor reported as held
  // elsewhere.
  chosen[HotKeyId::Lighter].reset();
  keys.Use(chosen);
  EXPECT_EQ(service.held, (std::map<HotKeyId, HotKey>{{HotKeyId::Darker, kDarker},
                                                      {HotKeyId::RestoreLight, kRestore},
                                                      {HotKeyId::ToggleWarm, kWarm}}));
  EXPECT_TRUE(keys.HeldElsewhere().empty());
  keys.Release();
  EXPECT_TRUE(service.held.empty());
}

TEST(HotKeys, AKeyAnotherProgramHoldsIsToldAndTheOthersStillWork) {
  FakeHotKeys service;
  // The fake refuses this key as if another program held it, so only three of the four
  // registrations succeed.
  service.heldElsewhere = {kRestore};
  HotKeys keys(service);
  keys.Use(TheFour());
  EXPECT_EQ(keys.HeldElsewhere(), std::vector<HotKeyId>{HotKeyId::RestoreLight});
  EXPECT_EQ(service.held.size(), 3u);

  // The other program let go of it: the next look takes it.
  service.heldElsewhere.clear();
  // RegisterAgain tries the keys again, so the count reaches four once the refused key is free.
  keys.RegisterAgain();
  EXPECT_TRUE(keys.HeldElsewhere().empty());
  EXPECT_EQ(service.held.size(), 4u);
}

// The program with a backup, started: the keys held and the light commands usable.
struct Keys : ::testing::Test {
  AppFixture f;

  void SetUp() override {
    // The identity ramp saved as data is the baseline the light keys need; without it they do
    // nothing, as the no-backup test shows.
    f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    f.Start();
    f.app.OnFirstDrawn();
  }
  void Press(HotKeyId key) { f.app.OnHotKey(key); }
};

TEST_F(Keys, DarkerAndLighterMoveTheLevelOnEveryDisplayWithNoBoxButANoticeForAMoment) {
  f.fake.displays.Add("B");
  f.app.OnSystemEvent(SystemEvent::DisplaysChanged);
  Press(HotKeyId::Darker);
  // Each level step moves the ramp by 10, so two presses from 0 give level -2 and a shift of -20
  // on both displays, B included after the change event.
  Press(HotKeyId::Darker);
  EXPECT_EQ(f.fake.displays.Ramps(),
            (std::vector<GammaRamp>{ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-20)}));
  EXPECT_EQ(f.window.lightLevel.Value(), -2);
  EXPECT_TRUE(f.fake.notices.shown.empty());
  EXPECT_EQ(f.fake.notices.flash, "光控设为:-2");
  // The notice is a flash rather than a shown box, and its 1500 timer lets OnTimer clear it later.
  EXPECT_EQ(f.fake.clock.timers[TimerId::LevelNotice], 1500);

  Press(HotKeyId::Lighter);
  EXPECT_EQ(f.fake.displays.Ramps()[0], ShiftedIdentityRamp(-10));
  EXPECT_EQ(f.window.lightLevel.Value(), -1);

  f.app.OnTimer(TimerId::LevelNotice);
  EXPECT_EQ(f.fake.notices.flash, std::nullopt);
  EXPECT_FALSE(f.fake.clock.Running(TimerId::LevelNotice));
}

TEST_F(Keys, AtTheEndsOfTheRangeTheLevelStays) {
  f.window.lightLevel.SetValue(-10);
  // -10 is already the bottom, so Darker leaves the level there and the ramp at -100, ten times
  // the level.
  Press(HotKeyId::Darker);
  EXPECT_EQ(f.window.lightLevel.Value(), -10);
  EXPECT_EQ(f.fake.displays.Primary().ramp, ShiftedIdentityRamp(-100));
  f.window.lightLevel.SetValue(10);
  // This display takes no brightening: the level stays where the display is.
  f.fake.displays.Primary().accepts = [](const GammaRamp& ramp) {
    return ramp == ShiftedIdentityRamp(-100);
  };
  // At 10 the level cannot rise, and this display refuses any ramp but -100, so the ramp is
  // unchanged and the refusal is flashed.
  Press(HotKeyId::Lighter);
  EXPECT_EQ(f.fake.displays.Primary().ramp, ShiftedIdentityRamp(-100));
  EXPECT_EQ(f.window.lightLevel.Value(), -10);
  EXPECT_EQ(f.fake.notices.flash, kRefusedWhereWindowsLimitsRamps);
}

TEST_F(Keys, RestoreGivesTheBaselinesAndTheWarmthGoes) {
  f.window.lightLevel.SetValue(-4);
  f.window.applyLightButton.Click();
  // Warmth is switched on before the restore so the test can see the restore drop it along with
  // the level.
  Press(HotKeyId::ToggleWarm);
  EXPECT_EQ(f.fake.notices.flash, "暖色护眼：开");
  Press(HotKeyId::RestoreLight);
  EXPECT_EQ(f.fake.displays.Primary().ramp, IdentityRamp());
  EXPECT_EQ(f.window.lightLevel.Value(), 0);
  EXPECT_EQ(f.fake.notices.flash, "光控已恢复");
  EXPECT_TRUE(f.fake.system.volumeSteps.size() == 26u) << "the volume is not the key's";
}

TEST(KeysWithoutABackup, TheLightsKeysDoNothingAsTheSliderDoes) {
  AppFixture f;
  f.Start();
  for (HotKeyId key : {HotKeyId::Darker, HotKeyId::Lighter, HotKeyId::RestoreLight}) {
    f.app.OnHotKey(key);
  }
  EXPECT_EQ(f.fake.displays.Primary().loads, 0);
  EXPECT_EQ(f.fake.notices.flash, std::nullopt);
  // Warmth needs no backup.
  f.app.OnHotKey(HotKeyId::ToggleWarm);
  EXPECT_EQ(f.fake.notices.flash, "暖色护眼：开");
}

TEST_F(Keys, TheKeysAreAskedForAgainAfterResumeAndUnlockNotAfterADisplayChange) {
  f.app.Keys().Use(TheFour());
  const int before = f.fake.hotKeys.registrations;
  f.app.OnSystemEvent(SystemEvent::DisplaysChanged);
  EXPECT_EQ(f.fake.hotKeys.registrations, before);
  f.app.OnSystemEvent(SystemEvent::Resumed);
  // Each re-registration asks for all four keys, so resume adds four and unlock four more, while a
  // display change adds none.
  EXPECT_EQ(f.fake.hotKeys.registrations, before + 4);
  f.app.OnSystemEvent(SystemEvent::SessionUnlocked);
  EXPECT_EQ(f.fake.hotKeys.registrations, before + 8);
}

TEST_F(Keys, ExitLetsGoOfTheKeys) {
  // Exit lets go of the keys Use registered, and the fake is left holding none.
  f.app.Keys().Use(TheFour());
  f.window.ExitProgram();
  EXPECT_TRUE(f.fake.hotKeys.held.empty());
}

}  // namespace
}  // namespace muan
