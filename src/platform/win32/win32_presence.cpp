#include "platform/win32/win32_presence.h"

#include <cwchar>

namespace muan::win32 {

namespace {

// The desktop's own windows: what is "in front" when no program is.
bool IsDesktop(HWND window) {
  if (window == ::GetDesktopWindow() || window == ::GetShellWindow()) return true;
  wchar_t name[32] = {};
  ::GetClassNameW(window, name, 32);
  return std::wcscmp(name, L"#32769") == 0 || std::wcscmp(name, L"Progman") == 0 ||
         std::wcscmp(name, L"WorkerW") == 0 || std::wcscmp(name, L"Shell_TrayWnd") == 0;
}

}  // namespace

bool CoversItsMonitor(HWND window, HWND own) {
  if (window == nullptr || IsDesktop(window)) return false;
  if (own != nullptr && (window == own || ::GetAncestor(window, GA_ROOTOWNER) == own)) {
    return false;
  }
  if (!::IsWindowVisible(window) || ::IsIconic(window)) return false;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONULL), &monitor)) {
    return false;
  }
  RECT area{};
  if (!::GetWindowRect(window, &area)) return false;
  const RECT& screen = monitor.rcMonitor;
  return area.left <= screen.left && area.top <= screen.top && area.right >= screen.right &&
         area.bottom >= screen.bottom;
}

QuietReason Win32Presence::Quiet() {
  QUERY_USER_NOTIFICATION_STATE state{};
  if (SUCCEEDED(::SHQueryUserNotificationState(&state))) {
    switch (state) {
      case QUNS_BUSY:
        return QuietReason::Busy;
      case QUNS_RUNNING_D3D_FULL_SCREEN:
        return QuietReason::FullScreenGame;
      case QUNS_PRESENTATION_MODE:
        return QuietReason::Presentation;
      case QUNS_QUIET_TIME:
        return QuietReason::QuietTime;
      default:
        break;
    }
  }
  // The shell does not always know (a full-screen video in a browser, Wine): the window in front
  // tells.
  if (CoversItsMonitor(::GetForegroundWindow(), window_)) return QuietReason::FullScreenWindow;
  return QuietReason::None;
}

// The tick count and the last input's both wrap after 49.7 days; their difference does not.
std::int64_t Win32Presence::IdleMilliseconds() {
  LASTINPUTINFO input{};
  input.cbSize = sizeof input;
  if (!::GetLastInputInfo(&input)) return 0;
  return static_cast<std::int64_t>(static_cast<DWORD>(::GetTickCount() - input.dwTime));
}

}  // namespace muan::win32
