#include "platform/win32/program_icon.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/picture_codec.h"
#include "pictures/picture_ids.h"
#include "pictures/picture_scaling.h"
#include "platform/win32/dib_description.h"
#include "platform/win32/resource_bytes.h"

namespace muan::win32 {

namespace {

// An opaque icon of the picture: 32-bit colour with full alpha, as the icon file's bitmaps were,
// and an empty mask.
UniqueIcon IconOf(const Picture& picture) {
  BITMAPINFO info = TopDownDib(picture.width, picture.height, 32);
  void* bits = nullptr;
  const UniqueBitmap colour(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!colour || bits == nullptr) return {};
  auto* blueGreenRedAlpha = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x, blueGreenRedAlpha += 4) {
      const std::uint8_t* pixel = picture.At(x, y);
      blueGreenRedAlpha[0] = pixel[2];
      blueGreenRedAlpha[1] = pixel[1];
      blueGreenRedAlpha[2] = pixel[0];
      blueGreenRedAlpha[3] = 0xFF;
    }
  }
  // One bit a pixel, rows in whole 16-bit words, all clear: every pixel is the colour's.
  const std::vector<std::uint8_t> clear(
      static_cast<std::size_t>((picture.width + 15) / 16 * 2 * picture.height));
  const UniqueBitmap mask(::CreateBitmap(picture.width, picture.height, 1, 1, clear.data()));
  if (!mask) return {};
  ICONINFO parts{};
  parts.fIcon = TRUE;
  parts.hbmMask = mask.get();
  parts.hbmColor = colour.get();
  // The icon keeps copies of the bitmaps.
  return UniqueIcon(::CreateIconIndirect(&parts));
}

// The packed drawing of the icon that serves `side`: the one of that side or the next larger.
std::optional<Picture> IconDrawing(HINSTANCE instance, int side) {
  for (int drawn : kIconSides) {
    if (drawn >= side) {
      return UnpackPicture(ResourceBytes(instance, IconDrawingResource(drawn), RT_RCDATA));
    }
  }
  return std::nullopt;
}

using LoadIconWithScaleDownFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// Only the common controls of version 6, which the program's manifest asks for, have it.
LoadIconWithScaleDownFunction ScaleDownLoader() {
  const HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
  if (controls == nullptr) return nullptr;
  // Through void (*)() so that the compiler accepts the cast between function types.
  return reinterpret_cast<LoadIconWithScaleDownFunction>(
      reinterpret_cast<void (*)()>(::GetProcAddress(controls, "LoadIconWithScaleDown")));
}

}  // namespace

UniqueIcon LoadProgramIcon(HINSTANCE instance, int side) {
  if (side > 0) {
    if (const std::optional<Picture> drawing = IconDrawing(instance, side)) {
      return IconOf(Resample(*drawing, side, side));
    }
  }
  const auto loadScaledDown = ScaleDownLoader();
  HICON icon = nullptr;
  if (loadScaledDown != nullptr &&
      SUCCEEDED(loadScaledDown(instance, MAKEINTRESOURCEW(kProgramIcon), side, side, &icon))) {
    return UniqueIcon(icon);
  }
  // Not shared: a shared icon is one size for every later request.
  return UniqueIcon(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon),
                                                    IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
}

}  // namespace muan::win32
