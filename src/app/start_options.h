#pragma once

#include <string_view>

#include "services/instance.h"
#include "services/notices.h"

namespace muan {

// How the program was started.
struct StartOptions {
  // --tray: everything as usual but the window, which stays hidden; the icon is there (a start
  // with Windows).
  bool trayOnly = false;
};

// The command line's options: "--tray" among its words; any other text is ignored.
StartOptions ParseCommandLine(std::string_view commandLine);

// Whether this copy runs. A second copy leaves the running one alone: it asks it to show its
// window (or, started in the tray, does nothing visible) and ends without touching the displays,
// the files or the tray; when the running copy does not answer, it says so before it ends.
bool ThisCopyRuns(InstanceService& instance, NoticeService& notices, const StartOptions& options);

// What the user is told when the running copy does not answer.
inline constexpr const char* kRunningCopySilent =
    "眸安已在运行，但没有应答。\n请稍后再试；若仍无应答，可在任务管理器中结束 muan.exe "
    "后重新启动。";
inline constexpr const char* kProgramTitle = "眸安";

}  // namespace muan
