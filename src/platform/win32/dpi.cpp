/*
 * Finds the dots per inch of a window or of the system, and scales window frames, system metrics
 * and the message font to a given dpi. Each function looks up its per-dpi user32 counterpart at
 * run time and uses it when present; otherwise it calls the system-wide function and scales the
 * result from SystemDpi to the requested dpi with MulDiv. The lookups are made again on every
 * call; nothing is cached.
 */
#include "platform/win32/dpi.h"

#include "platform/win32/handles.h"

namespace muan::win32 {

namespace {

// Functions of Windows 10 that older systems lack: looked up at run time.
template <typename Function>
Function User32Function(const char* name) {
  // GetModuleHandleW takes no reference to the module, so there is nothing to free afterwards.
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // Through void (*)() so that the compiler accepts the cast between function types.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(user32, name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

}  // namespace

UINT SystemDpi() {
  const WindowDC screen(nullptr);
  const int dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
  // A zero or negative answer falls back to 96, so callers never scale by zero.
  return dpi > 0 ? static_cast<UINT>(dpi) : kStandardDpi;
}

UINT WindowDpi(HWND window) {
  const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    // GetDpiForWindow answers 0 for a window it cannot use; the system dpi stands in then.
    if (dpi != 0) return dpi;
  }
  return SystemDpi();
}

RECT OuterRectForClient(int width, int height, DWORD style, DWORD exStyle, UINT dpi) {
  const auto adjustForDpi =
      User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, width, height};
  // A failed per-dpi call may have changed rect, so it is reset before the older call, which knows
  // only the system dpi.
  if (adjustForDpi == nullptr || !adjustForDpi(&rect, style, FALSE, exStyle, dpi)) {
    rect = RECT{0, 0, width, height};
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  return rect;
}

int SystemMetricAt(int index, UINT dpi) {
  const auto metricsForDpi =
      User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  if (metricsForDpi != nullptr) return metricsForDpi(index, dpi);
  // MulDiv rounds to the nearest: a metric of 20 pixels at a system dpi of 96, asked at 144, gives
  // 20 * 144 / 96 = 30.
  return ::MulDiv(::GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

LOGFONTW MessageFontAt(UINT dpi) {
  const auto parametersForDpi =
      User32Function<SystemParametersInfoForDpiFunction>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (parametersForDpi != nullptr &&
      parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
    return metrics.lfMessageFont;
  }
  // The failed call may have written into the structure, so its size is set again before the
  // fallback.
  metrics.cbSize = sizeof metrics;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  // MulDiv keeps the sign of lfHeight: -12 at a system dpi of 96, asked at 120, gives -15.
  font.lfHeight = ::MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return font;
}

}  // namespace muan::win32
