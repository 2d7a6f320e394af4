#include <windows.h>

#include <string>

#include "commands.h"
#include "driver_error.h"
#include "target.h"
#include "text.h"

namespace muan_driver {

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kMenuClass[] = L"#32768";
// The static control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;

HWND WaitForProcessWindow(DWORD process, const wchar_t* className, double seconds) {
  const Deadline deadline(seconds);
  for (;;) {
    if (HWND found = FindProcessWindow(process, className)) return found;
    if (deadline.Passed()) return nullptr;
    Sleep(20);
  }
}

void WaitUntilGone(HWND window, const char* what) {
  const Deadline deadline(5.0);
  while (IsWindow(window) && IsWindowVisible(window)) {
    if (deadline.Passed()) throw DriverError(kExitFailed, std::string(what) + " did not close");
    Sleep(10);
  }
}

std::wstring Describe(HWND box) {
  return Escape(WindowText(box)) + L"|" + Escape(WindowText(GetDlgItem(box, kMessageTextId)));
}

}  // namespace

void MessageBoxCommand(const Args& args) {
  HWND main = RequireMainWindow();
  const double seconds = args.empty() ? 5.0 : ParseSeconds(args[0]);
  const bool keep = args.size() > 1 && args[1] == L"keep";
  if (args.size() > 1 && !keep) throw DriverError(kExitUsage, "msgbox [seconds] [keep]");
  HWND box = WaitForProcessWindow(ProcessOf(main), kDialogClass, seconds);
  if (box == nullptr) throw DriverError(kExitFailed, "no message box appeared");
  PrintLine(Describe(box));
  if (keep) return;
  HWND ok = GetDlgItem(box, IDOK);
  if (ok == nullptr) throw DriverError(kExitFailed, "the message box has no OK button");
  PostMessageW(ok, BM_CLICK, 0, 0);
  WaitUntilGone(box, "the message box");
  Settle(main);
}

void NoMessageBox(const Args& args) {
  HWND main = RequireMainWindow();
  const double seconds = args.empty() ? 1.0 : ParseSeconds(args[0]);
  HWND box = WaitForProcessWindow(ProcessOf(main), kDialogClass, seconds);
  if (box != nullptr) {
    throw DriverError(kExitFailed, "unexpected message box: " + ToUtf8(Describe(box)));
  }
}

void MenuCommand(const Args& args) {
  HWND main = RequireMainWindow();
  const std::wstring choice = args.at(0);
  // "last": Up from no selection reaches the last item (the exit, wherever the others stand).
  const bool last = choice == L"last";
  const int item = choice == L"none" || last ? 0 : ParseInt(choice, "the menu item");
  if (item < 0) throw DriverError(kExitUsage, "menu items count from 1");
  const double seconds = args.size() > 1 ? ParseSeconds(args[1]) : 5.0;
  HWND menu = WaitForProcessWindow(ProcessOf(main), kMenuClass, seconds);
  if (menu == nullptr) throw DriverError(kExitFailed, "no pop-up menu appeared");
  // The menu's own loop takes keys from the program's queue; item texts cannot be read from
  // outside, so items are chosen by place: Down moves to the next item, Enter chooses it.
  auto press = [menu](WPARAM key) {
    PostMessageW(menu, WM_KEYDOWN, key, 1);
    PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
  };
  if (last) {
    press(VK_UP);
    press(VK_RETURN);
  } else if (item == 0) {
    press(VK_ESCAPE);
  } else {
    for (int i = 0; i < item; ++i) press(VK_DOWN);
    press(VK_RETURN);
  }
  WaitUntilGone(menu, "the pop-up menu");
  if (IsWindow(main)) Settle(main);
}

}  // namespace muan_driver
