// muan_driver.exe: drives the program from outside, as a person or a UI-automation tool would.
// Run under Wine next to the program; see tests/e2e/README.md for the commands.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "driver_error.h"
#include "text.h"

namespace muan_driver {
namespace {

// One row of the dispatch table; minArgs and maxArgs count only the arguments after the command
// name.
struct Command {
  std::wstring_view name;
  size_t minArgs;
  size_t maxArgs;
  const char* usage;
  void (*run)(const Args&);
};

// Run searches this table in order and takes the first exact match.
constexpr Command kCommands[] = {
    {L"wait-window", 0, 1, "wait-window [seconds]", WaitWindow},
    {L"window", 0, 0, "window", ShowWindowState},
    {L"control", 1, 1, "control NAME", ShowControl},
    {L"controls", 0, 0, "controls", ShowControls},
    {L"children", 1, 1, "children NAME", ShowChildren},
    {L"click", 1, 1, "click NAME", Click},
    {L"hover", 1, 1, "hover NAME", Hover},
    {L"type", 2, 2, "type NAME TEXT", Type},
    {L"overwrite", 2, 2, "overwrite NAME TEXT", Overwrite},
    {L"set-slider", 2, 2, "set-slider NAME VALUE", SetSlider},
    {L"msgbox", 0, 2, "msgbox [seconds] [keep|yes|no]", MessageBoxCommand},
    {L"no-msgbox", 0, 1, "no-msgbox [seconds]", NoMessageBox},
    {L"menu", 1, 2, "menu ITEM|KEY|last|none [seconds]", MenuCommand},
    {L"tick", 0, 1, "tick [count]", Tick},
    {L"mouse-move", 1, 2, "mouse-move X [Y]", MouseMove},
    {L"tray", 1, 1, "tray MOUSE-MESSAGE", TrayEvent},
    {L"post", 1, 3, "post MESSAGE [WPARAM] [LPARAM]", PostCommand},
    {L"send", 1, 3, "send MESSAGE [WPARAM] [LPARAM]", SendCommand},
    {L"close", 0, 0, "close", Close},
    {L"terminate", 0, 0, "terminate", Terminate},
    {L"pid", 0, 0, "pid", ShowProcess},
    {L"gamma", 0, 0, "gamma", ShowGamma},
    {L"gamma-identity", 0, 0, "gamma-identity", SetGammaIdentity},
    {L"gamma-set", 0, 0, "gamma-set < WORDS", SetGamma},
    {L"syscolor", 1, 1, "syscolor INDEX", ShowSysColor},
    {L"set-syscolor", 2, 2, "set-syscolor INDEX COLORREF", SetSysColor},
    {L"tick-count", 0, 0, "tick-count", ShowTickCount},
    {L"focus", 0, 0, "focus", ShowFocus},
    {L"tray-remove", 0, 0, "tray-remove", RemoveTrayIcon},
    {L"tray-icon", 0, 1, "tray-icon [seconds]", ShowTrayIcon},
    {L"menu-open", 0, 0, "menu-open", ShowMenuOpen},
    {L"cover", 0, 1, "cover [seconds]", Cover},
    {L"uncover", 0, 0, "uncover", Uncover},
    {L"foreground", 0, 0, "foreground", ShowForeground},
    {L"hold", 1, 2, "hold PATH [seconds]", Hold},
    {L"hide", 1, 1, "hide PATH", Hide},
    {L"attributes", 1, 1, "attributes PATH", ShowAttributes},
};

void PrintUsage() {
  PrintError(L"usage: muan_driver [--window main|settings] COMMAND [ARGUMENTS]; commands:");
  for (const Command& command : kCommands) PrintError(L"  " + FromUtf8(command.usage));
}

// `--window settings` before the command: the command is for the 更多设置 window.
ProgramWindow ParseWindow(std::wstring_view name) {
  if (name == L"main") return ProgramWindow::Main;
  if (name == L"settings") return ProgramWindow::Settings;
  throw DriverError(kExitUsage, "--window main|settings");
}

// An optional "--window NAME" comes first. For "muan_driver --window settings click X", first is
// 3, the name is "click", args is ["X"] and the window is Settings.
int Run(int argc, wchar_t** argv) {
  int first = 1;
  ProgramWindow window = ProgramWindow::Main;
  // argc > 2 ensures argv[2] exists; "--window" given alone is taken as a command name and
  // reported as unknown.
  if (argc > 2 && std::wstring_view(argv[1]) == L"--window") {
    window = ParseWindow(argv[2]);
    first = 3;
  }
  // No command after the options: the usage list, exit code 2.
  if (argc <= first) {
    PrintUsage();
    return kExitUsage;
  }
  const std::wstring_view name = argv[first];
  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    // Args carries the words after the name together with the chosen window.
    const Args args{std::vector<std::wstring>(argv + first + 1, argv + argc), window};
    // Checked before the command runs, so a command may index its required arguments. "type NAME"
    // gives 1 < 2: its usage line and exit code 2.
    if (args.size() < command.minArgs || args.size() > command.maxArgs) {
      PrintError(L"usage: muan_driver " + FromUtf8(command.usage));
      return kExitUsage;
    }
    // A command reports failure only by throwing; returning means success.
    command.run(args);
    return kExitOk;
  }
  PrintError(L"unknown command " + std::wstring(name));
  PrintUsage();
  return kExitUsage;
}

}  // namespace
}  // namespace muan_driver

// A DriverError ends with its own exit code, any other std::exception with 1, both after a message
// on stderr.
int wmain(int argc, wchar_t** argv) {
  try {
    return muan_driver::Run(argc, argv);
  } catch (const muan_driver::DriverError& error) {
    muan_driver::PrintError(L"muan_driver: " + muan_driver::FromUtf8(error.what()));
    return error.Code();
  } catch (const std::exception& error) {
    muan_driver::PrintError(L"muan_driver: " + muan_driver::FromUtf8(error.what()));
    return muan_driver::kExitFailed;
  }
}
