#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/form1.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/browser_peer.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// The windows of all of Form1's controls, each with its peer, created inside the main window in
// the order of Form1::Controls() (containers before their contents).
class ChildWindows {
 public:
  ChildWindows(Form1& form, HWND main, const Backdrop& mainSurface, BitmapCache& bitmaps);

  // The peer of one of these windows, or nothing.
  ChildPeer* Find(HWND window) const;
  // The window of one of Form1's controls.
  HWND WindowOf(const Control& control) const;
  // Places every window at `dpi` and gives it the font.
  void Layout(UINT dpi, HFONT font);
  // Adds each control's tooltip to the tooltip window.
  void AddToolTips(HWND tooltips, HWND main);
  // The browser panel's peer.
  BrowserPeer* Browser() const { return browser_; }

 private:
  std::vector<std::unique_ptr<ChildPeer>> peers_;
  std::unordered_map<HWND, ChildPeer*> byWindow_;
  std::unordered_map<const Control*, HWND> byControl_;
  BrowserPeer* browser_ = nullptr;
};

}  // namespace muan::win32
