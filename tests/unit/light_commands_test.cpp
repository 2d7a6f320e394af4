#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeDisplay;
using testing::IdentityRamp;
using testing::kRefusedWhereWindowsLimitsRamps;
using testing::ShiftedIdentityRamp;
using Notices = std::vector<Notice>;

constexpr int kRightButtonUp = 517;  // WM_RBUTTONUP over the tray icon: the menu

bool RefusesBrightening(const GammaRamp& ramp) {
  for (int i = 0; i < 256; ++i) {
    for (int c = 0; c < 3; ++c) {
      if (ToUnsignedWord(ramp.at(i, c)) > i * 257 + 256) return false;
    }
  }
  return true;
}

bool RefusesAll(const GammaRamp&) { return false; }

// The program on a desktop of one display, started, the boxes of start-up forgotten.
struct LightCommands : ::testing::Test {
  AppFixture f;
  AssistantWindow& window = f.window;
  FakeDisplay& display = f.fake.displays.Primary();

  void Start(bool withBackup) {
    if (withBackup) f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    f.Start();
  }
  void Press(int level) { f.ApplyLight(level); }
  void Click(CommandButton& button) { f.Click(button); }
  Notices Told() const { return f.fake.notices.shown; }
  // Slider, OK, Fix, Protect, Restore.
  std::vector<bool> Availability() const {
    return {window.lightLevel.Enabled(), window.applyLightButton.Enabled(),
            window.fixButton.Enabled(), window.protectButton.Enabled(),
            window.restoreButton.Enabled()};
  }
  void Exit() {
    f.app.OnFirstDrawn();
    f.fake.tray.choose = "退出";
    f.app.OnTrayEvent(kRightButtonUp);
  }
};

const std::vector<bool> kWithBackup{true, true, true, false, true};
const std::vector<bool> kWithoutBackup{false, false, false, true, true};

TEST_F(LightCommands, AvailabilityFollowsAnOrdinaryFileNamedData) {
  const struct {
    const char* name;
    bool file;
    bool ordinary;
    std::vector<bool> enabled;
  } cases[] = {
      {"absent", false, true, kWithoutBackup},
      {"present, even empty", true, true, kWithBackup},
      {"a directory or hidden file", true, false, kWithoutBackup},
  };
  for (const auto& c : cases) {
    AppFixture fresh;
    if (c.file) fresh.fake.files.files["data"] = "";
    if (!c.ordinary) fresh.fake.files.notOrdinary.insert("data");
    fresh.Start();
    EXPECT_EQ((std::vector<bool>{
                  fresh.window.lightLevel.Enabled(), fresh.window.applyLightButton.Enabled(),
                  fresh.window.fixButton.Enabled(), fresh.window.protectButton.Enabled(),
                  fresh.window.restoreButton.Enabled()}),
              c.enabled)
        << c.name;
  }
}

TEST_F(LightCommands, OkAppliesTheLevelFromTheBaselineAndSaysSo) {
  const GammaRamp baseline = AdjustRamp(IdentityRamp(), -5, 0, 5);
  display.ramp = baseline;  // what the display carries at start is its baseline
  Start(true);
  const struct {
    int level;
    const char* text;
  } cases[] = {{-10, "光控设为:-10"}, {-3, "光控设为:-3"}, {0, "光控设为:0"}, {7, "光控设为:7"}};
  for (const auto& c : cases) {
    Press(c.level);
    const auto offset = static_cast<std::int16_t>(10 * c.level);
    EXPECT_EQ(display.ramp, AdjustRamp(baseline, offset, offset, offset)) << c.level;
    EXPECT_EQ(Told(), (Notices{{c.text, "光控设置"}})) << c.level;
    EXPECT_EQ(window.lightLevel.Value(), c.level);
  }
  // From the baseline every time, never from the last result.
  Press(3);
  Press(1);
  EXPECT_EQ(display.ramp, AdjustRamp(baseline, 10, 10, 10));
}

