/*
 * Tests for the per-display status shown to the user. One group checks how the hindrance is picked
 * from a display's limits, a remote session, the gamma range setting and whether the display took
 * a ramp. Another checks that each hindrance has a description and a reason line. Others check
 * that the status list puts the primary first and skips detached displays, and that a refused
 * brightness change appends the refusing display's reason to the notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/display_status.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeDisplays;
using testing::IdentityRamp;

// The cases fix a priority: no gamma ramp beats HDR and remote, and HDR beats remote. An unset
// range or one below 256 gives LimitedRange. A ramp the display took overrides a missing
// hasGammaRamp.
TEST(DisplayHindrance, TheLikeliestReasonForEachDisplay) {
  const struct {
    const char* name;
    // Aggregate order is {hasGammaRamp, hdr}, as the "HDR on" and "no gamma ramp" cases show.
    DisplayLimits limits;
    bool remote;
    std::optional<std::uint32_t> range;
    DisplayHindrance hindrance;
    bool tookARamp = false;
  } cases[] = {
      {"takes ramps, range widened", {true, false}, false, 256, DisplayHindrance::None},
      {"range above the full one", {true, false}, false, 300, DisplayHindrance::None},
      {"range not set (the default)",
       {true, false},
       false,
       std::nullopt,
       DisplayHindrance::LimitedRange},
      {"range below the full one", {true, false}, false, 128, DisplayHindrance::LimitedRange},
      {"HDR on", {true, true}, false, 256, DisplayHindrance::Hdr},
      {"remote session", {true, false}, true, 256, DisplayHindrance::RemoteSession},
      {"no gamma ramp, HDR and remote too",
       {false, true},
       true,
       std::nullopt,
       DisplayHindrance::NoGammaRamp},
      {"HDR in a remote session", {true, true}, true, 256, DisplayHindrance::Hdr},
      // Some drivers do not say they have a ramp: one the display took shows it has.
      {"says no ramp but took one", {false, false}, false, 256, DisplayHindrance::None, true},
      {"says no ramp, took one, range not set", {false, false}, false, std::nullopt,
       DisplayHindrance::LimitedRange, true},
  };
  for (const auto& c : cases) {
    // The case name is streamed so a failure says which case broke.
    EXPECT_EQ(HindranceOf(c.limits, c.remote, c.range, c.tookARamp), c.hindrance) << c.name;
  }
}

TEST(DisplayHindrance, EachHasItsLineAndItsReason) {
  EXPECT_EQ(DescribeHindrance(DisplayHindrance::None), "可以调节");
  // Only None has an empty reason; the loop below requires every other hindrance to start with the
  // reason prefix.
  EXPECT_EQ(LikelyReason(DisplayHindrance::None), "");
  for (DisplayHindrance hindrance :
       {DisplayHindrance::NoGammaRamp, DisplayHindrance::Hdr, DisplayHindrance::RemoteSession,
        DisplayHindrance::LimitedRange}) {
    EXPECT_FALSE(DescribeHindrance(hindrance).empty());
    // rfind from position 0 returns 0 only when the string begins with the prefix.
    EXPECT_EQ(LikelyReason(hindrance).rfind("可能原因：", 0), 0u);
  }
  EXPECT_NE(DescribeHindrance(DisplayHindrance::LimitedRange).find("3300 K"), std::string::npos);
  EXPECT_NE(DescribeHindrance(DisplayHindrance::Hdr).find("HDR"), std::string::npos);
}

TEST(DisplayStatuses, ThePrimaryFirstThenTheOthersAttachedNow) {
  FakeDisplays displays;
  displays.Add("B").limits.hdr = true;
  displays.Add("C").limits.hasGammaRamp = false;
  displays.Add("D").attached = false;
  // D is not attached, so it is left out and three lines remain.
  DisplaySet set(displays);
  set.Track();
  // A range of 256 keeps the plain primary at None instead of LimitedRange.
  const std::vector<DisplayStatusLine> lines = DisplayStatuses(set, displays, 256);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].primary);
  EXPECT_EQ(lines[0].hindrance, DisplayHindrance::None);
  EXPECT_EQ(lines[1].hindrance, DisplayHindrance::Hdr);
  EXPECT_EQ(lines[2].hindrance, DisplayHindrance::NoGammaRamp);
  // Displays are numbered from 1 in list order and joined by \r\n with no trailing break.
  EXPECT_EQ(DisplaysListText(lines),
            "显示器 1（主）：可以调节\r\n显示器 2：已开启 HDR，Windows 不对它应用伽马曲线\r\n"
            "显示器 3：不支持伽马（Gamma）曲线，无法调节");
  EXPECT_EQ(DisplaysListText({}), "系统未列出显示器");
}

// A refused change names the likely reason of the display that refused, in the message the user
// already gets; a second display's reason when only it refused.
TEST(RefusalReason, TheMessageNamesWhyTheDisplayThatRefusedMayHave) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> range;
    bool hdrOnB;
    std::string reasonLine;
  };
  const Case cases[] = {
      {"default range", std::nullopt, false,
       "\n可能原因：调节范围受 Windows 限制，可在“更多设置”中扩大调节范围"},
      {"HDR on the display that refused", 256, true, "\n可能原因：显示器已开启 HDR"},
      {"nothing known", 256, false, ""},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps one case's notices out of the next case's count.
    AppFixture f;
    f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    f.fake.registry.gammaRange = c.range;
    testing::FakeDisplay& b = f.fake.displays.Add("B");
    // Only B refuses, so the reason that appears must come from B's limits and the shared range.
    b.accepts = [](const GammaRamp&) { return false; };
    b.limits.hdr = c.hdrOnB;
    f.Start();
    f.window.lightLevel.SetValue(-2);
    f.window.applyLightButton.Click();
    ASSERT_EQ(f.fake.notices.shown.size(), 1u) << c.name;
    EXPECT_EQ(f.fake.notices.shown[0].text, "显示器未接受亮度调整" + c.reasonLine) << c.name;
  }
}

}  // namespace
}  // namespace muan
