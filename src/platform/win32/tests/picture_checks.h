#pragma once

// Looking at pictures as the screen gets them, for the tests of the pictures and the icon.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/win32/dib_description.h"
#include "platform/win32/handles.h"
#include "pictures/picture.h"

namespace muan::win32 {

inline SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP description{};
  ::GetObjectW(bitmap, sizeof description, &description);
  return SIZE{description.bmWidth, description.bmHeight};
}

// The bitmap's pixels as the screen gets them.
inline Picture PixelsOf(HBITMAP bitmap) {
  const SIZE size = BitmapSize(bitmap);
  BITMAPINFO info = TopDownDib(size.cx, size.cy, 24);
  const std::size_t stride = (static_cast<std::size_t>(size.cx) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(size.cy));
  const WindowDC screen(nullptr);
  ::GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(size.cy), rows.data(), &info,
              DIB_RGB_COLORS);
  Picture picture(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y) {
    const std::uint8_t* blueGreenRed = rows.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < size.cx; ++x, blueGreenRed += 3) {
      picture.At(x, y)[0] = blueGreenRed[2];
      picture.At(x, y)[1] = blueGreenRed[1];
      picture.At(x, y)[2] = blueGreenRed[0];
    }
  }
  return picture;
}

// A resource of the test program, which carries the program's resources, as bytes.
inline std::span<const std::uint8_t> Resource(int number, LPCWSTR type) {
  const HMODULE program = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(number), type);
  if (found == nullptr) return {};
  return {static_cast<const std::uint8_t*>(::LockResource(::LoadResource(program, found))),
          ::SizeofResource(program, found)};
}

// The mean difference of the samples in a 4 x 4 grid of block averages: small for one picture at
// two sizes, large when colours are swapped, rows flipped or another picture is shown.
inline double CoarseDifference(const Picture& a, const Picture& b) {
  constexpr int kGrid = 4;
  double total = 0;
  for (int gy = 0; gy < kGrid; ++gy) {
    for (int gx = 0; gx < kGrid; ++gx) {
      for (int channel = 0; channel < 3; ++channel) {
        double means[2] = {0, 0};
        const Picture* pictures[2] = {&a, &b};
        for (int k = 0; k < 2; ++k) {
          const Picture& p = *pictures[k];
          int count = 0;
          for (int y = gy * p.height / kGrid; y < (gy + 1) * p.height / kGrid; ++y) {
            for (int x = gx * p.width / kGrid; x < (gx + 1) * p.width / kGrid; ++x) {
              means[k] += p.At(x, y)[channel];
              ++count;
            }
          }
          means[k] /= count;
        }
        total += std::abs(means[0] - means[1]);
      }
    }
  }
  return total / (kGrid * kGrid * 3);
}

}  // namespace muan::win32
