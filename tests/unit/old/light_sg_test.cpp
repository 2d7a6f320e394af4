/*
 * Tests how Form1 loads gamma ramps. SG shifts the captured baseline SavedRamp by per-channel
 * offsets and loads the result through the desktop's DC. CaptureSavedRamp reads the display into
 * SavedRamp, and RestoreSavedRamp and ExitProgram put the baseline back through the form's DC.
 * Each load is set, read back and compared, with one retry, and WorkRamp records what the display
 * was last seen to carry. FakeServices plays the display and logs every call; its switches refuse
 * ramps, fail sets, report false success or fail reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"

namespace muan {
namespace {

using testing::ShiftedIdentityRamp;

using testing::FakeServices;
using testing::FormFixture;
using testing::IdentityRamp;
using Log = std::vector<std::string>;

// What Windows does by default: an entry may not rise far above identity.
bool RefusesBrightening(const GammaRamp& ramp) {
  // Accepts a ramp only if no entry's unsigned level is more than 256 above the identity level, so
  // darkened ramps pass and brightened ones are refused.
  const GammaRamp identity = IdentityRamp();
  for (int k = 0; k < GammaRamp::kWords; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (ToUnsignedWord(ramp.words[index]) > ToUnsignedWord(identity.words[index]) + 256) {
      return false;
    }
  }
  return true;
}

// Captures the baseline from the fake display before each test and then clears the log, so each
// test sees only its own calls.
struct SGTest : ::testing::Test {
  FormFixture f;
  FakeServices& s = f.services;
  Form1& form = f.form;

  SGTest() {
    form.CaptureSavedRamp(testing::kFormWindow + testing::kDcOffset);
    s.log.clear();
  }
};

TEST_F(SGTest, ZeroOffsetsLoadTheBaselineThroughTheDesktopAndCheckIt) {
  // Even zero offsets go through the full sequence of set, read-back and release.
  EXPECT_TRUE(form.SG(0, 0, 0).AllAccepted());
  EXPECT_EQ(form.WorkRamp, form.SavedRamp);
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_EQ(s.log, (Log{"GetDesktopWindow()", "GetDC(desktop)", "SetDeviceGammaRamp(dc:desktop)",
                        "GetDeviceGammaRamp(dc:desktop)", "ReleaseDC(desktop, dc:desktop)"}));
}

TEST_F(SGTest, EveryCallStartsFromTheBaseline) {
  // Each call shifts SavedRamp rather than the last WorkRamp, so 30 followed by 10 leaves 10, not
  // 40.
  ASSERT_TRUE(form.SG(30, 30, 30).AllAccepted());
  ASSERT_TRUE(form.SG(10, 10, 10).AllAccepted());
  EXPECT_EQ(s.display, ShiftedIdentityRamp(10));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(10));
  EXPECT_EQ(form.SavedRamp, IdentityRamp());
  ASSERT_TRUE(form.SG(-20, -20, -20).AllAccepted());
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-20));
}

TEST_F(SGTest, ARefusedRampIsTriedTwiceAndWorkRampKeepsWhatTheDisplayCarries) {
  s.displayAccepts = RefusesBrightening;
  ASSERT_TRUE(form.SG(-30, -30, -30).AllAccepted());
  s.log.clear();
  // Brightening is refused on both tries. The display keeps the -30 ramp loaded earlier, and
  // WorkRamp takes that ramp rather than the one asked for.
  EXPECT_FALSE(form.SG(30, 30, 30).AllAccepted());
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-30));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(form.SavedRamp, IdentityRamp());
  // Two set calls mean one retry, and the desktop DC is still released exactly once.
  EXPECT_EQ(s.Calls("SetDeviceGammaRamp").size(), 2u);
  EXPECT_EQ(s.Calls("ReleaseDC"), (Log{"ReleaseDC(desktop, dc:desktop)"}));
}

TEST_F(SGTest, ADriverThatFailsTheFirstCallGetsItOnTheSecond) {
  // Only the first set fails, so the retry loads the ramp.
  s.failNextSets = 1;
  EXPECT_TRUE(form.SG(-30, -30, -30).AllAccepted());
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-30));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(s.Calls("SetDeviceGammaRamp").size(), 2u);
}

TEST_F(SGTest, ADriverThatClaimsSuccessWithoutApplyingIsFoundOut) {
  s.displayAccepts = RefusesBrightening;
  // Both sets report success while the display stays at identity, and the read-back comparison
  // turns the result into a refusal.
  s.setClaimsSuccess = true;
  EXPECT_FALSE(form.SG(30, 30, 30).AllAccepted());
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_EQ(form.WorkRamp, IdentityRamp());
  EXPECT_EQ(s.Calls("SetDeviceGammaRamp").size(), 2u);
}

TEST_F(SGTest, AnUnreadableDisplayCountsAsRefusedAndLeavesWorkRamp) {
  ASSERT_TRUE(form.SG(-10, -10, -10).AllAccepted());
  // With reads failing the set cannot be checked, so WorkRamp stays at the -10 ramp.
  s.getFails = true;
  EXPECT_FALSE(form.SG(-20, -20, -20).AllAccepted());
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-10));
}

TEST_F(SGTest, CaptureTakesTheDisplayAndAFailedCaptureKeepsTheBaseline) {
  s.display = ShiftedIdentityRamp(-40);
  // Capture reads through the handle it is given, with no GetDC call. A failed read leaves
  // SavedRamp at the last ramp captured.
  form.CaptureSavedRamp(testing::kDesktopWindow + testing::kDcOffset);
  EXPECT_EQ(form.SavedRamp, ShiftedIdentityRamp(-40));
  s.getFails = true;
  s.display = ShiftedIdentityRamp(-10);
  form.CaptureSavedRamp(testing::kDesktopWindow + testing::kDcOffset);
  EXPECT_EQ(form.SavedRamp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(s.log, (Log{"GetDeviceGammaRamp(dc:desktop)", "GetDeviceGammaRamp(dc:desktop)"}));
}

TEST_F(SGTest, ExitPutsTheBaselineBackThroughTheWindowWithOneRetry) {
  ASSERT_TRUE(form.SG(-50, -50, -50).AllAccepted());
  // The first restore set fails, so the log shows two rounds of set and read before the form's DC
  // is released.
  s.failNextSets = 1;
  s.log.clear();
  form.RestoreSavedRamp();
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_EQ(s.log, (Log{"GetDC(form)", "SetDeviceGammaRamp(dc:form)", "GetDeviceGammaRamp(dc:form)",
                        "SetDeviceGammaRamp(dc:form)", "GetDeviceGammaRamp(dc:form)",
                        "ReleaseDC(form, dc:form)"}));
}

TEST(ExitWithoutBaseline, LeavesTheDisplayAloneWhenNoCaptureEverWorked) {
  FormFixture f;
  f.services.getFails = true;
  // With reads failing, SavedRamp stays default-constructed. Exit then writes no ramp but still
  // ends the program.
  f.form.CaptureSavedRamp(testing::kFormWindow + testing::kDcOffset);
  ASSERT_EQ(f.form.SavedRamp, GammaRamp{});
  f.services.display = ShiftedIdentityRamp(-30);
  f.form.ExitProgram();
  EXPECT_EQ(f.services.display, ShiftedIdentityRamp(-30));
  EXPECT_TRUE(f.services.Calls("SetDeviceGammaRamp").empty());
  EXPECT_TRUE(f.services.ended);
}

// A display that keeps only the high byte of every word, as an X server with 8-bit gamma does.
class RoundingDisplay : public FakeServices {
 public:
  // Lets the base class record and apply the ramp, then keeps only the high byte of each stored
  // word and returns the base class's result.
  bool SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) override {
    const bool result = FakeServices::SetDeviceGammaRamp(dc, ramp);
    for (auto& word : display.words) word = static_cast<std::int16_t>(word & 0xFF00);
    return result;
  }
};

TEST(RampLoading, RoundingByTheDisplayStillCountsAsAccepted) {
  RoundingDisplay display;
  // The read-back differs from the ramp sent by less than 256 per level, which RampsMatch
  // tolerates. So no retry happens, and carried holds the rounded ramp.
  const RampLoad load = LoadRampChecked(display, 5, ShiftedIdentityRamp(-30));
  EXPECT_TRUE(load.accepted);
  ASSERT_TRUE(load.carried.has_value());
  EXPECT_EQ(*load.carried, display.display);
  EXPECT_EQ(display.Calls("SetDeviceGammaRamp").size(), 1u);
}

TEST(RampLoading, ADisplayAlreadyCarryingTheRampIsAcceptedWhateverTheCallSays) {
  FakeServices display;
  // Both set calls fail, but the display already holds identity, so the read-back match decides
  // the result.
  display.failNextSets = 2;
  EXPECT_TRUE(LoadRampChecked(display, 5, IdentityRamp()).accepted);
}

}  // namespace
}  // namespace muan
