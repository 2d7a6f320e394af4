#include "platform/win32/trackbar_peer.h"

#include "platform/win32/fatal_error.h"

namespace muan::win32 {

namespace {

// The main window's sliders ask for no ticks: they have one at every position and move by five
// for a click beside the thumb, as they always had.
constexpr int kDefaultPage = 5;

}  // namespace

TrackbarPeer::TrackbarPeer(Trackbar& trackbar, HWND parent, const Backdrop& backdrop,
                           const Scale& scale)
    : ChildPeer(trackbar, backdrop), trackbar_(trackbar) {
  const int every = trackbar.TickEvery();
  CreateWindowFor(parent, scale, TRACKBAR_CLASSW, L"",
                  TBS_HORZ | TBS_BOTTOM | (every > 0 ? 0 : TBS_AUTOTICKS) | WS_TABSTOP | WS_GROUP);
  ::SendMessageW(window_, TBM_SETRANGEMIN, FALSE, trackbar.Min());
  ::SendMessageW(window_, TBM_SETRANGEMAX, FALSE, trackbar.Max());
  ::SendMessageW(window_, TBM_SETLINESIZE, 0, 1);
  ::SendMessageW(window_, TBM_SETPAGESIZE, 0, every > 0 ? every : kDefaultPage);
  // At the round positions (a range of 19..65 by 5: 25, 30 … 60), not counted from the start;
  // the trackbar marks both ends by itself, and a round position closer to an end than half the
  // spacing would crowd that mark.
  if (every > 0) {
    for (int tick = trackbar.Min() + 1; tick < trackbar.Max(); ++tick) {
      const bool clear =
          2 * (tick - trackbar.Min()) >= every && 2 * (trackbar.Max() - tick) >= every;
      if (tick % every == 0 && clear) ::SendMessageW(window_, TBM_SETTIC, 0, tick);
    }
  }
  // The control places its thumb anew only when its position changes: a first value equal to
  // the position it had before the range was set (0) would leave the thumb where the old range
  // put it. So the position moves away first, unseen.
  const int value = trackbar.Value();
  ::SendMessageW(window_, TBM_SETPOS, FALSE,
                 value == trackbar.Min() ? trackbar.Max() : trackbar.Min());
  ShowValue(value);
  ::SetWindowSubclass(window_, &TrackbarPeer::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

TrackbarPeer::~TrackbarPeer() {
  if (::IsWindow(window_)) ::RemoveWindowSubclass(window_, &TrackbarPeer::Subclass, 0);
}

void TrackbarPeer::ShowValue(int value) { ::SendMessageW(window_, TBM_SETPOS, TRUE, value); }

void TrackbarPeer::OnScroll(UINT request) {
  trackbar_.UserMoved(static_cast<int>(::SendMessageW(window_, TBM_GETPOS, 0, 0)));
  if (request != TB_ENDTRACK || (inRelease_ && endReported_)) return;
  endReported_ = true;
  trackbar_.UserChanged();
}

HBRUSH TrackbarPeer::OnColour(HDC /*dc*/) { return backdrop_.Brush(); }

LRESULT CALLBACK TrackbarPeer::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*id*/, DWORD_PTR self) {
  auto* peer = reinterpret_cast<TrackbarPeer*>(self);
  switch (message) {
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(window, &TrackbarPeer::Subclass, 0);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      // Before the trackbar's own handling moves the thumb.
      return Guarded([&] {
        peer->trackbar_.UserPress();
        return ::DefSubclassProc(window, message, wParam, lParam);
      });
    case WM_LBUTTONUP:
    case WM_KEYUP: {
      // The trackbar ends the move while it handles the release.
      peer->inRelease_ = true;
      peer->endReported_ = false;
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      peer->inRelease_ = false;
      return result;
    }
    default:
      break;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace muan::win32
