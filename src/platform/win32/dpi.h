#pragma once

#include "platform/win32/windows_api.h"

namespace muan::win32 {

inline constexpr UINT kStandardDpi = 96;
inline constexpr int kTwipsPerInch = 1440;

// Places and sizes are kept in twips: 15 to a pixel at 96 dots per inch.
inline int TwipsToPixels(int twips, UINT dpi) {
  return ::MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch);
}

// The dots per inch of the monitor the window is on (of the system on older Windows).
UINT WindowDpi(HWND window);
// The dots per inch the system's metrics are given in.
UINT SystemDpi();
// The outer rectangle of a window whose client area is width x height pixels, at `dpi`.
RECT OuterRectForClient(int width, int height, DWORD style, DWORD exStyle, UINT dpi);
// A system metric (GetSystemMetrics' index) as it is at `dpi`.
int SystemMetricAt(int index, UINT dpi);
// The user interface's message font at `dpi`, as its logical description.
LOGFONTW MessageFontAt(UINT dpi);

}  // namespace muan::win32
