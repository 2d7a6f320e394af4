#include <optional>
#include <string>

#include "core/form1.h"
#include "light/display_backup_file.h"
#include "light/light_level.h"
#include "light/light_targets.h"
#include "light/ramp_backup_file.h"
#include "light/ramp_loading.h"
#include "platform/scoped_dc.h"

namespace muan {

namespace {

constexpr const char* kBackupName = "data";

// What the user is told about a backup file that cannot be loaded.
template <typename Reading>
std::string DescribeBackupProblem(const std::string& name, const Reading& reading) {
  const std::string file = "备份文件 " + name + " ";
  switch (reading.problem) {
    case BackupProblem::TooShort:
      return file + (reading.line > 0 ? "第 " + std::to_string(reading.line) + " 行的显示器" : "") +
             "不完整：只有 " + std::to_string(reading.values) + " 个数值，应有 " +
             std::to_string(kBackupLines) + " 个";
    case BackupProblem::NotANumber:
      return file + "第 " + std::to_string(reading.line) + " 行不是整数";
    case BackupProblem::OutOfRange:
      return file + "第 " + std::to_string(reading.line) + " 行的数值超出 -32768 到 32767";
    case BackupProblem::ExtraContent:
      return file + "第 " + std::to_string(reading.line) + " 行起多出了内容，应只有 " +
             std::to_string(kBackupLines) + " 行";
    case BackupProblem::NotADisplay:
      return file + "第 " + std::to_string(reading.line) + " 行应写明是哪个显示器";
    case BackupProblem::None:
      break;
  }
  return {};
}

}  // namespace

// Present means an ordinary file named "data": a directory or a hidden file does not count.
void Form1::UpdateLightControlState() {
  const bool present = services.IsOrdinaryFile(ProgramFile(services, kBackupName));
  Slider1.SetEnabled(present);
  Command1.SetEnabled(present);
  Command3.SetEnabled(present);
  Command5.SetEnabled(!present);
}

void Form1::OK() {
  const int level = Slider1.Value();
  const std::int16_t offset = OffsetForLevel(level);
  const LightResult result = SG(offset, offset, offset);
  displays.appliedOffset = offset;
  if (result.primary == LoadOutcome::Refused) ShowLevelCarried(*this, level);
  services.InfoBox(result.AllAccepted() ? "光控设为:" + std::to_string(level) : result.Problems(),
                   "光控设置");
}

// Restore gives every display its baseline and stops re-applying: what the user applied before
// is no longer wanted after the system resets a display.
void Form1::Restore() {
  const LightResult result = SG(0, 0, 0);
  displays.appliedOffset.reset();
  displays.primaryApplied.reset();
  for (OtherDisplay& other : displays.others) other.light.applied.reset();
  if (result.primary == LoadOutcome::Accepted) {
    Slider1.SetValue(0);
  } else if (result.primary == LoadOutcome::Refused) {
    ShowLevelCarried(*this, 0);
  }
  Slider2.SetValue(5);
  sm();
  services.InfoBox(result.AllAccepted() ? "快速恢复光控和音控" : result.Problems() + "\n音控已恢复",
                   "恢复设置");
}

// The availability is settled before the file is written, so the first Protect of a run leaves
// the commands as they were and asks for a restart. A failed write leaves the old file whole
// (ReplaceFile swaps in one step), so the availability still matches what is on disk; the new
// baseline is kept all the same, since the display does carry it. "data" holds the primary's
// ramp alone, as it always did; the other displays' go beside it, and only when there are any.
// A directory, hidden or system file named "data" is not a backup (the commands treat it as
// absent) and is not the program's to replace.
void Form1::Protect() {
  std::optional<GammaRamp> captured;
  {
    ScopedDC dc(services, services.GetDesktopWindow());
    captured = ReadDisplayRamp(services, dc.get());
  }
  if (!captured) {
    services.InfoBox("无法读取显示器的亮度，备份未保存", "数据保护中");
    return;
  }
  SavedRamp = *captured;
  SavedRampCaptured = true;
  DisplayRamps others;
  for (OtherDisplay& other : displays.others) {
    if (!other.attached) continue;
    {
      ScopedDisplayDC dc(services, other.display.device);
      if (std::optional<GammaRamp> ramp = ReadDisplayRamp(services, dc.get())) {
        other.light.baseline = *ramp;
        other.light.captured = true;
      }
    }
    if (other.light.captured) others.emplace_back(other.display.identity, other.light.baseline);
  }
  UpdateLightControlState();
  const std::string path = ProgramFile(services, kBackupName);
  if (services.Exists(path) && !services.IsOrdinaryFile(path)) {
    services.InfoBox(
        "程序目录中的 data 是文件夹、隐藏文件或系统文件，备份未保存\n请将它移走或改名后再试",
        "数据保护中");
    return;
  }
  if (!services.ReplaceFile(path, FormatRampBackup(SavedRamp))) {
    services.InfoBox("无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入",
                     "数据保护中");
    return;
  }
  if (!others.empty() && !services.ReplaceFile(ProgramFile(services, kDisplayBackupName),
                                               FormatDisplayBackup(others))) {
    services.InfoBox(std::string("无法写入备份文件 ") + kDisplayBackupName +
                         "，其他显示器的备份未保存\n请确认程序所在的文件夹可以写入",
                     "数据保护中");
    return;
  }
  services.InfoBox("请退出重启", "数据保护中");
}

// The display is loaded only from a complete, valid file; anything less is reported and changes
// nothing. With other displays attached, each gets its ramp from the other displays' backup when
// that names it, and its own baseline otherwise (the light slider goes to 0 for all of them).
// SavedRamp is left alone: OK, Restore and exit still work from the baselines.
void Form1::Fix() {
  const std::optional<std::string> text = services.ReadFile(ProgramFile(services, kBackupName));
  if (!text) {
    services.InfoBox("找不到或无法读取备份文件 data\n显示器亮度未改变", "启动纠错");
    return;
  }
  const BackupReading reading = ParseRampBackup(*text);
  if (reading.problem != BackupProblem::None) {
    services.InfoBox(DescribeBackupProblem(kBackupName, reading) + "\n显示器亮度未改变",
                     "启动纠错");
    return;
  }
  DisplayRamps othersBackup;
  if (displays.AnyAttachedOther()) {
    if (const std::optional<std::string> others =
            services.ReadFile(ProgramFile(services, kDisplayBackupName))) {
      DisplayBackupReading othersReading = ParseDisplayBackup(*others);
      if (othersReading.problem != BackupProblem::None) {
        services.InfoBox(
            DescribeBackupProblem(kDisplayBackupName, othersReading) + "\n显示器亮度未改变",
            "启动纠错");
        return;
      }
      othersBackup = std::move(othersReading.ramps);
    }
  }

  LightResult result;
  for (const LightTarget& target : LightTargets(*this)) {
    TargetDC dc(services, target);
    std::optional<GammaRamp> wanted;
    if (target.IsPrimary()) {
      wanted = reading.ramp;
    } else {
      for (const auto& [identity, ramp] : othersBackup) {
        if (identity == target.other->identity) wanted = ramp;
      }
      if (!wanted && EnsureBaseline(*this, target, dc.get())) wanted = *target.baseline;
    }
    if (!wanted) {
      result.Add(false, LoadOutcome::Unreadable);
      continue;
    }
    const RampLoad load = LoadRampChecked(services, dc.get(), *wanted);
    if (load.accepted) *target.applied = *wanted;
    if (target.IsPrimary()) {
      if (load.accepted) {
        WorkRamp = *wanted;
      } else if (load.carried) {
        WorkRamp = *load.carried;
      }
    }
    result.Add(target.IsPrimary(), load.accepted ? LoadOutcome::Accepted : LoadOutcome::Refused);
  }
  displays.appliedOffset = 0;
  if (result.primary == LoadOutcome::Accepted) {
    Slider1.SetValue(0);
  } else {
    ShowLevelCarried(*this, Slider1.Value());
  }
  services.InfoBox(result.AllAccepted() ? "纠错完成\n有问题请查看帮助" : result.Problems(),
                   "启动纠错");
}

}  // namespace muan
