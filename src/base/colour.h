#pragma once

#include <cstdint>

namespace muan {

// COLORREF: red in the low byte, then green, then blue.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r + 256 * g + 65536 * b;
}

}  // namespace muan
