#include <windows.h>

#include <cwctype>
#include <string>

#include "commands.h"
#include "driver_error.h"
#include "target.h"
#include "text.h"

namespace muan_driver {

namespace {

constexpr wchar_t kMenuClass[] = L"#32768";

}  // namespace

// Chooses an item of the program's pop-up menu by its access key, as a person who presses the
// underlined letter: WM_CHAR of the letter posted to the menu window, whose own loop takes it.
// Item texts cannot be read from outside, so this is the way to name an item wherever it stands.
void MenuKey(const Args& args) {
  HWND main = RequireMainWindow();
  const std::wstring& key = args.at(0);
  if (key.size() != 1 || iswalnum(key[0]) == 0) {
    throw DriverError(kExitUsage, "the access key is one letter or digit");
  }
  const double seconds = args.size() > 1 ? ParseSeconds(args[1]) : 5.0;
  const DWORD process = ProcessOf(main);
  HWND menu = nullptr;
  const Deadline appeared(seconds);
  while ((menu = FindProcessWindow(process, kMenuClass)) == nullptr) {
    if (appeared.Passed()) throw DriverError(kExitFailed, "no pop-up menu appeared");
    Sleep(20);
  }
  PostMessageW(menu, WM_CHAR, static_cast<WPARAM>(towlower(key[0])), 1);
  const Deadline closed(5.0);
  while (IsWindow(menu) && IsWindowVisible(menu)) {
    if (closed.Passed()) {
      throw DriverError(kExitFailed,
                        "the pop-up menu did not close: no item has the access key " + ToUtf8(key));
    }
    Sleep(10);
  }
  if (IsWindow(main)) Settle(main);
}

}  // namespace muan_driver
