#pragma once

#include "platform/win32/windows_api.h"
#include "services/presence.h"

namespace muan::win32 {

// What the shell says of the user (SHQueryUserNotificationState), the window in front, and the
// last input.
class Win32Presence final : public PresenceService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  QuietReason Quiet() override;
  std::int64_t IdleMilliseconds() override;

 private:
  HWND window_ = nullptr;
};

// Whether `window`, the one in front, covers its whole monitor and is a program's: the desktop
// and the shell's own windows do not count, nor do the program's own.
bool CoversItsMonitor(HWND window, HWND own);

}  // namespace muan::win32
