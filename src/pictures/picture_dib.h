#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pictures/picture.h"

namespace muan {

// The pixels of a device-independent bitmap as a bitmap resource holds it: a BITMAPINFOHEADER
// (or a larger header of that family) and the rows, 24 bits a pixel, uncompressed. Nothing for
// any other form or for data cut short.
std::optional<Picture> PictureFromDib(std::span<const std::uint8_t> dib);

}  // namespace muan
