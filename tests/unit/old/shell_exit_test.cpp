#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::ShiftedIdentityRamp;

using testing::FormFixture;
using testing::IdentityRamp;
using Log = std::vector<std::string>;

const char* const kSettings = "1,0,\"60\",-1,0,\"喝水\",\"7\",\"5\",-1\r\n";

// Started on an identity display with settings and a ramp backup darker than the display; then
// light level -3 applied with OK.
struct Running : ::testing::Test {
  FormFixture f;
  testing::FakeServices& s = f.services;
  std::string settingsBytes;

  void SetUp() override {
    settingsBytes = *s.ToFileText(kSettings);
    s.files[s.FileAt("se.txt")] = settingsBytes;
    s.files[s.FileAt("data")] = FormatRampBackup(ShiftedIdentityRamp(-40));
    f.Load();
    ASSERT_EQ(f.form.SavedRamp, IdentityRamp());
    ASSERT_TRUE(s.trayHasIcon);
    f.form.Slider1.SetValue(-3);
    f.form.Command1.Click();
    ASSERT_EQ(s.display, ShiftedIdentityRamp(-30));
    s.log.clear();
  }
};

// Fix loads the backup's ramp into the display but leaves the baseline alone: exit puts back
// the ramp captured at start-up, not the file's.
TEST_F(Running, ExitAfterFixLoadsTheSavedRampNotTheFiles) {
  f.form.Command3.Click();
  ASSERT_EQ(s.display, ShiftedIdentityRamp(-40));
  s.log.clear();
  f.form.ExitProgram();
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_EQ(s.Calls("SetDeviceGammaRamp"), (Log{"SetDeviceGammaRamp(dc:form)"}));
  EXPECT_FALSE(s.trayHasIcon);
  EXPECT_TRUE(s.ended);
}

// Asked whether the session may end, the assistant says yes and changes nothing: the end may
// still be cancelled. A cancelled end changes nothing either.
TEST_F(Running, TheQuestionAndACancelledEndChangeNothing) {
  EXPECT_TRUE(f.form.QueryEndSession());
  f.form.EndSession(false);
  EXPECT_EQ(s.log, Log{});
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-30));
  EXPECT_TRUE(s.trayHasIcon);
  EXPECT_FALSE(s.ended);
  EXPECT_EQ(f.form.Slider1.Value(), -3);
}

// The session ends: the display gets the ramp captured at start-up, the icon leaves the tray and
// the program ends; no file is written.
TEST_F(Running, TheEndOfTheSessionRestoresTheRampRemovesTheIconAndSavesNothing) {
  f.form.EndSession(true);
  EXPECT_EQ(s.log, (Log{"GetDC(form)", "SetDeviceGammaRamp(dc:form)", "GetDeviceGammaRamp(dc:form)",
                        "ReleaseDC(form, dc:form)", "ShellNotifyIcon(2)", "EndProgram()"}));
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_FALSE(s.trayHasIcon);
  EXPECT_EQ(s.files[s.FileAt("se.txt")], settingsBytes);
}

TEST_F(Running, TheEndOfTheSessionAfterFixAlsoPutsBackTheSavedRamp) {
  f.form.Command3.Click();
  f.form.EndSession(true);
  EXPECT_EQ(s.display, IdentityRamp());
  EXPECT_TRUE(s.Calls("ReplaceFile").empty());
}

}  // namespace
}  // namespace muan
