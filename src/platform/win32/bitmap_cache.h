#pragma once

#include <map>

#include "platform/win32/handles.h"

namespace muan::win32 {

// The program's bitmap resources by number, each loaded once and kept while the windows that
// show them exist.
class BitmapCache {
 public:
  explicit BitmapCache(HINSTANCE instance) : instance_(instance) {}
  // Nothing when the program has no bitmap of that number.
  HBITMAP Get(int number);

 private:
  HINSTANCE instance_;
  std::map<int, UniqueBitmap> bitmaps_;
};

}  // namespace muan::win32
