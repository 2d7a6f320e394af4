/*
 * Drives Form1's light commands through FormFixture and checks what reaches the FakeServices
 * display, files, log and controls. OK applies the slider level as an offset of ten per step on
 * SavedRamp. Restore reloads SavedRamp and resets both sliders. Protect copies the display's ramp
 * into SavedRamp and the data file, and Fix loads that file. The fixture's Start runs first in the
 * command tests: it captures the baseline, settles which controls are enabled, and clears the log
 * so each test sees only its own calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::ShiftedIdentityRamp;

using testing::FakeServices;
using testing::FormFixture;
using testing::IdentityRamp;
using Log = std::vector<std::string>;

// Display acceptance rule for the refusal tests: it rejects a ramp when any word, read unsigned,
// exceeds i*257+256 at entry i. In these tests level -3 passes, while level +3 and a +50 backup
// are refused.
bool RefusesBrightening(const GammaRamp& ramp) {
  for (int i = 0; i < 256; ++i) {
    for (int c = 0; c < 3; ++c) {
      if (ToUnsignedWord(ramp.at(i, c)) > i * 257 + 256) return false;
    }
  }
  return true;
}

// The window as start-up leaves it: the display's ramp captured, the availability settled.
struct LightCommands : ::testing::Test {
  FormFixture f;
  FakeServices& s = f.services;
  Form1& form = f.form;
  // The backup's full path as FakeServices resolves "data"; file contents and log entries are
  // compared against it.
  const std::string dataPath = s.FileAt("data");

  // Start(true) first puts an identity-ramp backup in place, so UpdateLightControlState sees a
  // file and enables Slider1, OK and Fix; with false the file is absent and those stay disabled.
  // CaptureSavedRamp must come before OK and Restore, which work from SavedRamp.
  void Start(bool withBackup) {
    if (withBackup) s.files[dataPath] = FormatRampBackup(IdentityRamp());
    form.CaptureSavedRamp(testing::kFormWindow + testing::kDcOffset);
    form.UpdateLightControlState();
    s.log.clear();
  }
  // The log is cleared after setting the slider, so s.Calls reports only what the OK click itself
  // did.
  void Press(int level) {
    form.Slider1.SetValue(level);
    s.log.clear();
    form.Command1.Click();
  }
  // Enabled states in the order Slider1, OK, Fix, Protect, Restore, the same order as the
  // availability cases.
  std::vector<bool> Availability() {
    return {form.Slider1.Enabled(), form.Command1.Enabled(), form.Command3.Enabled(),
            form.Command5.Enabled(), form.Command2.Enabled()};
  }
};

TEST_F(LightCommands, AvailabilityFollowsAnOrdinaryFileNamedData) {
  const struct {
    const char* name;
    bool file;
    bool ordinary;
    std::vector<bool> enabled;  // Slider1, OK, Fix, Protect, Restore
  } cases[] = {
      {"absent", false, true, {false, false, false, true, true}},
      {"present", true, true, {true, true, true, false, true}},
      {"a directory or hidden file", true, false, {false, false, false, true, true}},
  };
  // Each case builds its own FormFixture, so one case's file state cannot reach the next. Restore
  // is enabled in all three cases, and a non-ordinary file gives exactly the absent result.
  for (const auto& c : cases) {
    FormFixture fresh;
    if (c.file) fresh.services.files[fresh.services.FileAt("data")] = "";
    if (!c.ordinary) fresh.services.notOrdinary.insert(fresh.services.FileAt("data"));
    fresh.form.UpdateLightControlState();
    EXPECT_EQ((std::vector<bool>{fresh.form.Slider1.Enabled(), fresh.form.Command1.Enabled(),
                                 fresh.form.Command3.Enabled(), fresh.form.Command5.Enabled(),
                                 fresh.form.Command2.Enabled()}),
              c.enabled)
        << c.name;
  }
}

// Each level is applied from SavedRamp, so level L shows ShiftedIdentityRamp(10 * L), and the box
// text carries L with its sign.
TEST_F(LightCommands, OkAppliesTheLevelFromTheBaselineAndSaysSo) {
  Start(true);
  const struct {
    int level;
    const char* text;
  } cases[] = {{-10, "光控设为:-10"}, {-3, "光控设为:-3"}, {0, "光控设为:0"}, {7, "光控设为:7"}};
  for (const auto& c : cases) {
    Press(c.level);
    EXPECT_EQ(s.display, ShiftedIdentityRamp(10 * c.level)) << c.level;
    EXPECT_EQ(s.Calls("InfoBox"), (Log{std::string("InfoBox(") + c.text + " | 光控设置)"}));
    EXPECT_EQ(form.Slider1.Value(), c.level);
  }
  // Pressing 3 then 1 ends at +10, not +40, because each OK starts from the baseline rather than
  // from what the display carries.
  Press(3);
  Press(1);
  EXPECT_EQ(s.display, ShiftedIdentityRamp(10));
}

TEST_F(LightCommands, OkRefusedSaysSoAndTheSliderShowsWhatTheDisplayKeeps) {
  Start(true);
  // Under RefusesBrightening, -3 (offset -30) is taken and +3 is refused; Press clears the log, so
  // only the box from +3 is seen.
  s.displayAccepts = RefusesBrightening;
  Press(-3);
  Press(3);
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(显示器未接受亮度调整 | 光控设置)"}));
  // After the refusal the form reads the display back. It still carries -30, which is level -3, so
  // WorkRamp and Slider1 follow it and SavedRamp stays untouched.
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-30));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-30));
  EXPECT_EQ(form.Slider1.Value(), -3);
  EXPECT_EQ(form.SavedRamp, IdentityRamp());

  // A ramp that no level gives (another program set it): the slider keeps the user's choice.
  s.display = ShiftedIdentityRamp(-15);
  // -15 falls between the offsets of levels -1 and -2 (offsets are multiples of 10), so no level
  // matches and the slider keeps 5.
  Press(5);
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(显示器未接受亮度调整 | 光控设置)"}));
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-15));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-15));
  EXPECT_EQ(form.Slider1.Value(), 5);
}

TEST_F(LightCommands, RestoreLoadsTheBaselineResetsBothSlidersAndPushesTheVolume) {
  Start(false);  // no Protect yet: the start-up capture is the baseline
  form.SG(-50, -50, -50);
  form.Slider1.SetValue(-5);
  form.Slider2.SetValue(1);
  s.log.clear();
  form.Command2.Click();
  EXPECT_EQ(s.display, IdentityRamp());
  // After SG(-50, -50, -50) and the slider changes, Restore loads SavedRamp, reads it back, sets
  // Slider1 to 0 and Slider2 to 5, and sends its messages before the single InfoBox.
  Log expected{"GetDesktopWindow()",
               "GetDC(desktop)",
               "SetDeviceGammaRamp(dc:desktop)",
               "GetDeviceGammaRamp(dc:desktop)",
               "ReleaseDC(desktop, dc:desktop)",
               "Slider1.Value=0",
               "Slider2.Value=5"};
  // The 26 identical messages are checked as one block, which pins both their count and their
  // place between the slider resets and the box.
  expected.insert(expected.end(), 26, "SendMessage(form, 793, 197266, 655360)");
  expected.push_back("InfoBox(快速恢复光控和音控 | 恢复设置)");
  EXPECT_EQ(s.log, expected);
}

TEST_F(LightCommands, RestoreRefusedStillRestoresTheSound) {
  Start(true);
  Press(-4);
  // Only Restore's load is refused. The display keeps the -40 from Press(-4) and Slider1 stays -4,
  // yet Slider2 is reset and the messages still go out. The two outcomes share one box, separated
  // by a line break.
  s.displayAccepts = [](const GammaRamp&) { return false; };
  form.Slider2.SetValue(2);
  s.log.clear();
  form.Command2.Click();
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-40));
  EXPECT_EQ(form.Slider1.Value(), -4);
  EXPECT_EQ(form.Slider2.Value(), 5);
  EXPECT_EQ(s.Calls("SendMessage").size(), 26u);
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(显示器未接受亮度调整\n音控已恢复 | 恢复设置)"}));
}

TEST_F(LightCommands, FirstProtectSettlesTheStateBeforeWritingAndAsksForARestart) {
  Start(false);
  s.display = ShiftedIdentityRamp(-20);
  form.Command5.Click();
  // The log fixes the order: read the display, check that the file is ordinary, set the controls
  // for the current absent state, then check existence, replace the file and ask for a restart. No
  // Enabled change follows the write.
  EXPECT_EQ(s.log, (Log{"GetDesktopWindow()", "GetDC(desktop)", "GetDeviceGammaRamp(dc:desktop)",
                        "ReleaseDC(desktop, dc:desktop)", "IsOrdinaryFile(" + dataPath + ")",
                        "Slider1.Enabled=0", "Command1.Enabled=0", "Command3.Enabled=0",
                        "Command5.Enabled=1", "Exists(" + dataPath + ")",
                        "ReplaceFile(" + dataPath + ")", "InfoBox(请退出重启 | 数据保护中)"}));
  // SavedRamp takes the display's -20, and the file holds the same ramp in FormatRampBackup form.
  EXPECT_EQ(form.SavedRamp, ShiftedIdentityRamp(-20));
  EXPECT_EQ(s.files[dataPath], FormatRampBackup(ShiftedIdentityRamp(-20)));

  // A second Protect in the same run finds the file and rewrites it with the display's ramp.
  s.display = ShiftedIdentityRamp(-60);
  s.log.clear();
  form.Command5.Click();
  // This time the file exists and is ordinary, so the controls switch to the present state before
  // the rewrite.
  EXPECT_EQ(Availability(), (std::vector<bool>{true, true, true, false, true}));
  EXPECT_EQ(s.files[dataPath], FormatRampBackup(ShiftedIdentityRamp(-60)));
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(请退出重启 | 数据保护中)"}));
}

TEST_F(LightCommands, ProtectThatCannotWriteSaysSoAndLeavesTheOldFile) {
  Start(false);
  // readOnlyDirectory makes the write fail, so no file appears and the controls stay in the absent
  // state.
  s.readOnlyDirectory = true;
  s.display = ShiftedIdentityRamp(-20);
  form.Command5.Click();
  EXPECT_EQ(s.Calls("InfoBox"),
            (Log{"InfoBox(无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入 | "
                 "数据保护中)"}));
  EXPECT_EQ(s.files.count(dataPath), 0u);
  EXPECT_EQ(Availability(), (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(form.SavedRamp, ShiftedIdentityRamp(-20));  // the display does carry the new baseline

  // With a backup already there, a failed rewrite keeps the old file and its availability.
  FormFixture other;
  other.services.files[dataPath] = "old";
  other.form.UpdateLightControlState();
  other.services.readOnlyDirectory = true;
  // Protect is called directly here. The failed rewrite leaves "old" in place and keeps the
  // present-file availability that UpdateLightControlState set beforehand.
  other.form.Protect();
  EXPECT_EQ(other.services.files[dataPath], "old");
  EXPECT_FALSE(other.form.Command5.Enabled());
  EXPECT_TRUE(other.form.Command3.Enabled());
}

// A directory, hidden or system file named data counts as no backup, and Protect leaves it be.
TEST_F(LightCommands, ProtectLeavesWhatIsNotAnOrdinaryFileAlone) {
  // The file is added before Start, so the start-up availability already treats it as absent.
  s.files[dataPath] = "the user's own";
  s.notOrdinary.insert(dataPath);
  Start(false);
  s.display = ShiftedIdentityRamp(-20);
  form.Command5.Click();
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(程序目录中的 data 是文件夹、隐藏文件或系统文件，"
                                     "备份未保存\n请将它移走或改名后再试 | 数据保护中)"}));
  // No ReplaceFile is attempted at all, which is why the user's content survives.
  EXPECT_TRUE(s.Calls("ReplaceFile").empty());
  EXPECT_EQ(s.files[dataPath], "the user's own");
  EXPECT_EQ(Availability(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(LightCommands, ProtectThatCannotReadTheDisplayChangesNothing) {
  Start(false);
  // getFails makes the ramp read fail. The log ends once the device context is released, with no
  // file check or write, and SavedRamp keeps the start-up identity.
  s.getFails = true;
  form.Command5.Click();
  EXPECT_EQ(s.log, (Log{"GetDesktopWindow()", "GetDC(desktop)", "GetDeviceGammaRamp(dc:desktop)",
                        "ReleaseDC(desktop, dc:desktop)",
                        "InfoBox(无法读取显示器的亮度，备份未保存 | 数据保护中)"}));
  EXPECT_EQ(form.SavedRamp, IdentityRamp());
}

TEST_F(LightCommands, FixLoadsTheFileAndTheBaselineStaysForLaterCommands) {
  Start(true);
  // The backup is overwritten after Start, so SavedRamp (identity) and the file (-70) differ and
  // the test can tell them apart.
  s.files[dataPath] = FormatRampBackup(ShiftedIdentityRamp(-70));
  form.Slider1.SetValue(4);
  s.log.clear();
  form.Command3.Click();
  // Fix reads the file before touching the display, loads it, reads it back, then resets Slider1
  // to 0 even though it was at 4.
  EXPECT_EQ(s.log, (Log{"ReadFile(" + dataPath + ")", "GetDesktopWindow()", "GetDC(desktop)",
                        "SetDeviceGammaRamp(dc:desktop)", "GetDeviceGammaRamp(dc:desktop)",
                        "ReleaseDC(desktop, dc:desktop)", "Slider1.Value=0",
                        "InfoBox(纠错完成\n有问题请查看帮助 | 启动纠错)"}));
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-70));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-70));
  EXPECT_EQ(form.SavedRamp, IdentityRamp());
  // Level 0 afterwards gives identity, because OK works from SavedRamp and not from the ramp Fix
  // loaded.
  Press(0);
  EXPECT_EQ(s.display, IdentityRamp());
}

TEST_F(LightCommands, WhatProtectWritesFixLoadsWordForWord) {
  Start(false);
  // The chosen entries cover the signed range: -2 and -12345 are words above 32767 when read
  // unsigned, and 32767 is the largest positive value. Protect must save them and Fix must restore
  // them exactly.
  GammaRamp varied = IdentityRamp();
  varied.at(255, 0) = -2;  // 65534
  varied.at(200, 1) = -12345;
  varied.at(3, 2) = 32767;
  s.display = varied;
  form.Protect();
  s.display = ShiftedIdentityRamp(-30);
  form.Fix();
  EXPECT_EQ(form.WorkRamp, varied);
  EXPECT_EQ(s.display, varied);
}

TEST_F(LightCommands, FixWithABrokenBackupSaysWhatIsWrongAndTouchesNothing) {
  Start(true);
  // Press(-2) gives the display, WorkRamp and slider a state (-20, level -2) that every failing
  // case must leave in place.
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
  // All cases reuse one form; the missing case removes the file instead of emptying it.
  for (const auto& c : cases) {
    if (c.exists) {
      s.files[dataPath] = c.content;
    } else {
      s.files.erase(dataPath);
    }
    s.log.clear();
    form.Command3.Click();
    // The specific problem and the unchanged-display notice share one box, and no
    // SetDeviceGammaRamp call is made.
    EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(" + c.text + "\n显示器亮度未改变 | 启动纠错)"}))
        << c.name;
    EXPECT_TRUE(s.Calls("SetDeviceGammaRamp").empty()) << c.name;
    EXPECT_EQ(s.display, ShiftedIdentityRamp(-20)) << c.name;
    EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-20)) << c.name;
    EXPECT_EQ(form.Slider1.Value(), -2) << c.name;
  }
}

TEST_F(LightCommands, FixRefusedSaysSoAndTheDisplayKeepsItsRamp) {
  Start(true);
  Press(-1);
  // Press(-1) has set the display to -10, and the +50 backup is then refused by
  // RefusesBrightening.
  s.files[dataPath] = FormatRampBackup(ShiftedIdentityRamp(50));
  s.displayAccepts = RefusesBrightening;
  form.Slider1.SetValue(6);  // moved but not applied
  s.log.clear();
  form.Command3.Click();
  EXPECT_EQ(s.Calls("InfoBox"), (Log{"InfoBox(显示器未接受亮度调整 | 启动纠错)"}));
  // Fix makes two loads on this path. Even so, the display and WorkRamp end at -10 and Slider1
  // returns to -1, dropping the unapplied 6.
  EXPECT_EQ(s.Calls("SetDeviceGammaRamp").size(), 2u);
  EXPECT_EQ(s.display, ShiftedIdentityRamp(-10));
  EXPECT_EQ(form.WorkRamp, ShiftedIdentityRamp(-10));
  EXPECT_EQ(form.Slider1.Value(), -1);
}

}  // namespace
}  // namespace muan
