#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/display_backup_file.h"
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
using Ramps = std::vector<GammaRamp>;

constexpr int kRightButtonUp = 517;  // WM_RBUTTONUP over the tray icon: the menu

GammaRamp Shift(const GammaRamp& base, int offset) {
  const auto o = static_cast<std::int16_t>(offset);
  return AdjustRamp(base, o, o, o);
}
// A baseline whose channels differ, as a calibrated display's do.
GammaRamp Warm() { return AdjustRamp(IdentityRamp(), 0, -10, -40); }

Ramps Each(const Ramps& baselines, int offset) {
  Ramps shifted;
  for (const GammaRamp& baseline : baselines) shifted.push_back(Shift(baseline, offset));
  return shifted;
}

bool RefusesAll(const GammaRamp&) { return false; }

const Notice kFixed{"纠错完成\n有问题请查看帮助", "启动纠错"};

// The program on a desktop of the primary display (an identity ramp) and displays "B", "C", …
// carrying the given ramps, their devices \\.\DISPLAY2, \\.\DISPLAY3, …
struct Desk {
  AppFixture f;
  AssistantWindow& window = f.window;

  explicit Desk(const Ramps& others = {}, bool withBackup = true) {
    if (withBackup) f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
    for (std::size_t i = 0; i < others.size(); ++i) {
      f.fake.displays.Add(std::string(1, static_cast<char>('B' + i))).ramp = others[i];
    }
  }
  Desk& Started() {
    f.Start();
    return *this;
  }
  FakeDisplay& Monitor(std::size_t index) { return f.fake.displays.monitors[index]; }
  void Click(CommandButton& button) { f.Click(button); }
  void Press(int level) { f.ApplyLight(level); }
  Ramps Carried() { return f.fake.displays.Ramps(); }
  Notices Told() const { return f.fake.notices.shown; }
};

TEST(EveryDisplay, OkAndRestoreGiveEachDisplayTheLevelOnItsOwnStartUpBaseline) {
  const struct {
    const char* name;
    Ramps others;
  } cases[] = {
      {"two displays", {ShiftedIdentityRamp(-20)}},
      {"three displays", {Warm(), ShiftedIdentityRamp(-60)}},
  };
  for (const auto& c : cases) {
    Desk d(c.others);
    d.Started();
    Ramps baselines{IdentityRamp()};
    baselines.insert(baselines.end(), c.others.begin(), c.others.end());
    // What the displays carry later is not their baseline: start-up's capture is.
    for (std::size_t k = 1; k < baselines.size(); ++k) d.Monitor(k).ramp = ShiftedIdentityRamp(-90);

    d.Press(-3);
    EXPECT_EQ(d.Carried(), Each(baselines, -30)) << c.name;
    EXPECT_EQ(d.Told(), (Notices{{"光控设为:-3", "光控设置"}})) << c.name;
    d.Press(-1);  // from the baselines again, not from the last result
    EXPECT_EQ(d.Carried(), Each(baselines, -10)) << c.name;

    d.Click(d.window.restoreButton);
    EXPECT_EQ(d.Carried(), baselines) << c.name;
    EXPECT_EQ(d.Told(), (Notices{{"快速恢复光控和音控", "恢复设置"}})) << c.name;
    EXPECT_EQ(d.window.lightLevel.Value(), 0) << c.name;
  }
}

TEST(EveryDisplay, DisplaysThatRefuseAreReportedOnceAndTheSliderFollowsThePrimary) {
  const struct {
    const char* name;
    std::set<std::size_t> refusing;  // 0 the primary, 1 and 2 the others
    int slider;
  } cases[] = {
      {"one other display", {1}, -3},
      {"both other displays", {1, 2}, -3},
      {"the primary", {0}, 0},  // it still carries its baseline: level 0
      {"the primary and another", {0, 2}, 0},
  };
  const Ramps baselines{IdentityRamp(), ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)};
  for (const auto& c : cases) {
    Desk d({baselines[1], baselines[2]});
    d.Started();
    for (std::size_t k : c.refusing) d.Monitor(k).accepts = RefusesAll;
    d.Press(-3);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(d.Carried()[k], c.refusing.count(k) ? baselines[k] : Shift(baselines[k], -30))
          << c.name << ", display " << k;
    }
    EXPECT_EQ(d.Told(), (Notices{{kRefusedWhereWindowsLimitsRamps, "光控设置"}})) << c.name;
    EXPECT_EQ(d.window.lightLevel.Value(), c.slider) << c.name;
  }
}

