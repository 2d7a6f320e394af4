#include <windows.h>

#include <cwctype>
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

// The box's button that `answer` names: OK, or Yes or No for a question; nothing for "keep".
int ButtonFor(const std::wstring& answer) {
  if (answer == L"ok") return IDOK;
  if (answer == L"yes") return IDYES;
  if (answer == L"no") return IDNO;
  if (answer == L"keep") return 0;
  throw DriverError(kExitUsage, "msgbox [seconds] [keep|yes|no]");
}

void MessageBoxCommand(const Args& args) {
  HWND window = RequireWindow(args);
  const double seconds = args.empty() ? 5.0 : ParseSeconds(args[0]);
  const int button = ButtonFor(args.size() > 1 ? args[1] : L"ok");
  HWND box = WaitForProcessWindow(ProcessOf(window), kDialogClass, seconds);
  if (box == nullptr) throw DriverError(kExitFailed, "no message box appeared");
  PrintLine(Describe(box));
  if (button == 0) return;
  HWND pressed = GetDlgItem(box, button);
  if (pressed == nullptr) {
    throw DriverError(kExitFailed, "the message box has no button " + std::to_string(button));
  }
  PostMessageW(pressed, BM_CLICK, 0, 0);
  WaitUntilGone(box, "the message box");
  Settle(window);
}

void NoMessageBox(const Args& args) {
  HWND window = RequireWindow(args);
  const double seconds = args.empty() ? 1.0 : ParseSeconds(args[0]);
  HWND box = WaitForProcessWindow(ProcessOf(window), kDialogClass, seconds);
  if (box != nullptr) {
    throw DriverError(kExitFailed, "unexpected message box: " + ToUtf8(Describe(box)));
  }
}

// An item's access key: one letter or digit, the one after "&" in its caption.
bool IsAccessKey(const std::wstring& choice) {
  return choice.size() == 1 && IsCharAlphaW(choice[0]) != FALSE;
}

void MenuCommand(const Args& args) {
  HWND window = RequireWindow(args);
  const std::wstring choice = args.at(0);
  // "last": Up from no selection reaches the last item (the exit, wherever the others stand).
  const bool last = choice == L"last";
  const bool key = IsAccessKey(choice);
  const int item = choice == L"none" || last || key ? 0 : ParseInt(choice, "the menu item");
  if (item < 0) throw DriverError(kExitUsage, "menu items count from 1");
  const double seconds = args.size() > 1 ? ParseSeconds(args[1]) : 5.0;
  HWND menu = WaitForProcessWindow(ProcessOf(window), kMenuClass, seconds);
  if (menu == nullptr) throw DriverError(kExitFailed, "no pop-up menu appeared");
  // The menu's own loop takes keys from the program's queue; item texts cannot be read from
  // outside, so items are chosen as a person does with the keyboard: by their access key, or by
  // place (Down moves to the next item, Enter chooses it).
  auto press = [menu](WPARAM pressed) {
    PostMessageW(menu, WM_KEYDOWN, pressed, 1);
    PostMessageW(menu, WM_KEYUP, pressed, 0xC0000001);
  };
  if (key) {
    PostMessageW(menu, WM_CHAR, static_cast<WPARAM>(towupper(choice[0])), 1);
  } else if (last) {
    press(VK_UP);
    press(VK_RETURN);
  } else if (item == 0) {
    press(VK_ESCAPE);
  } else {
    for (int i = 0; i < item; ++i) press(VK_DOWN);
    press(VK_RETURN);
  }
  WaitUntilGone(menu, "the pop-up menu");
  if (IsWindow(window)) Settle(window);
}

}  // namespace muan_driver