TEST_F(LightCommands, OkRefusedSaysSoAndTheSliderShowsWhatTheDisplayKeeps) {
  Start(true);
  display.accepts = RefusesBrightening;
  Press(-3);
  Press(3);
  EXPECT_EQ(Told(), (Notices{{kRefusedWhereWindowsLimitsRamps, "光控设置"}}));
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(window.lightLevel.Value(), -3);

  // A ramp that no level gives (another program set it): the slider keeps the user's choice.
  display.ramp = ShiftedIdentityRamp(-15);
  Press(5);
  EXPECT_EQ(Told(), (Notices{{kRefusedWhereWindowsLimitsRamps, "光控设置"}}));
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-15));
  EXPECT_EQ(window.lightLevel.Value(), 5);

  // The baseline is still the start-up ramp: Restore, which the display takes, brings it.
  Click(window.restoreButton);
  EXPECT_EQ(display.ramp, IdentityRamp());
  EXPECT_EQ(window.lightLevel.Value(), 0);
}

// A display that can no longer be read back counts as refusing: the slider shows the level it
// was last known to carry.
TEST_F(LightCommands, OkOnADisplayThatCannotBeReadBackCountsAsRefused) {
  Start(true);
  Press(-1);
  display.readable = false;
  Press(-2);
  EXPECT_EQ(Told(), (Notices{{kRefusedWhereWindowsLimitsRamps, "光控设置"}}));
  EXPECT_EQ(window.lightLevel.Value(), -1);
}

TEST_F(LightCommands, RestoreLoadsTheBaselineResetsBothSlidersAndPushesTheVolume) {
  Start(false);  // no Protect yet: the start-up capture is the baseline
  f.fake.system.volumeSteps.clear();
  display.ramp = ShiftedIdentityRamp(-50);
  window.lightLevel.SetValue(-5);
  window.volumeLevel.SetValue(1);
  Click(window.restoreButton);
  EXPECT_EQ(display.ramp, IdentityRamp());
  EXPECT_EQ(window.lightLevel.Value(), 0);
  EXPECT_EQ(window.volumeLevel.Value(), window.volumeLevel.Max());
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Up), 26);
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Down), 0);
  EXPECT_EQ(Told(), (Notices{{"快速恢复光控和音控", "恢复设置"}}));
}

TEST_F(LightCommands, RestoreRefusedStillRestoresTheSound) {
  Start(true);
  Press(-4);
  display.accepts = RefusesAll;
  f.fake.system.volumeSteps.clear();
  window.volumeLevel.SetValue(2);
  Click(window.restoreButton);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(window.lightLevel.Value(), -4);
  EXPECT_EQ(window.volumeLevel.Value(), window.volumeLevel.Max());
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Up), 26);
  EXPECT_EQ(Told(), (Notices{{kRefusedWhereWindowsLimitsRamps + "\n音控已恢复", "恢复设置"}}));
}

// Restore ends what OK applied: a later reset of the display is left as the system made it.
TEST_F(LightCommands, AfterRestoreNothingIsGivenAgain) {
  Start(true);
  Press(-4);
  Click(window.restoreButton);
  display.ramp = ShiftedIdentityRamp(-15);  // another program's
  f.app.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-15));
}

// The availability is what start-up found until the next start: the first Protect asks for a
// restart and leaves the commands as they were.
TEST_F(LightCommands, FirstProtectKeepsTheAvailabilityAndAsksForARestart) {
  Start(false);
  display.ramp = ShiftedIdentityRamp(-20);
  Click(window.protectButton);
  EXPECT_EQ(Told(), (Notices{{"请退出重启", "数据保护中"}}));
  EXPECT_EQ(f.fake.files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-20)));
  EXPECT_EQ(Availability(), kWithoutBackup);

  // The ramp protected is the new baseline.
  display.ramp = IdentityRamp();
  f.app.LightControl().Ok(-1);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-30));

  // A second Protect in the same run finds the file: the commands follow it now.
  display.ramp = ShiftedIdentityRamp(-60);
  Click(window.protectButton);
  EXPECT_EQ(Availability(), kWithBackup);
  EXPECT_EQ(f.fake.files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-60)));
  EXPECT_EQ(Told(), (Notices{{"请退出重启", "数据保护中"}}));
}

