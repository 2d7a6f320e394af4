#include "platform/win32/bitmap_cache.h"

#include <span>

#include "pictures/picture_codec.h"
#include "pictures/picture_dib.h"
#include "pictures/picture_ids.h"
#include "pictures/picture_scaling.h"
#include "platform/win32/dib_description.h"
#include "platform/win32/resource_bytes.h"

namespace muan::win32 {

namespace {

// A device-independent bitmap of the picture: 24 bits a pixel, rows from the top.
UniqueBitmap MakeBitmap(const Picture& picture) {
  BITMAPINFO info = TopDownDib(picture.width, picture.height, 24);
  void* bits = nullptr;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || bits == nullptr) return {};
  const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
  for (int y = 0; y < picture.height; ++y) {
    auto* blueGreenRed = static_cast<std::uint8_t*>(bits) + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < picture.width; ++x, blueGreenRed += 3) {
      const std::uint8_t* pixel = picture.At(x, y);
      blueGreenRed[0] = pixel[2];
      blueGreenRed[1] = pixel[1];
      blueGreenRed[2] = pixel[0];
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Picture> BitmapCache::Drawing(int number, int drawing) const {
  // At 96 dpi a bitmap where there is one (the tabs and the back button), else packed.
  if (drawing == 0) {
    const std::span<const std::uint8_t> bitmap = ResourceBytes(instance_, number, RT_BITMAP);
    if (!bitmap.empty()) return PictureFromDib(bitmap);
  }
  return UnpackPicture(ResourceBytes(instance_, PackedPictureResource(number, drawing), RT_RCDATA));
}

HBITMAP BitmapCache::Get(int number, UINT dpi) {
  const auto key = std::make_pair(dpi, number);
  auto found = bitmaps_.find(key);
  if (found != bitmaps_.end()) return found->second.get();

  UniqueBitmap bitmap;
  // The 96-dpi drawing gives the natural size at every dpi.
  if (const std::optional<Picture> standard = Drawing(number, 0)) {
    const int width = ScaledPixels(standard->width, static_cast<int>(dpi));
    const int height = ScaledPixels(standard->height, static_cast<int>(dpi));
    // Should a larger drawing be missing, the next smaller one serves.
    std::optional<Picture> source;
    for (int drawing = DrawingFor(static_cast<int>(dpi)); drawing > 0 && !source; --drawing) {
      source = Drawing(number, drawing);
    }
    bitmap = MakeBitmap(Resample(source ? *source : *standard, width, height));
  }
  return bitmaps_.emplace(key, std::move(bitmap)).first->second.get();
}

void BitmapCache::KeepOnly(UINT dpi) {
  std::erase_if(bitmaps_, [dpi](const auto& entry) { return entry.first.first != dpi; });
}

}  // namespace muan::win32
