#include "platform/win32/message_loop.h"

namespace muan::win32 {

namespace {

// A window takes only the keys of its own and of its controls.
bool TakenByAWindow(std::initializer_list<FormHost*> windows, MSG& message) {
  for (FormHost* window : windows) {
    if (window->TranslateKeys(message)) return true;
  }
  for (FormHost* window : windows) {
    const HWND own = window->Window();
    if (own != nullptr && ::IsDialogMessageW(own, &message)) return true;
  }
  return false;
}

}  // namespace

int RunMessageLoop(std::initializer_list<FormHost*> windows) {
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TakenByAWindow(windows, message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace muan::win32
