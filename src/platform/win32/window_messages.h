#pragma once

#include "platform/win32/windows_api.h"
#include "services/clock.h"

namespace muan::win32 {

// Sent to the window by a control's window that was just disabled, or a container (a page, a
// frame) just shown or hidden (wParam: that window), so that the keyboard focus does not stay
// where the user cannot reach it and a screen reader hears which page tab is now selected.
inline constexpr UINT kFocusCheckMessage = 0x8002;
// Images have no window of their own: the window they lie on draws them. Outside tools (the
// end-to-end driver) ask the main window where one is: wParam is the image's identifier; with
// lParam 0 the answer is its left (low word) and top (high word), with 1 its right and bottom,
// in client coordinates of the window it is drawn on, and with 2 that window's handle; 0 for
// no such image, or one on a page that has never been in view.
inline constexpr UINT kImagePlaceMessage = 0x8003;

// The window's own timer that comes once it has first been shown and drawn; the program's
// timers (TimerId) have the numbers around it.
inline constexpr UINT_PTR kFirstShownTimerId = 4;
inline constexpr UINT_PTR kLastTimerId = static_cast<UINT_PTR>(TimerId::LevelNotice);

// Whether a WM_TIMER is one of the program's timers (TimerId).
constexpr bool IsProgramTimer(UINT_PTR id) {
  return id >= static_cast<UINT_PTR>(TimerId::Minute) && id <= kLastTimerId &&
         id != kFirstShownTimerId;
}

}  // namespace muan::win32