TEST_F(LightCommands, ProtectThatCannotWriteSaysSoAndLeavesTheOldFile) {
  Start(false);
  f.fake.files.readOnlyDirectory = true;
  display.ramp = ShiftedIdentityRamp(-20);
  Click(window.protectButton);
  EXPECT_EQ(Told(), (Notices{{"无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入",
                              "数据保护中"}}));
  EXPECT_EQ(f.fake.files.Bytes("data"), std::nullopt);
  EXPECT_EQ(Availability(), kWithoutBackup);
  // The display does carry the new baseline: Restore brings it back.
  display.ramp = IdentityRamp();
  Click(window.restoreButton);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-20));

  // With a backup already there, a failed rewrite keeps the old file and its availability.
  AppFixture other;
  other.fake.files.files["data"] = "old";
  other.Start();
  other.fake.files.readOnlyDirectory = true;
  other.window.ProtectBaselines();
  EXPECT_EQ(other.fake.files.Bytes("data"), "old");
  EXPECT_FALSE(other.window.protectButton.Enabled());
  EXPECT_TRUE(other.window.fixButton.Enabled());
}

// A directory, hidden or system file named data counts as no backup, and Protect leaves it be.
TEST_F(LightCommands, ProtectLeavesWhatIsNotAnOrdinaryFileAlone) {
  f.fake.files.files["data"] = "the user's own";
  f.fake.files.notOrdinary.insert("data");
  Start(false);
  display.ramp = ShiftedIdentityRamp(-20);
  Click(window.protectButton);
  EXPECT_EQ(Told(), (Notices{{"程序目录中的 data 是文件夹、隐藏文件或系统文件，备份未保存\n"
                              "请将它移走或改名后再试",
                              "数据保护中"}}));
  EXPECT_EQ(f.fake.files.Bytes("data"), "the user's own");
  EXPECT_EQ(Availability(), kWithoutBackup);
}

TEST_F(LightCommands, ProtectThatCannotReadTheDisplayChangesNothing) {
  Start(false);
  display.ramp = ShiftedIdentityRamp(-20);
  display.readable = false;
  Click(window.protectButton);
  EXPECT_EQ(Told(), (Notices{{"无法读取显示器的亮度，备份未保存", "数据保护中"}}));
  EXPECT_EQ(f.fake.files.Bytes("data"), std::nullopt);
  EXPECT_EQ(Availability(), kWithoutBackup);
  // The baseline is still the start-up ramp.
  display.readable = true;
  Click(window.restoreButton);
  EXPECT_EQ(display.ramp, IdentityRamp());
}

TEST_F(LightCommands, FixLoadsTheFileAndTheBaselineStaysForLaterCommands) {
  Start(true);
  f.fake.files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(-70));
  window.lightLevel.SetValue(4);
  Click(window.fixButton);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-70));
  EXPECT_EQ(window.lightLevel.Value(), 0);
  EXPECT_EQ(Told(), (Notices{{"纠错完成\n有问题请查看帮助", "启动纠错"}}));
  Press(0);
  EXPECT_EQ(display.ramp, IdentityRamp());
}

TEST_F(LightCommands, WhatProtectWritesFixLoadsWordForWord) {
  Start(false);
  GammaRamp varied = IdentityRamp();
  varied.at(255, 0) = -2;  // 65534
  varied.at(200, 1) = -12345;
  varied.at(3, 2) = 32767;
  display.ramp = varied;
  window.ProtectBaselines();
  display.ramp = ShiftedIdentityRamp(-30);
  window.FixLight();
  EXPECT_EQ(display.ramp, varied);
}

