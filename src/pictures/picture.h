#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace muan {

// A picture's pixels: rows from the top, three bytes a pixel in the order red, green, blue.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Picture() = default;
  Picture(int w, int h)
      : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) {}

  std::uint8_t* At(int x, int y) {
    return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                            3;
  }
  const std::uint8_t* At(int x, int y) const { return const_cast<Picture*>(this)->At(x, y); }

  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace muan
