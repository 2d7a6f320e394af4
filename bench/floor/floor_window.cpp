/*
 * Creates the floor tool window and then runs its message loop. CreateFloorWindow registers the
 * window class, sizes the window so its client area is 503 by 407, adds a label in the message
 * font and a trackbar, and shows the window. RunFloor must come after it and returns once
 * WM_DESTROY posts the quit message.
 */
#include "floor_window.h"

#include <commctrl.h>

namespace muan_floor {

namespace {

constexpr wchar_t kClassName[] = L"MuanBenchFloorWindow";
constexpr int kClientWidth = 503;
constexpr int kClientHeight = 407;
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

// A second call in the same process fails at RegisterClassW, because the class name is already
// registered, and returns nullptr.
HWND CreateFloorWindow(HINSTANCE instance, const wchar_t* caption) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  // ICC_BAR_CLASSES registers the trackbar class, which the TRACKBAR_CLASSW window below needs.
  controls.dwICC = ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassW(&windowClass) == 0) return nullptr;

  RECT outer{0, 0, kClientWidth, kClientHeight};
  // Grows the rectangle by the caption and borders of this style with no menu, so the client area
  // stays at 503 by 407.
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  HWND window = CreateWindowExW(kExStyle, kClassName, caption, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;

  // The font outlives the window: the process ends with the loop.
  const HFONT font = MessageFont();
  HWND label = CreateWindowExW(0, WC_STATICW, L"光控设为:0", WS_CHILD | WS_VISIBLE, 16, 16, 200, 20,
                               window, nullptr, instance, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HWND slider = CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 16, 48,
                                217, 33, window, nullptr, instance, nullptr);
  // FALSE means no redraw. The window is not yet shown, so nothing is lost.
  SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(-10, 10));

  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  return window;
}

int RunFloor() {
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on failure, and the > 0 test ends the loop on either.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // This is WM_QUIT's wParam, the 0 passed to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

}  // namespace muan_floor
