/*
 * Drives the more-settings window through a fixture with fakes for files, clock, displays, tray,
 * notices, registry and hot keys. SetUp seeds a gamma-ramp backup and a settings file holding a
 * comment and an unknown section, starts the program at 22:00, lets the start fade finish and
 * opens the window from the tray menu. Each test therefore begins with the window visible and
 * showing the file's settings. The tests then edit controls as a user would and check what Apply,
 * OK and Cancel leave on the displays, in the settings file, in the registry and in the notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/light_ramp.h"
#include "light/ramp_backup_file.h"
#include "warmth/cities.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::IdentityRamp;

// Passed to OnTrayEvent as the tray event; with fake.tray.choose set, the fake menu then picks
// that caption.
constexpr int kRightButtonUp = 517;

// The program started with a backup, the 更多设置 window opened from the tray menu.
struct MoreSettingsTest : ::testing::Test {
  AppFixture f;
  MoreSettingsWindow& w = f.app.MoreSettingsView();

  void SetUp() override {
    // With an identity ramp as the backup, each expected ramp below is MakeRamp of that ramp at
    // the asked temperature.
    f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    f.fake.files.files["muan.ini"] =
        "; 我的设置\r\n[warm]\r\nmode = on\r\nnight = 4000\r\nfade = 0\r\n"
        "[mine]\r\ncolour = amber\r\n";
    // The clock reads 22:00, a night hour, so the night temperature, 4000 K from the file, is what
    // the displays show.
    f.fake.clock.now = {22, 0};
    f.Start();
    f.app.OnFirstDrawn();
    // The short fade of the start passes.
    f.fake.clock.uptimeMilliseconds += 3000;
    // The uptime moves 3000 ms and the warmth timer is ticked once, so the start fade is over
    // before any test measures the ramp.
    f.app.OnTimer(TimerId::Warmth);
    f.fake.tray.choose = "更多设置(&M)…";
    f.app.OnTrayEvent(kRightButtonUp);
    // Cleared so that each test sees only the notices its own steps cause.
    f.fake.notices.shown.clear();
  }
  // A missing file reads as empty text.
  std::string Ini() const { return f.fake.files.Bytes("muan.ini").value_or(""); }
};

TEST_F(MoreSettingsTest, TheTrayOpensItWithTheSettingsInUse) {
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(w.window.Caption(), "眸安 更多设置");
  EXPECT_EQ(w.warmMode.Text(), "始终开启");
  // The slider counts hundreds of kelvin: night = 4000 shows as 40, and a value of 30 shows as
  // "3000 K".
  EXPECT_EQ(w.nightKelvin.Value(), 40);
  EXPECT_EQ(w.nightValue.Caption(), "4000 K");
  EXPECT_EQ(w.fromTime.Text(), "21:00");
  EXPECT_EQ(w.toTime.Text(), "07:00");
  EXPECT_EQ(w.fadeMinutes.Text(), "0");
  EXPECT_EQ(w.place.Text(), "北京");
  EXPECT_EQ(w.breakMinutes.Text(), "0");
  EXPECT_EQ(w.quietFullScreen.Value(), 1);
  EXPECT_EQ(w.signInStart.Value(), 0);
  EXPECT_EQ(PackedHotKey(w.darkerKey.Key()), PackedHotKey(HotKey{3, 0x22}));
  // Always on: no times or place to set.
  EXPECT_FALSE(w.fromTime.Enabled());
  EXPECT_FALSE(w.place.Enabled());
  EXPECT_TRUE(w.nightKelvin.Enabled());
  EXPECT_EQ(w.displaysList.Text(),
            "显示器 1（主）：调节范围受 Windows 限制，深度调暗和 3300 K 以下的暖色可能无效");
}

TEST_F(MoreSettingsTest, DraggingTheTemperatureShowsItAndConfirmKeepsItInMuanIni) {
  w.nightKelvin.UserMoved(30);
  EXPECT_EQ(w.nightValue.Caption(), "3000 K");
  // A drag already shows on the display before anything is confirmed.
  EXPECT_EQ(f.fake.displays.Primary().ramp, MakeRamp(IdentityRamp(), {0, 3000}));
  w.nightKelvin.UserChanged();
  w.okButton.Click();
  EXPECT_FALSE(w.window.Visible());
  const std::string ini = Ini();
  // The file keeps CR LF line ends; the unknown [mine] section and the leading comment must
  // survive the rewrite.
  EXPECT_NE(ini.find("night = 3000\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[mine]\r\ncolour = amber\r\n"), std::string::npos) << "unknown kept";
  EXPECT_EQ(ini.rfind("; 我的设置\r\n", 0), 0u) << "the comment kept first";
  EXPECT_TRUE(f.fake.notices.shown.empty());
  // The schedule now asks 3000 K, and the light moves on from what the drag showed: no step
  // back towards 4000 K first.
  EXPECT_EQ(f.fake.displays.Primary().ramp, MakeRamp(IdentityRamp(), {0, 3000}));
  // The warmth timer ticks after 1 s and again after 3 s more, and the ramp stays at 3000 K both
  // times.
  f.fake.clock.uptimeMilliseconds += 1000;
  f.app.OnTimer(TimerId::Warmth);
  EXPECT_EQ(f.fake.displays.Primary().ramp, MakeRamp(IdentityRamp(), {0, 3000}));
  f.fake.clock.uptimeMilliseconds += 3000;
  f.app.OnTimer(TimerId::Warmth);
  EXPECT_EQ(f.fake.displays.Primary().ramp, MakeRamp(IdentityRamp(), {0, 3000}));
}

TEST_F(MoreSettingsTest, CancelPutsBackWhatTheDisplaysShowedAndSavesNothing) {
  const std::string before = Ini();
  const GammaRamp shown = f.fake.displays.Primary().ramp;
  EXPECT_EQ(shown, MakeRamp(IdentityRamp(), {0, 4000}));
  w.nightKelvin.UserMoved(20);
  EXPECT_NE(f.fake.displays.Primary().ramp, shown);
  w.cancelButton.Click();
  EXPECT_FALSE(w.window.Visible());
  EXPECT_EQ(f.fake.displays.Primary().ramp, shown);
  EXPECT_EQ(Ini(), before);
  // replaces counts file replacements, so 0 means no write was even tried.
  EXPECT_EQ(f.fake.files.replaces, 0);
}

TEST_F(MoreSettingsTest, ApplyKeepsTheWindowAndAnEntryNotAcceptedIsSaidAndNothingSaved) {
  struct Case {
    TextBox* box;
    std::string text;
    std::string said;
  };
  const std::vector<Case> cases = {
      {&w.fromTime, "25:00", "“从”和“到”"}, {&w.toTime, "7点", "“从”和“到”"},
      {&w.fadeMinutes, "61", "“渐变”"},     {&w.latitude, "91", "纬度"},
      {&w.breakMinutes, "2", "“自然休息”"},
  };
  for (const Case& c : cases) {
    // Each bad entry is put back after its case, so only one entry is wrong at a time and the
    // notice names that field.
    const std::string kept = c.box->Text();
    c.box->UserEdited(c.text);
    f.fake.notices.shown.clear();
    EXPECT_FALSE(w.Apply()) << c.text;
    ASSERT_EQ(f.fake.notices.shown.size(), 1u) << c.text;
    EXPECT_NE(f.fake.notices.shown[0].text.find(c.said), std::string::npos) << c.text;
    EXPECT_EQ(f.fake.files.replaces, 0) << c.text;
    c.box->UserEdited(kept);
  }
  w.warmMode.UserEdited("按时间");
  w.fromTime.UserEdited("20:30");
  EXPECT_TRUE(w.Apply());
  EXPECT_TRUE(w.window.Visible());
  // The keys are written in this order, and "from" comes straight after "fade".
  EXPECT_NE(Ini().find("mode = clock\r\nnight = 4000\r\nfade = 0\r\nfrom = 20:30"),
            std::string::npos)
      << Ini();
}

TEST_F(MoreSettingsTest, TheModeDecidesWhichEntriesCount) {
  w.warmMode.UserEdited("按时间");
  EXPECT_TRUE(w.fromTime.Enabled());
  EXPECT_FALSE(w.latitude.Enabled());
  w.warmMode.UserEdited("日落到日出");
  EXPECT_FALSE(w.toTime.Enabled());
  EXPECT_TRUE(w.place.Enabled());
  // Beijing on a winter evening (the fake clock's date is January 1): the sun's times, said.
  EXPECT_EQ(w.sunNote.Caption(), "今天 17:00 日落，明天 07:36 日出");
  w.warmMode.UserEdited("关闭");
  EXPECT_FALSE(w.nightKelvin.Enabled());
  EXPECT_FALSE(w.fadeMinutes.Enabled());
  EXPECT_EQ(w.sunNote.Caption(), "");
}

TEST_F(MoreSettingsTest, APlaceFillsTheCoordinatesAndTypedOnesAreTheUsersOwn) {
  w.warmMode.UserEdited("日落到日出");
  w.place.UserEdited("哈尔滨");
  // value() throws if the city is missing from the list, which fails the test.
  const City harbin = FindCity("哈尔滨").value();
  EXPECT_NEAR(std::stod(w.latitude.Text()), harbin.latitude, 0.005);
  EXPECT_NEAR(std::stod(w.longitude.Text()), harbin.longitude, 0.005);
  w.latitude.UserEdited("78.22");
  w.longitude.UserEdited("15.65");
  // Typing coordinates switches the place to the custom entry.
  EXPECT_EQ(w.place.Text(), "自定义");
  // Longyearbyen in December: the sun does not rise.
  EXPECT_NE(w.sunNote.Caption().find("极夜"), std::string::npos) << w.sunNote.Caption();
}

TEST_F(MoreSettingsTest, WideningTheRangeAsksFirstAndWritesOnlyOnYes) {
  // The question is declined, so the program does not ask for elevation and does not write to the
  // registry.
  f.fake.notices.answer = false;
  w.widenRangeButton.Click();
  EXPECT_EQ(f.fake.notices.asked.size(), 1u);
  EXPECT_NE(f.fake.notices.asked[0].text.find("所有用户"), std::string::npos);
  EXPECT_NE(f.fake.notices.asked[0].text.find("重新登录"), std::string::npos);
  EXPECT_EQ(f.fake.registry.elevations, 0);
  EXPECT_EQ(f.fake.registry.gammaRange, std::nullopt);

  f.fake.notices.answer = true;
  w.widenRangeButton.Click();
  EXPECT_EQ(f.fake.registry.gammaRange, 256u);
  EXPECT_EQ(w.displaysList.Text(), "显示器 1（主）：可以调节");
  EXPECT_EQ(f.fake.notices.shown.back().text, "已修改。注销并重新登录后生效。");

  w.defaultRangeButton.Click();
  EXPECT_EQ(f.fake.registry.gammaRange, std::nullopt);

  // The elevation prompt declined: said, nothing changed.
  f.fake.registry.elevationAccepted = false;
  w.widenRangeButton.Click();
  EXPECT_EQ(f.fake.registry.gammaRange, std::nullopt);
  EXPECT_NE(f.fake.notices.shown.back().text.find("未能修改"), std::string::npos);
}

TEST_F(MoreSettingsTest, AKeyAnotherProgramHoldsIsNamedAndTheOthersWork) {
  f.fake.hotKeys.heldElsewhere = {HotKey{3, 0x23}};
  w.restoreKey.UserSet(HotKey{3, 0x23});
  w.Apply();
  EXPECT_EQ(w.keysNote.Caption(), "Ctrl+Alt+End（恢复） 已被其他程序占用");
  // The combination held by another program is named in the note, and the other three keys are
  // registered.
  EXPECT_EQ(f.fake.hotKeys.held.size(), 3u);
  // Another combination for it, and the note goes.
  w.restoreKey.UserSet(HotKey{3, 0x2E});
  w.Apply();
  EXPECT_EQ(w.keysNote.Caption(), "");
  EXPECT_NE(Ini().find("restore = Ctrl+Alt+Delete"), std::string::npos);
}

TEST_F(MoreSettingsTest, StartWithWindowsAndTheRhythmsRulesFollowApply) {
  w.signInStart.Click();
  w.quietFullScreen.Click();
  w.breakMinutes.UserEdited("10");
  w.Apply();
  EXPECT_EQ(f.fake.registry.signInCommand, "\"C:\\muan\\muan.exe\" --tray");
  EXPECT_FALSE(f.app.RhythmOfDay().Choices().quietWhenFullScreen);
  EXPECT_EQ(f.app.RhythmOfDay().Choices().naturalBreakMinutes, 10);
  EXPECT_NE(Ini().find("quiet_when_fullscreen = 0\r\nnatural_break = 10"), std::string::npos);
}

TEST_F(MoreSettingsTest, AFailedSaveIsSaidAndTheOldFileStays) {
  const std::string before = Ini();
  // The fake directory refuses writes, so the save fails; a notice must appear and the old file
  // must stay as it was.
  f.fake.files.readOnlyDirectory = true;
  w.nightKelvin.UserMoved(50);
  w.okButton.Click();
  ASSERT_FALSE(f.fake.notices.shown.empty());
  EXPECT_EQ(Ini(), before);
}

}  // namespace
}  // namespace muan
