#include <optional>
#include <string>

#include "core/form1.h"
#include "light/light_level.h"
#include "light/ramp_backup_file.h"
#include "light/ramp_loading.h"
#include "platform/scoped_dc.h"

namespace muan {

namespace {

constexpr const char* kBackupName = "data";
constexpr const char* kNotAccepted = "显示器未接受亮度调整";

// After a load the display did not take, the slider shows the level the display is found to
// carry (WorkRamp holds what was read back); when it carries none, the slider stays as it is.
void ShowLevelCarried(Form1& form, int preferred) {
  if (std::optional<int> level = LevelCarried(form.SavedRamp, form.WorkRamp, preferred)) {
    form.Slider1.SetValue(*level);
  }
}

std::string DescribeBackupProblem(const BackupReading& reading) {
  const std::string file = "备份文件 data ";
  switch (reading.problem) {
    case BackupProblem::TooShort:
      return file + "不完整：只有 " + std::to_string(reading.values) + " 个数值，应有 " +
             std::to_string(kBackupLines) + " 个";
    case BackupProblem::NotANumber:
      return file + "第 " + std::to_string(reading.line) + " 行不是整数";
    case BackupProblem::OutOfRange:
      return file + "第 " + std::to_string(reading.line) + " 行的数值超出 -32768 到 32767";
    case BackupProblem::ExtraContent:
      return file + "第 " + std::to_string(reading.line) + " 行起多出了内容，应只有 " +
             std::to_string(kBackupLines) + " 行";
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
  if (SG(offset, offset, offset)) {
    services.InfoBox("光控设为:" + std::to_string(level), "光控设置");
  } else {
    ShowLevelCarried(*this, level);
    services.InfoBox(kNotAccepted, "光控设置");
  }
}

void Form1::Restore() {
  const bool accepted = SG(0, 0, 0);
  if (accepted) {
    Slider1.SetValue(0);
  } else {
    ShowLevelCarried(*this, 0);
  }
  Slider2.SetValue(5);
  sm();
  services.InfoBox(accepted ? "快速恢复光控和音控" : std::string(kNotAccepted) + "\n音控已恢复",
                   "恢复设置");
}

// The availability is settled before the file is written, so the first Protect of a run leaves
// the commands as they were and asks for a restart. A failed write leaves the old file whole
// (ReplaceFile swaps in one step), so the availability still matches what is on disk; the new
// baseline is kept all the same, since the display does carry it.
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
  UpdateLightControlState();
  if (services.ReplaceFile(ProgramFile(services, kBackupName), FormatRampBackup(SavedRamp))) {
    services.InfoBox("请退出重启", "数据保护中");
  } else {
    services.InfoBox("无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入",
                     "数据保护中");
  }
}

// The display is loaded only from a complete, valid file; anything less is reported and changes
// nothing. SavedRamp is left alone: OK, Restore and exit still work from the baseline.
void Form1::Fix() {
  const std::optional<std::string> text = services.ReadFile(ProgramFile(services, kBackupName));
  if (!text) {
    services.InfoBox("找不到或无法读取备份文件 data\n显示器亮度未改变", "启动纠错");
    return;
  }
  const BackupReading reading = ParseRampBackup(*text);
  if (reading.problem != BackupProblem::None) {
    services.InfoBox(DescribeBackupProblem(reading) + "\n显示器亮度未改变", "启动纠错");
    return;
  }
  RampLoad load;
  {
    ScopedDC dc(services, services.GetDesktopWindow());
    load = LoadRampChecked(services, dc.get(), reading.ramp);
  }
  if (load.accepted) {
    WorkRamp = reading.ramp;
    Slider1.SetValue(0);
    services.InfoBox("纠错完成\n有问题请查看帮助", "启动纠错");
    return;
  }
  if (load.carried) WorkRamp = *load.carried;
  ShowLevelCarried(*this, Slider1.Value());
  services.InfoBox(kNotAccepted, "启动纠错");
}

}  // namespace muan
