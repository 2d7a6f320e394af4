#pragma once

#include "platform/controls/display_controls.h"
#include "platform/win32/child_peer.h"
#include "platform/win32/handles.h"

namespace muan::win32 {

// A window that holds other controls: a page (borderless frame) or a group frame with its
// caption in the border. It paints its own surface, tells the frame of pointer moves over its
// bare background, and passes its children's notifications on to the main window, which routes
// them to their peers.
class ContainerPeer final : public ChildPeer {
 public:
  ContainerPeer(Frame& frame, HWND parent, const Backdrop& parentBackdrop);

  // The surface its children are drawn on.
  const Backdrop& Surface() const { return surface_; }

  void ShowVisible(bool visible) override;
  void ShowText(const std::string& text) override;

  // The containers' window class; registered once for the program's run by its owner.
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintGroupBorder(HDC dc);

  Frame& frame_;
  Backdrop surface_;
  HFONT containerFont_ = nullptr;
};

}  // namespace muan::win32
