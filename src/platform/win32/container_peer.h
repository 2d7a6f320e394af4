#pragma once

#include <functional>
#include <memory>

#include "controls/display_controls.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_peer.h"
#include "platform/win32/drawn_images.h"
#include "platform/win32/handles.h"

namespace muan::win32 {

// A window that holds other controls: a page (borderless frame) or a group frame with its
// caption in the border. It paints its own surface and the images that lie on it, tells the
// frame of pointer moves over its bare background, and passes its children's notifications on to
// the main window, which routes them to their peers.
class ContainerPeer final : public ChildPeer {
 public:
  ContainerPeer(Frame& frame, HWND parent, const Backdrop& parentBackdrop, BitmapCache& bitmaps,
                const Scale& scale);

  // The surface its children are drawn on.
  const Backdrop& Surface() const { return surface_; }
  // The images that lie on it.
  DrawnImages& Images() { return *images_; }
  // What must happen before the container first comes into view: its contents are made.
  void BeforeFirstShown(std::function<void()> make) { beforeFirstShown_ = std::move(make); }

  void ShowVisible(bool visible) override;
  void ShowText(const std::string& text) override;

  // The containers' window class; registered once for the program's run by its owner.
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

 private:
  void Fit(UINT dpi) override;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintGroupBorder(HDC dc);

  Frame& frame_;
  Backdrop surface_;
  // Made with the window, which draws them.
  std::unique_ptr<DrawnImages> images_;
  std::function<void()> beforeFirstShown_;
  HFONT containerFont_ = nullptr;
};

}  // namespace muan::win32
