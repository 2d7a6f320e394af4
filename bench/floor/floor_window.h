#pragma once

#include <windows.h>

namespace muan_floor {

// A tool window as small programs of this kind make one: a Chinese caption, a label in the
// user interface's message font and one trackbar (common controls 6, per-monitor DPI aware by
// the manifest). Returns the window, shown and painted, or nullptr.
HWND CreateFloorWindow(HINSTANCE instance, const wchar_t* caption);

// The message loop, until the window is closed.
int RunFloor();

}  // namespace muan_floor