// Another display that cannot be read gets nothing while the others take the level; both
// problems at once are said in one box.
TEST(EveryDisplay, AnotherDisplayUnreadableStillLetsTheOthersTakeTheLevel) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
  d.Monitor(1).readable = false;
  d.Started();
  d.Press(-3);
  EXPECT_EQ(d.Carried(),
            (Ramps{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-70)}));
  EXPECT_EQ(d.Monitor(1).loads, 0);
  EXPECT_EQ(d.Told(), (Notices{{"无法读取显示器的亮度", "光控设置"}}));
  EXPECT_EQ(d.window.lightLevel.Value(), -3);

  d.Monitor(2).accepts = RefusesAll;
  d.Press(-5);
  EXPECT_EQ(d.Told(),
            (Notices{{"无法读取显示器的亮度\n" + kRefusedWhereWindowsLimitsRamps, "光控设置"}}));
  EXPECT_EQ(d.window.lightLevel.Value(), -5);
}

// Exit: every display that was read gets its baseline back, before the icon leaves; one never
// read is left as it is.
TEST(EveryDisplay, ExitPutsEveryBaselineBackAndLeavesADisplayNeverReadAlone) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
  d.Monitor(2).readable = false;
  d.Started();
  d.Press(-5);
  d.Monitor(2).ramp = ShiftedIdentityRamp(-70);  // set by someone else; never known to the program
  d.f.app.OnFirstDrawn();
  d.f.fake.events.clear();
  d.f.fake.tray.choose = "退出";
  d.f.app.OnTrayEvent(kRightButtonUp);
  EXPECT_EQ(d.Carried(),
            (Ramps{IdentityRamp(), ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-70)}));
  EXPECT_EQ(d.Monitor(2).loads, 0);
  EXPECT_EQ(d.f.fake.events,
            (std::vector<std::string>{"load \\\\.\\DISPLAY1", "load \\\\.\\DISPLAY2", "tray remove",
                                      "window ended"}));
}

// The end of the session is the exit: the baselines go back.
TEST(EveryDisplay, TheEndOfTheSessionPutsTheBaselinesBackAndACancelledEndDoesNot) {
  Desk d({ShiftedIdentityRamp(-20)});
  d.Started();
  d.Press(-4);
  EXPECT_TRUE(d.f.app.OnQueryEndSession());
  d.f.app.OnEndSession(false);
  EXPECT_EQ(d.Carried(), Each({IdentityRamp(), ShiftedIdentityRamp(-20)}, -40));
  d.f.app.OnEndSession(true);
  EXPECT_EQ(d.Carried(), (Ramps{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

const std::string kOthersFile = kDisplayBackupName;

TEST(DisplayBackup, ProtectWritesTheOtherDisplaysBesideDataAndFixLoadsThemBack) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)}, /*withBackup=*/false);
  d.Started();
  d.Monitor(0).ramp = ShiftedIdentityRamp(-10);
  d.Monitor(1).ramp = ShiftedIdentityRamp(-25);
  d.Monitor(2).ramp = ShiftedIdentityRamp(-45);
  d.Click(d.window.protectButton);
  // "data" holds the primary's ramp alone, as every version wrote it.
  EXPECT_EQ(d.f.fake.files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-10)));
  EXPECT_EQ(d.f.fake.files.Bytes(kOthersFile),
            "display MONITOR\\B\r\n" + FormatRampBackup(ShiftedIdentityRamp(-25)) +
                "display MONITOR\\C\r\n" + FormatRampBackup(ShiftedIdentityRamp(-45)));
  EXPECT_EQ(d.Told(), (Notices{{"请退出重启", "数据保护中"}}));

  // The next start; some time later everything is dark, and Fix brings each display its own
  // backup.
  Desk next({ShiftedIdentityRamp(-90), ShiftedIdentityRamp(-90)}, false);
  next.f.fake.files.files = d.f.fake.files.files;
  next.Monitor(0).ramp = ShiftedIdentityRamp(-90);
  next.Started();
  next.window.lightLevel.SetValue(4);
  next.Click(next.window.fixButton);
  EXPECT_EQ(next.Carried(),
            (Ramps{ShiftedIdentityRamp(-10), ShiftedIdentityRamp(-25), ShiftedIdentityRamp(-45)}));
  EXPECT_EQ(next.Told(), Notices{kFixed});
  EXPECT_EQ(next.window.lightLevel.Value(), 0);

  // What Fix loaded counts as applied: a reset brings it back.
  next.f.fake.displays.ResetRamps();
  next.f.app.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(next.Carried(),
            (Ramps{ShiftedIdentityRamp(-10), ShiftedIdentityRamp(-25), ShiftedIdentityRamp(-45)}));
  // The baselines stay the start-up ramps: Restore brings those.
  next.Click(next.window.restoreButton);
  EXPECT_EQ(next.Carried(),
            (Ramps{ShiftedIdentityRamp(-90), ShiftedIdentityRamp(-90), ShiftedIdentityRamp(-90)}));
}

