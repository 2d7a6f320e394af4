#include "platform/win32/bitmap_cache.h"

namespace muan::win32 {

HBITMAP BitmapCache::Get(int number) {
  auto found = bitmaps_.find(number);
  if (found == bitmaps_.end()) {
    const HANDLE loaded =
        ::LoadImageW(instance_, MAKEINTRESOURCEW(number), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    found = bitmaps_.emplace(number, UniqueBitmap(static_cast<HBITMAP>(loaded))).first;
  }
  return found->second.get();
}

}  // namespace muan::win32
