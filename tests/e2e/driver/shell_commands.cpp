#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "commands.h"
#include "driver_error.h"
#include "target.h"
#include "text.h"

namespace muan_driver {

namespace {

constexpr wchar_t kMenuClass[] = L"#32768";

// The tray icon of `owner` with the program's identifier (0), and nothing else to change: a
// NIM_MODIFY with no flags touches none of the icon's fields, and succeeds only when the shell
// holds such an icon.
NOTIFYICONDATAW IconOf(HWND owner) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = 0;
  data.uFlags = 0;
  return data;
}

}  // namespace

void ShowFocus(const Args& args) {
  HWND window = RequireWindow(args);
  // Keys typed just before are handled first.
  Settle(window);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) == 0) {
    throw DriverError(kExitFailed, "the program's thread cannot be asked for its focus");
  }
  if (info.hwndFocus == nullptr) {
    PrintLine(L"none");
    return;
  }
  if (info.hwndFocus == window) {
    PrintLine(L"Form1");
    return;
  }
  // A control's own child (a combo box's edit field) counts as the control.
  for (HWND at = info.hwndFocus; at != nullptr && at != window; at = GetParent(at)) {
    if (IsControlWindow(at, window)) {
      PrintLine(FromUtf8(ControlNameOf(at)));
      return;
    }
  }
  PrintLine(L"other:" + ClassOf(info.hwndFocus));
}

void RemoveTrayIcon(const Args&) {
  NOTIFYICONDATAW data = IconOf(RequireMainWindow());
  if (Shell_NotifyIconW(NIM_DELETE, &data) == 0) {
    throw DriverError(kExitFailed, "the shell holds no icon of the program to remove");
  }
}

// With SECONDS, waits that long at most for the icon to be there: the program adds it once its
// window has been shown and drawn.
void ShowTrayIcon(const Args& args) {
  NOTIFYICONDATAW data = IconOf(RequireMainWindow());
  const Deadline deadline(args.empty() ? 0.0 : ParseSeconds(args[0]));
  bool there = Shell_NotifyIconW(NIM_MODIFY, &data) != 0;
  while (!there && !deadline.Passed()) {
    Sleep(50);
    there = Shell_NotifyIconW(NIM_MODIFY, &data) != 0;
  }
  PrintLine(there ? L"1" : L"0");
}

void ShowMenuOpen(const Args&) {
  HWND main = RequireMainWindow();
  PrintLine(FindProcessWindow(ProcessOf(main), kMenuClass) != nullptr ? L"1" : L"0");
}

}  // namespace muan_driver
