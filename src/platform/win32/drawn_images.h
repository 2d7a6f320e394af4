#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/display_controls.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The pointer's place in a mouse message: client coordinates, which may be negative.
inline POINT PointerAt(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The images that lie on one window (the main window or a frame), drawn by that window itself:
// an image has no window of its own. The window hands on its painting and the pointer's moves
// and clicks over its client area; an image at the point takes them.
class DrawnImages {
 public:
  DrawnImages(HWND owner, BitmapCache& bitmaps);
  ~DrawnImages();
  DrawnImages(const DrawnImages&) = delete;
  DrawnImages& operator=(const DrawnImages&) = delete;

  // Takes on `image`, shown at its place at `dpi` at its natural size.
  void Add(Image& image, UINT dpi);
  // Places and pictures at another dpi.
  void Layout(UINT dpi);
  void Paint(HDC dc) const;

  // The owner's pointer messages (moves, the left button's press and release, the loss of the
  // capture): true when the message is done with. A move over an image runs its pointer-move
  // event; a move anywhere else is the owner's own. A press and a release over the same image
  // are its click.
  bool PointerMessage(UINT message, LPARAM lParam);

  // Each image's tooltip, in the tooltip window, now and for images added later.
  void AddToolTips(HWND tooltips);
  // Where the image with the control identifier `id` is drawn, in the owner's client area.
  std::optional<RECT> PlaceOf(int id) const;

 private:
  class Entry;
  Entry* At(POINT point) const;
  bool PointerMoved(POINT point);
  void ButtonDown(POINT point);
  void ButtonUp(POINT point);
  void AddToolTip(const Entry& entry);

  HWND owner_;
  BitmapCache& bitmaps_;
  HWND tooltips_ = nullptr;
  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* pressed_ = nullptr;
};

}  // namespace muan::win32
