/*
 * Tests colour warmth in Light over three fake displays, each with its own baseline ramp: an
 * identity primary, a calibrated "B" and a dimmed "C". SetUp fills the displays and the backup
 * file before Start runs. Expected then builds each display's target ramp with MakeRamp over that
 * display's own baseline, and the tests compare it with what the fakes carry. The tests call
 * SetWarmth, Ok, Reapply, Protect, Fix, Restore and the put-back calls in different orders, and
 * check ramps, load counts, notices and the backup files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "light/light.h"
#include "light/light_ramp.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::FakeDisplays;
using testing::FakeFiles;
using testing::IdentityRamp;
using Ramps = std::vector<GammaRamp>;

constexpr int kNight = 3400;

// A baseline whose channels differ, as a calibrated display's do.
GammaRamp Calibrated() { return AdjustRamp(IdentityRamp(), 0, -10, -40); }
// The same adjustment goes on all three channels, so unlike Calibrated this baseline's channels
// are not told apart by colour.
GammaRamp Dim() { return AdjustRamp(IdentityRamp(), -20, -20, -20); }

// The level is scaled by ten into the signed 16-bit field, so level -3 goes in as -30; a level
// whose tenfold falls outside the int16 range would wrap in this cast.
GammaRamp Made(const GammaRamp& baseline, int level, int kelvin) {
  return MakeRamp(baseline, {static_cast<std::int16_t>(10 * level), kelvin});
}

// The light of a desk of three displays: the primary (identity), "B" (calibrated) and "C" (dim),
// a backup of the primary's identity ramp beside the program.
struct WarmDesk : ::testing::Test {
  FakeDisplays displays;
  FakeFiles files;
  // Members are built in declaration order, so displays and files exist before light is given them
  // here.
  Light light{displays, files};
  // The order matches displays.monitors (primary, then B and C as SetUp adds them), which Expected
  // and the whole-vector comparisons rely on.
  const Ramps baselines{IdentityRamp(), Calibrated(), Dim()};

  void SetUp() override {
    displays.Add("B").ramp = Calibrated();
    displays.Add("C").ramp = Dim();
    files.files["data"] = FormatRampBackup(IdentityRamp());
    // Start runs only after the extra displays carry their baselines and the backup holds the
    // identity ramp, so each test begins from that state.
    light.Start();
  }
  // What every display should carry at this level and warmth, from its own baseline.
  Ramps Expected(int level, int kelvin) const {
    Ramps ramps;
    // Each display's target is made from its own baseline, not from the primary's.
    for (const GammaRamp& baseline : baselines) ramps.push_back(Made(baseline, level, kelvin));
    return ramps;
  }
  std::vector<int> Loads() {
    std::vector<int> loads;
    // The counts come out in monitors order, which is the same order as baselines.
    for (const testing::FakeDisplay& monitor : displays.monitors) loads.push_back(monitor.loads);
    return loads;
  }
};

TEST_F(WarmDesk, WarmthReachesEveryDisplayOverItsOwnBaselineAndGoesAgain) {
  light.SetWarmth(kNight);
  EXPECT_EQ(displays.Ramps(), Expected(0, kNight));
  EXPECT_EQ(light.Warmth(), kNight);
  // Red is the baseline's: only green and blue are lowered.
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    // Index 1 is B, whose channels differ, so an exact match on channel 0 shows red comes from B's
    // own baseline and not from a shared one.
    EXPECT_EQ(displays.Ramps()[1].at(i, 0), Calibrated().at(i, 0)) << i;
  }

  light.SetWarmth(kNeutralKelvin);
  // Going back to neutral has to give exactly the baselines, so warming and unwarming leave no
  // rounding behind.
  EXPECT_EQ(displays.Ramps(), baselines);
}

TEST_F(WarmDesk, AStepOfAFadeLoadsEachDisplayOnceEvenWhenOneRefuses) {
  displays.monitors[1].accepts = [](const GammaRamp&) { return false; };
  light.SetWarmth(5000);
  // The refusing display is counted too: one load each, with no retry for the one that said no.
  EXPECT_EQ(Loads(), (std::vector<int>{1, 1, 1}));
  light.SetWarmth(4900);
  // A second fade step adds one more load on every display, so a refusal in one step does not drop
  // that display from the next.
  EXPECT_EQ(Loads(), (std::vector<int>{2, 2, 2}));
  // The one that refuses keeps what it had; the others are warm.
  EXPECT_EQ(displays.Ramps(),
            (Ramps{Made(IdentityRamp(), 0, 4900), Calibrated(), Made(Dim(), 0, 4900)}));
}

TEST_F(WarmDesk, TheLevelIsAppliedToTheWarmWordsAndKeepsItsPlaceWhenTheWarmthChanges) {
  light.SetWarmth(kNight);
  EXPECT_EQ(light.Ok(-3).notice, (Notice{"光控设为:-3", "光控设置"}));
  EXPECT_EQ(displays.Ramps(), Expected(-3, kNight));

  light.SetWarmth(2500);
  // Changing the warmth keeps the level at -3 and rebuilds every display's ramp from its baseline
  // at the new kelvin.
  EXPECT_EQ(displays.Ramps(), Expected(-3, 2500));
  light.SetWarmth(kNeutralKelvin);
  EXPECT_EQ(displays.Ramps(), Expected(-3, kNeutralKelvin));
}

TEST_F(WarmDesk, ARefusedLevelWhileWarmShowsTheLevelTheWarmPrimaryCarries) {
  light.SetWarmth(kNight);
  light.Ok(-2);
  // The primary refuses anything darker than the warm level -2.
  const GammaRamp floor = Made(IdentityRamp(), -2, kNight);
  displays.Primary().accepts = [floor](const GammaRamp& ramp) {
    // The top red word is compared unsigned because words are stored signed: the identity's top
    // word is -1, which is 65535 as a level.
    return ToUnsignedWord(ramp.at(255, 0)) >= ToUnsignedWord(floor.at(255, 0));
  };
  const LightOutcome outcome = light.Ok(-5);
  // The level reported is the one the warm primary still carries (-2), not the -5 that was asked
  // for.
  EXPECT_EQ(outcome.level, -2);
  EXPECT_EQ(outcome.notice.text, "显示器未接受亮度调整");
}

TEST_F(WarmDesk, AfterAResetTheWarmthComesBackWithOrWithoutALevel) {
  light.SetWarmth(kNight);
  displays.ResetRamps();
  // Even with no level applied, Reapply puts the warmth back after a reset and reports no level.
  EXPECT_EQ(light.Reapply(0), std::nullopt);
  EXPECT_EQ(displays.Ramps(), Expected(0, kNight));

  light.Ok(-1);
  displays.ResetRamps();
  light.Reapply(-1);
  EXPECT_EQ(displays.Ramps(), Expected(-1, kNight));
}

TEST_F(WarmDesk, ADisplayTheProgramNeverTouchedIsLeftAloneWhileNothingIsWarm) {
  displays.monitors[2].ramp = AdjustRamp(IdentityRamp(), -5, 0, 0);  // another program's ramp
  light.Reapply(0);
  EXPECT_EQ(displays.monitors[2].ramp, AdjustRamp(IdentityRamp(), -5, 0, 0));
  // With no warmth and no level, Reapply loads no display at all, so C keeps another program's
  // ramp.
  EXPECT_EQ(Loads(), (std::vector<int>{0, 0, 0}));
}

TEST_F(WarmDesk, ProtectWhileWarmKeepsTheBaselinesTheProgramHoldsAndTheBackupIsNeverWarm) {
  light.Ok(-4);
  light.SetWarmth(kNight);
  files.files.erase("data");
  const Light::ProtectOutcome outcome = light.Protect();
  EXPECT_EQ(outcome.notice.text, "请退出重启");
  // The backup is rewritten from the primary's baseline (identity), not from the warm, dimmed ramp
  // it carries.
  EXPECT_EQ(files.Bytes("data"), FormatRampBackup(IdentityRamp()));
  // The companion file holds the other displays' own baselines too.
  const std::string companion = files.Bytes("data-displays.txt").value();
  // Each non-primary display gets a "display" line with its monitor identity, then its baseline in
  // the backup format, in monitor order.
  EXPECT_EQ(companion, "display MONITOR\\B\r\n" + FormatRampBackup(Calibrated()) +
                           "display MONITOR\\C\r\n" + FormatRampBackup(Dim()));

  // The warmth gone, the level is still made from the baselines of before.
  light.SetWarmth(kNeutralKelvin);
  EXPECT_EQ(displays.Ramps(), Expected(-4, kNeutralKelvin));
}

TEST_F(WarmDesk, ProtectWithoutWarmthTakesWhatTheDisplaysCarryAsItAlwaysDid) {
  light.Ok(-4);
  files.files.erase("data");
  light.Protect();
  // Without warmth the backup takes the primary's current ramp, level -4 included.
  EXPECT_EQ(files.Bytes("data"), FormatRampBackup(Made(IdentityRamp(), -4, kNeutralKelvin)));
}

TEST_F(WarmDesk, FixWhileWarmGivesTheBackupWithTheWarmth) {
  files.files["data"] = FormatRampBackup(Dim());
  light.SetWarmth(kNight);
  const LightOutcome outcome = light.Fix(3);
  // Fix reports level 0 even though 3 was passed, and takes the backup (Dim) as the primary's
  // baseline while B and C keep their own.
  EXPECT_EQ(outcome.level, 0);
  EXPECT_EQ(displays.Ramps(),
            (Ramps{Made(Dim(), 0, kNight), Made(Calibrated(), 0, kNight), Made(Dim(), 0, kNight)}));
  light.SetWarmth(kNeutralKelvin);
  // Once neutral again, the primary keeps Dim: Fix replaced its baseline rather than only loading
  // a ramp once.
  EXPECT_EQ(displays.Ramps(), (Ramps{Dim(), Calibrated(), Dim()}));
}

TEST_F(WarmDesk, RestoreGivesEveryDisplayItsBaselineWarmthIncluded) {
  light.SetWarmth(kNight);
  light.Ok(-2);
  const LightOutcome outcome = light.Restore();
  EXPECT_EQ(outcome.level, 0);
  EXPECT_EQ(displays.Ramps(), baselines);
  // Restore also clears the warmth back to neutral, so nothing remains to reapply.
  EXPECT_EQ(light.Warmth(), kNeutralKelvin);
  // Nothing is given again after a reset.
  displays.ResetRamps();
  light.Reapply(0);
  // After Restore, a reset is left as the system made it: identity on every display.
  EXPECT_EQ(displays.Ramps(), (Ramps{IdentityRamp(), IdentityRamp(), IdentityRamp()}));
}

TEST_F(WarmDesk, ExitAndAFailureGiveEveryDisplayItsBaselineWarmthIncluded) {
  // Both rounds share one fixture, so the second round starts from the baselines the first one put
  // back.
  for (const bool failure : {false, true}) {
    light.SetWarmth(kNight);
    light.Ok(-3);
    if (failure) {
      light.PutBaselinesBackAtOnce();
    } else {
      light.PutBaselinesBack();
    }
    EXPECT_EQ(displays.Ramps(), baselines) << failure;
  }
}

TEST_F(WarmDesk, ADisplayThatAppearsWhileWarmIsWarmedOverItsOwnRampAtTheNextLook) {
  light.SetWarmth(kNight);
  displays.Add("D").ramp = Calibrated();
  light.Reapply(0);
  // A display added while warm is taken in at the next Reapply, and its own ramp becomes its
  // baseline.
  EXPECT_EQ(displays.Named("D").ramp, Made(Calibrated(), 0, kNight));
  light.SetWarmth(kNeutralKelvin);
  // Neutral gives D back its Calibrated ramp, which shows that the ramp found when D appeared was
  // kept as its baseline.
  EXPECT_EQ(displays.Named("D").ramp, Calibrated());
}

}  // namespace
}  // namespace muan
