/*
 * Reads the start options from the command line, then decides whether this copy goes on: the first
 * copy claims its place, and a later one asks the running copy to show itself.
 */
#include "app/start_options.h"

namespace muan {

StartOptions ParseCommandLine(std::string_view commandLine) {
  StartOptions options;
  std::size_t at = 0;
  while (at < commandLine.size()) {
    const std::size_t start = commandLine.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = commandLine.find_first_of(" \t", start);
    const std::string_view word = commandLine.substr(start, end - start);
    if (word == "--tray") options.trayOnly = true;
    // A last word with no blank after it leaves end as npos, so at jumps to the size and the loop
    // stops.
    at = end == std::string_view::npos ? commandLine.size() : end;
  }
  return options;
}

bool ThisCopyRuns(InstanceService& instance, NoticeService& notices, const StartOptions& options) {
  if (instance.ClaimFirst()) return true;
  if (options.trayOnly) return false;
  if (instance.AskRunningCopyToShow() == InstanceService::Answer::NoAnswer) {
    notices.InfoBox({kRunningCopySilent, kProgramTitle});
  }
  return false;
}

}  // namespace muan