TEST_F(LightCommands, FixWithABrokenBackupSaysWhatIsWrongAndTouchesNothing) {
  Start(true);
  Press(-2);
  const std::string valid = FormatRampBackup(ShiftedIdentityRamp(-70));
  const struct {
    const char* name;
    bool exists;
    std::string content;
    std::string text;
  } cases[] = {
      {"missing", false, "", "找不到或无法读取备份文件 data"},
      {"empty", true, "", "备份文件 data 不完整：只有 0 个数值，应有 768 个"},
      {"short", true, valid.substr(0, valid.rfind("\r\n", valid.size() - 3) + 2),
       "备份文件 data 不完整：只有 767 个数值，应有 768 个"},
      {"malformed", true, "0\r\nzero\r\n" + valid.substr(valid.find("\r\n", 3) + 2),
       "备份文件 data 第 2 行不是整数"},
      {"out of range", true, "40000\r\n" + valid.substr(valid.find("\r\n") + 2),
       "备份文件 data 第 1 行的数值超出 -32768 到 32767"},
      {"too long", true, valid + "0\r\n", "备份文件 data 第 769 行起多出了内容，应只有 768 行"},
  };
  const int loads = display.loads;
  for (const auto& c : cases) {
    if (c.exists) {
      f.fake.files.files["data"] = c.content;
    } else {
      f.fake.files.files.erase("data");
    }
    window.FixLight();
    EXPECT_EQ(f.fake.notices.shown.back(), (Notice{c.text + "\n显示器亮度未改变", "启动纠错"}))
        << c.name;
    EXPECT_EQ(display.loads, loads) << c.name;
    EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-20)) << c.name;
    EXPECT_EQ(window.lightLevel.Value(), -2) << c.name;
  }
  // What OK applied is still what comes back after a reset.
  f.fake.displays.ResetRamps();
  f.app.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-20));
}

TEST_F(LightCommands, FixRefusedSaysSoAndTheDisplayKeepsItsRamp) {
  Start(true);
  Press(-1);
  f.fake.files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(50));
  display.accepts = RefusesBrightening;
  window.lightLevel.SetValue(6);  // moved but not applied
  Click(window.fixButton);
  EXPECT_EQ(Told(), (Notices{{kRefusedWhereWindowsLimitsRamps, "启动纠错"}}));
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-10));
  EXPECT_EQ(window.lightLevel.Value(), -1);
}

// Nothing was readable at start: OK and Restore load nothing and say so; once the display can be
// read, what it carries then is its baseline.
TEST_F(LightCommands, AnUnreadableDisplayGetsNoRampUntilItCanBeRead) {
  display.readable = false;
  Start(true);
  Press(-3);
  EXPECT_EQ(display.loads, 0);
  EXPECT_EQ(Told(), (Notices{{"无法读取显示器的亮度", "光控设置"}}));
  EXPECT_EQ(window.lightLevel.Value(), -3);

  f.fake.system.volumeSteps.clear();
  window.volumeLevel.SetValue(2);
  Click(window.restoreButton);
  EXPECT_EQ(display.loads, 0);
  EXPECT_EQ(Told(), (Notices{{"无法读取显示器的亮度\n音控已恢复", "恢复设置"}}));
  EXPECT_EQ(window.lightLevel.Value(), -3);
  EXPECT_EQ(window.volumeLevel.Value(), window.volumeLevel.Max());
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Up), 26);

  display.readable = true;
  display.ramp = ShiftedIdentityRamp(-10);
  Press(-3);
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-40));
  EXPECT_EQ(Told(), (Notices{{"光控设为:-3", "光控设置"}}));
}

// Exit gives the display its baseline back, trying twice, before the icon leaves the tray.
TEST_F(LightCommands, ExitPutsTheBaselineBackBeforeTheIconLeaves) {
  Start(true);
  Press(-5);
  display.failNextLoads = 1;
  f.fake.events.clear();
  f.fake.notices.shown.clear();
  Exit();
  EXPECT_EQ(display.ramp, IdentityRamp());
  EXPECT_FALSE(f.fake.tray.icon.has_value());
  EXPECT_EQ(f.fake.events,
            (std::vector<std::string>{"tray add", "load \\\\.\\DISPLAY1", "load \\\\.\\DISPLAY1",
                                      "tray remove", "window ended"}));
  EXPECT_TRUE(Told().empty());
}

TEST_F(LightCommands, ExitLeavesADisplayWhoseBaselineWasNeverReadAlone) {
  display.readable = false;
  Start(true);
  display.ramp = ShiftedIdentityRamp(-30);
  Exit();
  EXPECT_EQ(display.ramp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(display.loads, 0);
  EXPECT_FALSE(f.fake.tray.icon.has_value());
}

}  // namespace
}  // namespace muan
