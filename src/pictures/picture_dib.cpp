/*
 * Converts an uncompressed 24-bit Windows DIB (info header, optional colour table, padded pixel
 * rows) into a Picture whose rows run from the top, with bytes in red, green, blue order. Every
 * header field and the data length are checked before any pixel is copied, and any other layout
 * gives nothing.
 */
#include "pictures/picture_dib.h"

#include <cstddef>

namespace muan {

namespace {

constexpr std::size_t kInfoHeaderBytes = 40;
constexpr int kMaxSide = 2048;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

int Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

}  // namespace

std::optional<Picture> PictureFromDib(std::span<const std::uint8_t> dib) {
  if (dib.size() < kInfoHeaderBytes) return std::nullopt;
  const std::uint32_t headerBytes = Read32(dib, 0);
  const auto width = static_cast<std::int32_t>(Read32(dib, 4));
  const auto signedHeight = static_cast<std::int32_t>(Read32(dib, 8));
  const int planes = Read16(dib, 12);
  const int bitsPerPixel = Read16(dib, 14);
  const std::uint32_t compression = Read32(dib, 16);
  const std::uint32_t coloursUsed = Read32(dib, 32);
  // A negative height means rows from the top; the usual positive one, rows from the bottom.
  const bool fromTop = signedHeight < 0;
  const std::int32_t height = fromTop ? -signedHeight : signedHeight;
  if (headerBytes < kInfoHeaderBytes || headerBytes > dib.size() || planes != 1 ||
      bitsPerPixel != 24 || compression != 0 || coloursUsed > 256 || width < 1 ||
      width > kMaxSide || height < 1 || height > kMaxSide) {
    return std::nullopt;
  }
  // Each row is padded to a multiple of four bytes, so width 5 needs 15 bytes and takes 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // Pixels start after the header and a colour table of four bytes per entry.
  const std::size_t first = headerBytes + std::size_t{coloursUsed} * 4;
  // Dividing by the stride rather than multiplying the stride by the height keeps this check from
  // overflowing.
  if (first > dib.size() || (dib.size() - first) / stride < static_cast<std::size_t>(height)) {
    return std::nullopt;
  }

  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row =
        fromTop ? static_cast<std::size_t>(y) : static_cast<std::size_t>(height - 1 - y);
    const std::uint8_t* blueGreenRed = dib.data() + first + row * stride;
    for (int x = 0; x < width; ++x, blueGreenRed += 3) {
      std::uint8_t* pixel = picture.At(x, y);
      // The file stores each pixel as blue, green, red, but the picture wants red, green, blue.
      pixel[0] = blueGreenRed[2];
      pixel[1] = blueGreenRed[1];
      pixel[2] = blueGreenRed[0];
    }
  }
  return picture;
}

}  // namespace muan
