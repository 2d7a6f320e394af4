#pragma once

#include <map>
#include <optional>
#include <utility>

#include "pictures/picture.h"
#include "platform/win32/handles.h"

namespace muan::win32 {

// The window's pictures by resource number, each at its natural size for a dpi: its size at
// 96 dpi scaled (shell/picture_scaling.h). The picture drawn for that dpi is shown as it is;
// between the drawn scales the next larger drawing is scaled down, once, and kept while the
// windows that show it exist.
class BitmapCache {
 public:
  explicit BitmapCache(HINSTANCE instance) : instance_(instance) {}
  // Nothing when the program has no picture of that number.
  HBITMAP Get(int number, UINT dpi);
  // Lets go of the bitmaps made for other dpis, once the windows show the new ones.
  void KeepOnly(UINT dpi);

 private:
  // The picture as drawn for one of the scales, or nothing when that drawing is missing.
  std::optional<Picture> Drawing(int number, int drawing) const;

  HINSTANCE instance_;
  std::map<std::pair<UINT, int>, UniqueBitmap> bitmaps_;
};

}  // namespace muan::win32
