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

// Another program in full screen, as a game or a presentation shows itself: a borderless topmost
// window over the whole primary screen. Found again by its class.
constexpr wchar_t kCoverClass[] = L"muan_driver_cover";
constexpr UINT_PTR kEndTimer = 1;

LRESULT CALLBACK CoverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kEndTimer) DestroyWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// What the shell says of the user's state (SHQueryUserNotificationState); 0 when it cannot say.
int NotificationState() {
  QUERY_USER_NOTIFICATION_STATE state{};
  return SUCCEEDED(SHQueryUserNotificationState(&state)) ? static_cast<int>(state) : 0;
}

std::wstring RectText(const RECT& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," +
         std::to_wstring(rect.right) + L"," + std::to_wstring(rect.bottom);
}

}  // namespace

// Shows the cover and keeps it until `uncover` closes it or SECONDS pass. Prints, once it is the
// foreground window (or after 5 s at most), `foreground=` (1 when GetForegroundWindow is the
// cover), `rect=` (its window rect) and `notification-state=` (what the shell answers while it
// is in front), then `covered`.
void Cover(const Args& args) {
  const double seconds = args.empty() ? 60.0 : ParseSeconds(args[0]);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &CoverProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kCoverClass;
  RegisterClassExW(&windowClass);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  const HWND cover = CreateWindowExW(
      WS_EX_TOPMOST, kCoverClass, L"muan_driver cover", WS_POPUP, screen.left, screen.top,
      screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr, instance, nullptr);
  if (cover == nullptr) throw DriverError(kExitFailed, "the cover window could not be made");
  ShowWindow(cover, SW_SHOW);
  UpdateWindow(cover);
  SetForegroundWindow(cover);
  SetTimer(cover, kEndTimer, static_cast<UINT>(seconds * 1000), nullptr);

  // The window manager makes it the foreground window a moment later.
  const Deadline deadline(5.0);
  MSG message;
  while (GetForegroundWindow() != cover && !deadline.Passed()) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(20);
  }
  RECT rect{};
  GetWindowRect(cover, &rect);
  PrintLine(L"foreground=" + std::wstring(GetForegroundWindow() == cover ? L"1" : L"0"));
  PrintLine(L"rect=" + RectText(rect));
  PrintLine(L"notification-state=" + std::to_wstring(NotificationState()));
  PrintLine(L"covered");

  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Closes the cover that `cover` shows and waits until it is gone.
void Uncover(const Args&) {
  const HWND cover = FindWindowW(kCoverClass, nullptr);
  if (cover == nullptr) throw DriverError(kExitFailed, "no cover window is shown");
  PostMessageW(cover, WM_CLOSE, 0, 0);
  const Deadline deadline(5.0);
  while (IsWindow(cover)) {
    if (deadline.Passed()) throw DriverError(kExitFailed, "the cover window did not close");
    Sleep(10);
  }
}

// The window in front, as GetForegroundWindow names it: `class=`, `rect=`, `notification-state=`
// (SHQueryUserNotificationState); `class=none` when there is none.
void ShowForeground(const Args&) {
  const HWND front = GetForegroundWindow();
  if (front == nullptr) {
    PrintLine(L"class=none");
  } else {
    RECT rect{};
    GetWindowRect(front, &rect);
    PrintLine(L"class=" + ClassOf(front));
    PrintLine(L"rect=" + RectText(rect));
  }
  PrintLine(L"notification-state=" + std::to_wstring(NotificationState()));
}

}  // namespace muan_driver
