/*
 * Exercises Form1's light handling across several displays. The primary is reached through the
 * window's or the desktop's device context, and the others by device name through CreateDisplayDC.
 * Desk builds a FormFixture with displays B, C and so on, an se.txt line, and optionally an
 * identity backup in data. Started must be called before any command, so that Load captures each
 * display's start-up baseline. The tests follow how OK, Restore, exit, Fix and Protect use each
 * baseline, how system events and the delayed LightRecheck reload what was applied, how displays
 * that come, go or change identity keep their state, and how data-displays.txt is written and
 * read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.h"
#include "light/display_backup_file.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"
#include "view/control_table.h"

namespace muan {
namespace {

using testing::ShiftedIdentityRamp;

using testing::FakeDisplay;
using testing::FakeServices;
using testing::FormFixture;
using testing::IdentityRamp;
using Log = std::vector<std::string>;
using Ramps = std::vector<GammaRamp>;

// Applies one offset to all three channels through AdjustRamp; the offsets used here are small
// multiples of 10, well inside int16.
GammaRamp Shift(const GammaRamp& base, int offset) {
  const auto o = static_cast<std::int16_t>(offset);
  return AdjustRamp(base, o, o, o);
}
// A baseline whose channels differ, as a calibrated display's do.
GammaRamp Warm() { return AdjustRamp(IdentityRamp(), 0, -10, -40); }

// Acceptance rule that refuses every ramp, used to make a chosen display reject loads.
bool RefusesAll(const GammaRamp&) { return false; }

// Expected boxes for a successful level -3 and for a refused load under OK.
const std::string kBoxOk3 = "InfoBox(光控设为:-3 | 光控设置)";
const std::string kBoxRefused = "InfoBox(显示器未接受亮度调整 | 光控设置)";

// The program started on a desktop of the primary display (an identity ramp) and displays "B",
// "C"... carrying the given ramps, their devices \\.\DISPLAY2, \\.\DISPLAY3...
struct Desk {
  FormFixture f;
  FakeServices& s = f.services;
  Form1& form = f.form;

  // se.txt gets one fixed line before Load runs, and data holds an identity backup unless
  // withBackup is false. Extra displays are named by letter from B, in the order of others.
  explicit Desk(const Ramps& others = {}, bool withBackup = true) {
    s.files[s.FileAt("se.txt")] = "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n";
    if (withBackup) s.files[s.FileAt("data")] = FormatRampBackup(IdentityRamp());
    for (std::size_t i = 0; i < others.size(); ++i) {
      s.AddDisplay(std::string(1, static_cast<char>('B' + i))).ramp = others[i];
    }
  }
  // Load captures the baselines, and the log is then cleared so tests see only later calls.
  Desk& Started() {
    f.Load();
    s.log.clear();
    return *this;
  }
  void Press(int level) {
    form.Slider1.SetValue(level);
    s.log.clear();
    form.Command1.Click();
  }
  // Every display's ramp, the primary first.
  Ramps Carried() const {
    Ramps ramps{s.display};
    for (const FakeDisplay& other : s.others) ramps.push_back(other.ramp);
    return ramps;
  }
  Log Boxes() const { return s.Calls("InfoBox"); }
  // Counts loads into one device context as FakeServices logs it, such as dc:form or a device
  // name.
  std::size_t LoadsInto(const std::string& dc) const {
    return s.Calls("SetDeviceGammaRamp(" + dc + ")").size();
  }
};

// Expected ramps when every display takes the same offset on its own baseline.
Ramps Each(const Ramps& baselines, int offset) {
  Ramps shifted;
  for (const GammaRamp& baseline : baselines) shifted.push_back(Shift(baseline, offset));
  return shifted;
}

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
    for (FakeDisplay& other : d.s.others) other.ramp = ShiftedIdentityRamp(-90);

    // Level -3 shifts each baseline by -30; the Warm display keeps its per-channel differences.
    d.Press(-3);
    EXPECT_EQ(d.Carried(), Each(baselines, -30)) << c.name;
    EXPECT_EQ(d.Boxes(), Log{kBoxOk3}) << c.name;
    d.Press(-1);  // from the baselines again, not from the last result
    EXPECT_EQ(d.Carried(), Each(baselines, -10)) << c.name;

    d.s.log.clear();
    // Restore returns every display, not only the primary, to its start-up capture and resets
    // Slider1.
    d.form.Command2.Click();
    EXPECT_EQ(d.Carried(), baselines) << c.name;
    EXPECT_EQ(d.Boxes(), Log{"InfoBox(快速恢复光控和音控 | 恢复设置)"}) << c.name;
    EXPECT_EQ(d.form.Slider1.Value(), 0) << c.name;
  }
}

TEST(EveryDisplay, DisplaysThatRefuseAreReportedOnceAndTheSliderFollowsThePrimary) {
  const struct {
    const char* name;
    std::set<int> refusing;  // 0 the primary, 1 and 2 the others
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
    // Refusal is set after start-up, so the baselines are still captured; a refusing display keeps
    // its baseline.
    if (c.refusing.count(0)) d.s.displayAccepts = RefusesAll;
    for (int k : {1, 2}) {
      if (c.refusing.count(k)) d.s.others[static_cast<std::size_t>(k - 1)].accepts = RefusesAll;
    }
    d.Press(-3);
    for (int k = 0; k < 3; ++k) {
      const auto index = static_cast<std::size_t>(k);
      EXPECT_EQ(d.Carried()[index],
                c.refusing.count(k) ? baselines[index] : Shift(baselines[index], -30))
          << c.name << ", display " << k;
    }
    // However many displays refuse, a single box reports it. The slider reads the primary, which
    // carries level 0 when it was the one that refused.
    EXPECT_EQ(d.Boxes(), Log{kBoxRefused}) << c.name;
    EXPECT_EQ(d.form.Slider1.Value(), c.slider) << c.name;
  }
}

TEST(EveryDisplay, ExitPutsEveryBaselineBackAndLeavesADisplayNeverReadAlone) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
  // DISPLAY3 fails its start-up read, so it gets no baseline.
  d.s.others[1].getFails = true;
  d.Started();
  d.Press(-5);
  d.s.others[1].ramp =
      ShiftedIdentityRamp(-70);  // set by someone else; the program never knew its ramp
  d.s.log.clear();
  d.form.ExitProgram();
  // Exit loads the primary's identity and DISPLAY2's -20 but never loads DISPLAY3, which keeps the
  // -70 set elsewhere; only DISPLAY2's device context is deleted.
  EXPECT_EQ(d.Carried(),
            (Ramps{IdentityRamp(), ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-70)}));
  EXPECT_EQ(d.LoadsInto("dc:form"), 1u);  // the primary through the window, as always
  EXPECT_EQ(d.LoadsInto("dc:\\\\.\\DISPLAY2"), 1u);
  EXPECT_EQ(d.LoadsInto("dc:\\\\.\\DISPLAY3"), 0u);
  EXPECT_EQ(d.s.Calls("DeleteDC"), (Log{"DeleteDC(dc:\\\\.\\DISPLAY2)"}));
  EXPECT_TRUE(d.s.ended);
}

TEST(Reapply, WhatTheSystemResetIsLoadedAgainNowAndOnTheDelayedCheck) {
  const struct {
    const char* name;
    SystemEvent event;
  } cases[] = {
      {"resume", SystemEvent::Resumed},
      {"display change", SystemEvent::DisplaysChanged},
      {"unlock", SystemEvent::SessionUnlocked},
  };
  for (const auto& c : cases) {
    Desk d({ShiftedIdentityRamp(-20)});
    d.Started();
    d.Press(-3);
    const Ramps applied = d.Carried();
    // After ResetRamps, each event must load the level -3 ramps again at once and start the
    // recheck timer at 5000 ms.
    d.s.ResetRamps();
    d.s.log.clear();
    d.form.OnSystemEvent(c.event);
    EXPECT_EQ(d.Carried(), applied) << c.name;
    EXPECT_EQ(d.s.timers, (std::map<unsigned, int>{{kLightRecheckTimerId, 5000}})) << c.name;

    // Reset once more a few seconds later: the re-check loads it again, and is not repeated.
    d.s.ResetRamps();
    // LightRecheck reloads, removes its timer and stays silent, leaving Slider1 at -3.
    d.form.LightRecheck();
    EXPECT_EQ(d.Carried(), applied) << c.name;
    EXPECT_TRUE(d.s.timers.empty()) << c.name;
    EXPECT_TRUE(d.Boxes().empty()) << c.name;
    EXPECT_EQ(d.form.Slider1.Value(), -3) << c.name;
  }
}

TEST(Reapply, OnlyADisplayThatLostItsRampIsLoaded) {
  Desk d({ShiftedIdentityRamp(-20)});
  d.Started();
  d.Press(-3);
  // Only B is put back to its baseline; the primary still carries its -30.
  d.s.others[0].ramp = ShiftedIdentityRamp(-20);
  d.s.log.clear();
  d.form.OnSystemEvent(SystemEvent::SessionUnlocked);
  // The unlock loads only B, which goes to -50 (baseline -20 plus -30).
  EXPECT_EQ(d.s.Calls("SetDeviceGammaRamp"), (Log{"SetDeviceGammaRamp(dc:\\\\.\\DISPLAY2)"}));
  EXPECT_EQ(d.s.others[0].ramp, ShiftedIdentityRamp(-50));

  d.s.log.clear();
  // Every display already carries what was applied, so the recheck loads nothing.
  d.form.LightRecheck();
  EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty());
}

TEST(Reapply, NothingIsLoadedWhenNoLevelIsApplied) {
  const struct {
    const char* name;
    void (*before)(Desk&);
  } cases[] = {
      {"never applied", [](Desk&) {}},
      {"restored after OK",
       [](Desk& d) {
         d.Press(-3);
         d.form.Restore();
       }},
  };
  for (const auto& c : cases) {
    Desk d({ShiftedIdentityRamp(-20)});
    d.Started();
    // After Restore nothing counts as applied, the same as when OK was never pressed.
    c.before(d);
    // Another program's ramps.
    d.s.display = ShiftedIdentityRamp(-15);
    d.s.others[0].ramp = ShiftedIdentityRamp(-35);
    d.s.log.clear();
    // Neither the event nor the recheck loads anything, so the -15 and -35 set elsewhere stay.
    d.form.OnSystemEvent(SystemEvent::Resumed);
    d.form.LightRecheck();
    EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty()) << c.name;
    EXPECT_EQ(d.Carried(), (Ramps{ShiftedIdentityRamp(-15), ShiftedIdentityRamp(-35)})) << c.name;
  }
}

TEST(Reapply, ARefusedReloadMovesTheSliderToWhatThePrimaryCarriesWithoutAWord) {
  Desk d;
  d.Started();
  d.Press(-3);
  d.s.display =
      ShiftedIdentityRamp(-10);  // reset to another level, and the display takes nothing now
  d.s.displayAccepts = RefusesAll;
  d.s.log.clear();
  // The reload of -30 is refused. The form reads back -10, which is level -1, and moves Slider1
  // and WorkRamp there without the box a refused OK shows.
  d.form.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(d.s.display, ShiftedIdentityRamp(-10));
  EXPECT_EQ(d.form.Slider1.Value(), -1);
  EXPECT_EQ(d.form.WorkRamp, ShiftedIdentityRamp(-10));
  EXPECT_TRUE(d.Boxes().empty());
}

TEST(DisplayChanges, AnAddedDisplayIsCapturedAndGetsTheLevelAppliedAndALeavingOneIsKept) {
  Desk d;
  d.Started();
  d.Press(-3);
  // B appears only after OK. Its current -20 becomes its baseline and the applied level -3 is
  // added on top, giving -50.
  d.s.AddDisplay("B").ramp = ShiftedIdentityRamp(-20);
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  EXPECT_EQ(d.s.others[0].ramp, ShiftedIdentityRamp(-50));

  // Taken away, then attached again with the system's ramp: its own baseline and light come back.
  d.s.others[0].attached = false;
  d.s.log.clear();
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  // While B is detached, OK does not try to open its device context.
  d.form.Command1.Click();
  EXPECT_TRUE(d.s.Calls("CreateDisplayDC").empty());
  d.s.others[0].attached = true;
  d.s.others[0].ramp = IdentityRamp();
  // Reattached showing identity, B gets -50 again, because its kept baseline is -20, not the
  // identity it now shows.
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  EXPECT_EQ(d.s.others[0].ramp, ShiftedIdentityRamp(-50));

  // Restore gives B its kept -20.
  d.form.Restore();
  EXPECT_EQ(d.Carried(), (Ramps{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

TEST(DisplayChanges, AnAddedDisplayIsOnlyReadUntilALevelIsApplied) {
  Desk d;
  d.Started();
  d.s.AddDisplay("B").ramp = ShiftedIdentityRamp(-20);
  d.s.log.clear();
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  // Until a level is applied, a new display is only read. The log has no SetDeviceGammaRamp,
  // though StartTimer(2, 5000) still runs.
  EXPECT_EQ(d.s.log, (Log{"Displays()", "CreateDisplayDC(\\\\.\\DISPLAY2)",
                          "GetDeviceGammaRamp(dc:\\\\.\\DISPLAY2)", "DeleteDC(dc:\\\\.\\DISPLAY2)",
                          "StartTimer(2, 5000)"}));
  // The later -80 does not matter, because OK uses the -20 captured at the change and gives -50.
  d.s.others[0].ramp = ShiftedIdentityRamp(-80);
  d.Press(-3);
  EXPECT_EQ(d.Carried(), (Ramps{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)}));
}

// A display the system names by its device alone for a moment (its monitor not yet active) is
// still the same display: it keeps its baseline and what was applied.
TEST(DisplayChanges, ADisplayListedUnderAnotherIdentityOnTheSameDeviceIsTheSameDisplay) {
  Desk d({ShiftedIdentityRamp(-20)});
  d.Started();
  d.Press(-3);
  // B's identity becomes its device name, and the ramps are reset before the change is handled.
  d.s.others[0].identity = d.s.others[0].device;
  d.s.ResetRamps();
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  // B is matched by its device: it is reloaded to -50 and later restored to its original -20.
  EXPECT_EQ(d.Carried(), (Ramps{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-50)}));
  d.form.Restore();
  EXPECT_EQ(d.Carried(), (Ramps{IdentityRamp(), ShiftedIdentityRamp(-20)}));
}

TEST(DisplayChanges, ANewPrimaryBringsItsOwnBaseline) {
  Desk d({ShiftedIdentityRamp(-20)});
  d.Started();
  d.Press(-3);
  // The system makes B the primary: the desktop's device context now reaches B.
  std::swap(d.s.primaryIdentity, d.s.others[0].identity);
  std::swap(d.s.primaryDevice, d.s.others[0].device);
  std::swap(d.s.display, d.s.others[0].ramp);
  d.s.log.clear();
  d.form.OnSystemEvent(SystemEvent::DisplaysChanged);
  EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty());  // both still carry their light
  // SavedRamp now holds B's baseline, -20.
  EXPECT_EQ(d.form.SavedRamp, ShiftedIdentityRamp(-20));

  // Level -1 is applied on each display's own baseline: B's -20 gives -30, and the first primary's
  // identity gives -10.
  d.Press(-1);
  EXPECT_EQ(d.s.display, ShiftedIdentityRamp(-30));         // B
  EXPECT_EQ(d.s.others[0].ramp, ShiftedIdentityRamp(-10));  // the first primary
}

TEST(StartUp, AnUnreadableDisplayGetsNoRampUntilItCanBeRead) {
  Desk d;
  d.s.getFails = true;
  d.Started();
  // The primary was unreadable at Load, so no baseline was captured.
  EXPECT_FALSE(d.form.SavedRampCaptured);

  // OK loads nothing and reports the read failure, while the slider keeps -3.
  d.Press(-3);
  EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty());
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(无法读取显示器的亮度 | 光控设置)"});
  EXPECT_EQ(d.form.Slider1.Value(), -3);

  d.form.Slider2.SetValue(2);
  d.s.log.clear();
  // Restore still restores the sound: Slider2 goes to 5, the 26 messages go out, and both outcomes
  // share one box.
  d.form.Command2.Click();
  EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty());
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(无法读取显示器的亮度\n音控已恢复 | 恢复设置)"});
  EXPECT_EQ(d.form.Slider2.Value(), 5);
  EXPECT_EQ(d.s.Calls("SendMessage").size(), 26u);

  // Readable at last: the baseline is what the display carries then.
  d.s.getFails = false;
  d.s.display = ShiftedIdentityRamp(-10);
  // This OK first reads the baseline, -10, then applies -30 on it, giving -40.
  d.Press(-3);
  EXPECT_EQ(d.s.display, ShiftedIdentityRamp(-40));
  EXPECT_EQ(d.Boxes(), Log{kBoxOk3});
}

TEST(StartUp, AnotherDisplayUnreadableStillLetsTheOthersTakeTheLevel) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)});
  d.s.others[0].getFails = true;
  d.Started();
  // DISPLAY2 was not read at start-up, so it gets no load and keeps -20, while the primary and
  // DISPLAY3 take -30; the box names the read failure.
  d.Press(-3);
  EXPECT_EQ(d.Carried(),
            (Ramps{ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-70)}));
  EXPECT_EQ(d.LoadsInto("dc:\\\\.\\DISPLAY2"), 0u);
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(无法读取显示器的亮度 | 光控设置)"});
  EXPECT_EQ(d.form.Slider1.Value(), -3);

  d.s.others[1].accepts = RefusesAll;  // both problems at once: both said, in one box
  d.Press(-5);
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(无法读取显示器的亮度\n显示器未接受亮度调整 | 光控设置)"});
}

// Name of the second backup file, kept beside data, which holds every display other than the
// primary.
const std::string kOthersFile = "data-displays.txt";

TEST(DisplayBackup, ProtectWritesTheOtherDisplaysBesideDataAndFixLoadsThemBack) {
  Desk d({ShiftedIdentityRamp(-20), ShiftedIdentityRamp(-40)}, /*withBackup=*/false);
  d.Started();
  d.s.display = ShiftedIdentityRamp(-10);
  d.s.others[0].ramp = ShiftedIdentityRamp(-25);
  d.s.others[1].ramp = ShiftedIdentityRamp(-45);
  // Protect saves what each display carries now (-10, -25, -45), not the start-up baselines.
  d.form.Command5.Click();
  // "data" holds the primary's ramp alone, as every version wrote it.
  EXPECT_EQ(d.s.files[d.s.FileAt("data")], FormatRampBackup(ShiftedIdentityRamp(-10)));
  const std::string others = d.s.files[d.s.FileAt(kOthersFile)];
  // Names in that file are identities such as MONITOR\B, not device names, and each block begins
  // with its name line.
  EXPECT_EQ(others.substr(0, 20), "display MONITOR\\B\r\n0");
  EXPECT_EQ(ParseDisplayBackup(others).ramps,
            (DisplayRamps{{"MONITOR\\B", ShiftedIdentityRamp(-25)},
                          {"MONITOR\\C", ShiftedIdentityRamp(-45)}}));
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(请退出重启 | 数据保护中)"});

  // Some time later everything is dark; Fix brings each display its own backup.
  d.form.UpdateLightControlState();
  for (GammaRamp* ramp : {&d.s.display, &d.s.others[0].ramp, &d.s.others[1].ramp}) {
    *ramp = ShiftedIdentityRamp(-90);
  }
  d.form.Slider1.SetValue(4);
  d.s.log.clear();
  // Fix loads data into the primary and each named block into its display, then sets Slider1 to 0.
  d.form.Command3.Click();
  EXPECT_EQ(d.Carried(),
            (Ramps{ShiftedIdentityRamp(-10), ShiftedIdentityRamp(-25), ShiftedIdentityRamp(-45)}));
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(纠错完成\n有问题请查看帮助 | 启动纠错)"});
  EXPECT_EQ(d.form.Slider1.Value(), 0);

  // What Fix loaded counts as applied: a reset brings it back.
  d.s.ResetRamps();
  d.form.OnSystemEvent(SystemEvent::Resumed);
  EXPECT_EQ(d.Carried(),
            (Ramps{ShiftedIdentityRamp(-10), ShiftedIdentityRamp(-25), ShiftedIdentityRamp(-45)}));
}

