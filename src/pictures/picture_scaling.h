#pragma once

#include <array>

#include "pictures/picture.h"

namespace muan {

// The window's pictures are drawn at three scales: for 96, 144 and 192 dots per inch.
inline constexpr std::array<int, 3> kDrawnDpis = {96, 144, 192};
inline constexpr int kStandardPictureDpi = 96;

// A picture's natural size at `dpi`: its size at 96 dpi scaled, rounded half up (81 pixels are
// 122 at 144 dpi).
int ScaledPixels(int pixelsAt96, int dpi);

// Which drawing (an index into kDrawnDpis) serves `dpi`: the one drawn for it, else the next
// larger, scaled down; above the largest, the largest, scaled up.
int DrawingFor(int dpi);

// The picture resampled to width x height by averaging: each new pixel is the mean of the old
// pixels under it, weighted by how much of each it covers.
Picture Resample(const Picture& source, int width, int height);

}  // namespace muan