// With one display only "data" is written and read: a companion file left by an earlier run
// stays as it was and is not looked at.
TEST(DisplayBackup, WithOneDisplayOnlyDataIsWrittenAndRead) {
  Desk d({}, /*withBackup=*/false);
  d.Started();
  d.f.fake.files.files[kOthersFile] = "left by an earlier run";
  d.Monitor(0).ramp = ShiftedIdentityRamp(-10);
  d.window.ProtectBaselines();
  EXPECT_EQ(d.f.fake.files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-10)));
  EXPECT_EQ(d.f.fake.files.Bytes(kOthersFile), "left by an earlier run");
  d.Monitor(0).ramp = ShiftedIdentityRamp(-50);
  d.f.fake.notices.shown.clear();
  d.window.FixLight();  // the button follows the backup found at start
  EXPECT_EQ(d.Told(), Notices{kFixed});
  EXPECT_EQ(d.Carried(), Ramps{ShiftedIdentityRamp(-10)});
}

TEST(DisplayBackup, FixGivesADisplayTheBackupDoesNotNameItsBaseline) {
  const struct {
    const char* name;
    bool othersFile;
  } cases[] = {{"no backup of the other displays", false}, {"a backup naming only B", true}};
  for (const auto& c : cases) {
    Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
    d.Started();
    if (c.othersFile) {
      d.f.fake.files.files[kOthersFile] = FormatDisplayBackup(
          {{"MONITOR\\Z", ShiftedIdentityRamp(-99)}, {"MONITOR\\B", ShiftedIdentityRamp(-5)}});
    }
    d.Press(-6);
    d.Click(d.window.fixButton);
    EXPECT_EQ(d.Carried(), (Ramps{IdentityRamp(),
                                  c.othersFile ? ShiftedIdentityRamp(-5) : ShiftedIdentityRamp(-20),
                                  ShiftedIdentityRamp(-40)}))
        << c.name;
    EXPECT_EQ(d.Told(), Notices{kFixed}) << c.name;
  }
}

