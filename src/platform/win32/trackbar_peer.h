#pragma once

#include "controls/trackbar.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// A horizontal trackbar. A mouse button going down on it is reported before the trackbar moves
// its thumb; positions are reported as the thumb moves, and the end of each move as a change,
// once for each release of a button or key however often the trackbar repeats its end notice
// (Wine's sends it twice after a click). A slider that asks for ticks every n positions has them
// at its ends and the multiples of n between, and a click beside the thumb moves it by n.
class TrackbarPeer final : public ChildPeer {
 public:
  TrackbarPeer(Trackbar& trackbar, HWND parent, const Backdrop& backdrop, const Scale& scale);
  ~TrackbarPeer() override;
  void ShowValue(int value) override;
  void OnScroll(UINT request) override;
  HBRUSH OnColour(HDC dc) override;

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  Trackbar& trackbar_;
  bool inRelease_ = false;
  bool endReported_ = false;
};

}  // namespace muan::win32
