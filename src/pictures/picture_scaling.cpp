#include "pictures/picture_scaling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace muan {

namespace {

// One new pixel's share of the old pixels along one axis: weights in units of 1/(old * new),
// the new pixel's extent, so that they add up to `old` for every new pixel.
struct Tap {
  int from;
  int weight;
};

std::vector<std::vector<Tap>> Taps(int oldSize, int newSize) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(newSize));
  // The new pixel i covers [i * old, (i + 1) * old) and the old pixel j covers
  // [j * new, (j + 1) * new), both on a common scale of old * new.
  for (int i = 0; i < newSize; ++i) {
    const long long start = static_cast<long long>(i) * oldSize;
    const long long end = start + oldSize;
    for (int j = static_cast<int>(start / newSize); j < oldSize; ++j) {
      const long long jStart = static_cast<long long>(j) * newSize;
      if (jStart >= end) break;
      const long long overlap = std::min(end, jStart + newSize) - std::max(start, jStart);
      if (overlap > 0) taps[static_cast<std::size_t>(i)].push_back({j, static_cast<int>(overlap)});
    }
  }
  return taps;
}

}  // namespace

int ScaledPixels(int pixelsAt96, int dpi) {
  return (pixelsAt96 * dpi + kStandardPictureDpi / 2) / kStandardPictureDpi;
}

int DrawingFor(int dpi) {
  for (std::size_t i = 0; i < kDrawnDpis.size(); ++i) {
    if (kDrawnDpis[i] >= dpi) return static_cast<int>(i);
  }
  return static_cast<int>(kDrawnDpis.size()) - 1;
}

Picture Resample(const Picture& source, int width, int height) {
  if (source.width == width && source.height == height) return source;
  const auto across = Taps(source.width, width);
  const auto down = Taps(source.height, height);
  Picture result(width, height);
  // The weights of one new pixel add up to old width * old height.
  const auto perPixel =
      static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);
  std::vector<std::uint64_t> row(static_cast<std::size_t>(source.width) * 3);
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (const Tap& v : down[static_cast<std::size_t>(y)]) {
      const std::uint8_t* line = source.At(0, v.from);
      for (std::size_t k = 0; k < row.size(); ++k) {
        row[k] += static_cast<std::uint64_t>(v.weight) * line[k];
      }
    }
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        std::uint64_t sum = 0;
        for (const Tap& h : across[static_cast<std::size_t>(x)]) {
          sum += static_cast<std::uint64_t>(h.weight) *
                 row[static_cast<std::size_t>(h.from) * 3 + static_cast<std::size_t>(channel)];
        }
        result.At(x, y)[channel] = static_cast<std::uint8_t>((sum + perPixel / 2) / perPixel);
      }
    }
  }
  return result;
}

}  // namespace muan
