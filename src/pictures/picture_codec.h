#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pictures/picture.h"

namespace muan {

// The window's pictures for the larger scales are kept packed in the program: each colour is
// predicted from the pixels around it and only the prediction errors are stored, range coded.
// Lossless; a picture of the window packs to a fifth to a tenth of its plain pixels.

// The pixels of a packed picture, or nothing when the bytes are not one (wrong header, a side of
// zero or over 2048, data cut short).
std::optional<Picture> UnpackPicture(std::span<const std::uint8_t> packed);

// Packs a picture of 1 to 2048 pixels a side. Used by the tool that prepares the pictures.
std::vector<std::uint8_t> PackPicture(const Picture& picture);

}  // namespace muan