TEST(DisplayBackup, ABrokenBackupOfTheOtherDisplaysIsReportedAndLoadsNothing) {
  const std::string ramp = FormatRampBackup(ShiftedIdentityRamp(-5));
  const struct {
    std::string content;
    std::string text;
  } cases[] = {
      {ramp, "备份文件 data-displays.txt 第 1 行应写明是哪个显示器"},
      {"display MONITOR\\B\r\n1\r\n2\r\n",
       "备份文件 data-displays.txt 第 1 行的显示器不完整：只有 2 个数值，应有 768 个"},
      {"display MONITOR\\B\r\n1\r\nzwei\r\n", "备份文件 data-displays.txt 第 3 行不是整数"},
  };
  for (const auto& c : cases) {
    Desk d({ShiftedIdentityRamp(-20)});
    d.Started();
    d.Press(-2);
    d.f.fake.files.files[kOthersFile] = c.content;
    const int loads = d.Monitor(0).loads + d.Monitor(1).loads;
    d.Click(d.window.fixButton);
    EXPECT_EQ(d.Told(), (Notices{{c.text + "\n显示器亮度未改变", "启动纠错"}})) << c.text;
    EXPECT_EQ(d.Monitor(0).loads + d.Monitor(1).loads, loads) << c.text;
    EXPECT_EQ(d.Carried(), Each({IdentityRamp(), ShiftedIdentityRamp(-20)}, -20)) << c.text;
    EXPECT_EQ(d.window.lightLevel.Value(), -2) << c.text;
  }
}

TEST(DisplayBackup, ProtectThatCannotWriteTheOtherDisplaysSaysSo) {
  Desk d({ShiftedIdentityRamp(-20)}, /*withBackup=*/false);
  d.Started();
  d.f.fake.files.notOrdinary.insert(kOthersFile);  // a folder of that name
  d.Click(d.window.protectButton);
  EXPECT_EQ(d.f.fake.files.Bytes("data"), FormatRampBackup(IdentityRamp()));
  EXPECT_EQ(d.Told(), (Notices{{"无法写入备份文件 data-displays.txt，其他显示器的备份未保存\n"
                                "请确认程序所在的文件夹可以写入",
                                "数据保护中"}}));
}

// A display that was never read has no ramp to back up: the companion file names only the
// displays that were, and without any it is not written.
TEST(DisplayBackup, ProtectNamesOnlyDisplaysThatWereRead) {
  const struct {
    const char* name;
    Ramps others;
    std::optional<std::string> companion;
  } cases[] = {
      {"beside a readable display",
       {ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)},
       FormatDisplayBackup({{"MONITOR\\B", ShiftedIdentityRamp(-20)}})},
      {"alone", {ShiftedIdentityRamp(-40)}, std::nullopt},
  };
  for (const auto& c : cases) {
    Desk d(c.others, /*withBackup=*/false);
    FakeDisplay& neverRead = d.f.fake.displays.monitors.back();
    neverRead.readable = false;
    d.Started();
    d.Click(d.window.protectButton);
    EXPECT_EQ(d.f.fake.files.Bytes("data"), FormatRampBackup(IdentityRamp())) << c.name;
    EXPECT_EQ(d.f.fake.files.Bytes(kOthersFile), c.companion) << c.name;
    EXPECT_EQ(d.Told(), (Notices{{"请退出重启", "数据保护中"}})) << c.name;
    EXPECT_EQ(neverRead.loads, 0) << c.name;
  }
}

// Fix with a display that was never read and that the backup does not name: it is left as it is
// and the user is told it could not be read; the others are fixed.
TEST(DisplayBackup, FixLeavesADisplayNeverReadAloneAndSaysSo) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
  FakeDisplay& neverRead = d.Monitor(2);
  neverRead.readable = false;
  d.Started();
  d.f.fake.files.files[kOthersFile] =
      FormatDisplayBackup({{"MONITOR\\B", ShiftedIdentityRamp(-5)}});
  d.Press(-3);
  d.Click(d.window.fixButton);
  EXPECT_EQ(d.Carried(),
            (Ramps{IdentityRamp(), ShiftedIdentityRamp(-5), ShiftedIdentityRamp(-40)}));
  EXPECT_EQ(neverRead.loads, 0);
  EXPECT_EQ(d.Told(), (Notices{{"无法读取显示器的亮度", "启动纠错"}}));
  EXPECT_EQ(d.window.lightLevel.Value(), 0);
}

}  // namespace
}  // namespace muan
