#pragma once

#include <string>

#include "light/display_set.h"
#include "light/ramp_backup_file.h"

namespace muan {

// What the light commands tell the user.

inline constexpr const char* kLightTitle = "光控设置";
inline constexpr const char* kRestoreTitle = "恢复设置";
inline constexpr const char* kProtectTitle = "数据保护中";
inline constexpr const char* kFixTitle = "启动纠错";

inline constexpr const char* kLevelSetPrefix = "光控设为:";
inline constexpr const char* kRestored = "快速恢复光控和音控";
inline constexpr const char* kSoundRestored = "音控已恢复";
inline constexpr const char* kRestartAfterProtect = "请退出重启";
inline constexpr const char* kFixed = "纠错完成\n有问题请查看帮助";

inline constexpr const char* kDisplayUnreadable = "无法读取显示器的亮度";
inline constexpr const char* kDisplayRefused = "显示器未接受亮度调整";
inline constexpr const char* kProtectUnreadable = "无法读取显示器的亮度，备份未保存";
inline constexpr const char* kProtectNotOrdinary =
    "程序目录中的 data 是文件夹、隐藏文件或系统文件，备份未保存\n请将它移走或改名后再试";
inline constexpr const char* kProtectPrimaryFailed =
    "无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入";
inline constexpr const char* kProtectOthersFailed =
    "无法写入备份文件 data-displays.txt，其他显示器的备份未保存\n请确认程序所在的文件夹可以写入";
inline constexpr const char* kBackupMissing = "找不到或无法读取备份文件 data";
inline constexpr const char* kDisplayUnchanged = "显示器亮度未改变";

// The problems a command met on the displays, one a line, and the likely reason a display
// refused (`reason`, empty when none is known); empty when there were none.
std::string DescribeLightProblems(const LightResult& result, const std::string& reason = {});

// What is wrong with a backup file that cannot be loaded: `line` is 1-based, `values` the
// values found when there are too few.
std::string DescribeBackupProblem(const std::string& name, BackupProblem problem, int line,
                                  int values);

}  // namespace muan
