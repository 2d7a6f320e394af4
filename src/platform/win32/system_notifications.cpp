#include "platform/win32/system_notifications.h"

#include <wtsapi32.h>

namespace muan::win32 {

// On resume the system always sends PBT_APMRESUMEAUTOMATIC, then PBT_APMRESUMESUSPEND when the
// user is there; either may find the ramp reset, so both count. A session counts again once it is
// unlocked or connected to a screen, here or remotely; locking it is the start of a break.
std::optional<SystemEvent> SystemEventOf(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_POWERBROADCAST:
      if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) {
        return SystemEvent::Resumed;
      }
      return std::nullopt;
    case WM_DISPLAYCHANGE:
      return SystemEvent::DisplaysChanged;
    case WM_WTSSESSION_CHANGE:
      if (wParam == WTS_SESSION_UNLOCK || wParam == WTS_CONSOLE_CONNECT ||
          wParam == WTS_REMOTE_CONNECT) {
        return SystemEvent::SessionUnlocked;
      }
      if (wParam == WTS_SESSION_LOCK) return SystemEvent::SessionLocked;
      return std::nullopt;
    case WM_TIMECHANGE:
      return SystemEvent::TimeChanged;
    default:
      return std::nullopt;
  }
}

bool SessionNotifications::Start(HWND window) {
  if (Started()) return true;
  if (::WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION)) window_ = window;
  return Started();
}

void SessionNotifications::Stop() {
  if (!Started()) return;
  ::WTSUnRegisterSessionNotification(window_);
  window_ = nullptr;
}

}  // namespace muan::win32