TEST(DisplayBackup, WithOneDisplayOnlyDataIsWrittenAndRead) {
  Desk d({}, /*withBackup=*/false);
  d.Started();
  // A stale data-displays.txt is present. With no other display, Protect replaces only data and
  // Fix reads only data, so the stale file is never consulted.
  d.s.files[d.s.FileAt(kOthersFile)] = "left by an earlier run";
  d.form.Protect();
  EXPECT_EQ(d.s.Calls("ReplaceFile"), (Log{"ReplaceFile(" + d.s.FileAt("data") + ")"}));
  d.s.log.clear();
  d.form.Fix();
  EXPECT_EQ(d.s.Calls("ReadFile"), (Log{"ReadFile(" + d.s.FileAt("data") + ")"}));
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(纠错完成\n有问题请查看帮助 | 启动纠错)"});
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
      // Z names no present display and is skipped; B takes its -5 block.
      d.s.files[d.s.FileAt(kOthersFile)] = FormatDisplayBackup(
          {{"MONITOR\\Z", ShiftedIdentityRamp(-99)}, {"MONITOR\\B", ShiftedIdentityRamp(-5)}});
    }
    d.Press(-6);
    d.form.Fix();
    // C, which the file leaves out, goes back to its start-up baseline, as does every other
    // display when there is no file; the primary takes data's identity.
    EXPECT_EQ(d.Carried(), (Ramps{IdentityRamp(),
                                  c.othersFile ? ShiftedIdentityRamp(-5) : ShiftedIdentityRamp(-20),
                                  ShiftedIdentityRamp(-40)}))
        << c.name;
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
    d.s.files[d.s.FileAt(kOthersFile)] = c.content;
    d.s.log.clear();
    d.form.Command3.Click();
    // data itself is valid, yet a broken others file stops every load, and Slider1 stays -2.
    EXPECT_EQ(d.Boxes(), Log{"InfoBox(" + c.text + "\n显示器亮度未改变 | 启动纠错)"}) << c.text;
    EXPECT_TRUE(d.s.Calls("SetDeviceGammaRamp").empty()) << c.text;
    EXPECT_EQ(d.form.Slider1.Value(), -2) << c.text;
  }
}

TEST(DisplayBackup, ProtectThatCannotWriteTheOtherDisplaysSaysSo) {
  Desk d({ShiftedIdentityRamp(-20)}, /*withBackup=*/false);
  d.Started();
  d.s.notOrdinary.insert(d.s.FileAt(kOthersFile));  // a folder of that name
  d.form.Protect();
  // data is still written with the primary's identity ramp, and the box reports only the other
  // displays' backup as not saved.
  EXPECT_EQ(d.s.files[d.s.FileAt("data")], FormatRampBackup(IdentityRamp()));
  EXPECT_EQ(d.Boxes(), Log{"InfoBox(无法写入备份文件 data-displays.txt，其他显示器的备份未保存\n"
                           "请确认程序所在的文件夹可以写入 | 数据保护中)"});
}

}  // namespace
}  // namespace muan
