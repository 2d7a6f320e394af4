#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/display_controls.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/images_accessible.h"
#include "platform/win32/oleacc_library.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The pointer's place in a mouse message: client coordinates, which may be negative.
inline POINT PointerAt(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The images that lie on one window (the main window or a frame), drawn by that window itself:
// an image has no window of its own. The window hands on its painting and the pointer's moves
// and clicks over its client area; an image at the point takes them. A screen reader, which asks
// the window for its accessible object, finds the images among its children.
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

  // The images in the order they were added, where each is drawn (in the owner's client area),
  // and the one shown at a point of it.
  std::size_t Count() const { return entries_.size(); }
  const Image& ImageAt(std::size_t index) const;
  RECT PlaceAt(std::size_t index) const;
  std::optional<std::size_t> IndexAt(POINT point) const;

  // The owner's answer to WM_GETOBJECT: for its client area, its accessible object with the
  // images among its children; 0, the system's own answer, for anything else or while it has no
  // images.
  LRESULT AccessibleObject(WPARAM wParam, LPARAM objectId);
  // A window on the owner was shown or hidden: when that made another page tab the selected one,
  // screen readers are told, as a tab control tells them, so that they say the page's name.
  void TellSelectedTab();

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
  // The page tab last told as selected, by its index.
  std::optional<std::size_t> selectedTab_;
  // Made at the first question, kept while the window lives: COM outlives the object it serves.
  std::optional<ComApartment> com_;
  ComPtr<ImagesAccessible> accessible_;
};

}  // namespace muan::win32
