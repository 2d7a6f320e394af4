#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controls/form_view.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/browser_peer.h"
#include "platform/win32/child_peer.h"
#include "platform/win32/container_peer.h"
#include "platform/win32/drawn_images.h"

namespace muan::win32 {

// The windows of the view's controls, each with its peer, created inside the view's top-level
// window in the order of the view's Controls() (containers before their contents); images have
// none, the window they lie on draws them. A page that is hidden when the window is made gets its
// own window at once but its contents only when it first comes into view: until then its controls
// keep their state alone, and their peers take it then.
class ChildWindows {
 public:
  // Every window is made at its place at `scale`, with its font, inside `window`, whose surface
  // is `surface`; the images that lie on the window itself go to `images`.
  ChildWindows(FormView& view, HWND window, const Backdrop& surface, DrawnImages& images,
               BitmapCache& bitmaps, const Scale& scale);

  // The peer of one of these windows, or nothing.
  ChildPeer* Find(HWND window) const;
  // The window of one of the view's controls; nothing while its page has never been in view.
  HWND WindowOf(const Control& control) const;
  // Places every window at another dpi and gives it the font for it; pages made later take
  // them too.
  void Layout(const Scale& scale);
  // Adds each control's tooltip to the tooltip window, now and as their windows are made.
  void AddToolTips(HWND tooltips);
  // The window an image is drawn on and its place there, for the image with the control
  // identifier `id`; nothing while its page has never been in view.
  std::optional<std::pair<HWND, RECT>> ImagePlace(int id) const;
  // The browser panel's peer.
  BrowserPeer* Browser() const { return browser_; }

 private:
  // The page (a borderless frame of the window itself) that holds `control`, if any.
  static const Control* PageOf(const Control& control);
  void Make(Control& control);
  // The windows of the controls on `page`, made when it first comes into view.
  void MakeContentsOf(const Control& page);
  void AddToolTip(const ChildPeer& peer);

  FormView& view_;
  HWND window_;
  const Backdrop& surface_;
  DrawnImages& images_;
  BitmapCache& bitmaps_;
  Scale scale_;
  HWND tooltips_ = nullptr;
  std::vector<std::unique_ptr<ChildPeer>> peers_;
  std::unordered_map<HWND, ChildPeer*> byWindow_;
  std::unordered_map<const Control*, HWND> byControl_;
  std::unordered_map<const Control*, ContainerPeer*> containers_;
  BrowserPeer* browser_ = nullptr;
};

}  // namespace muan::win32
