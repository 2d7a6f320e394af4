#pragma once

// What the packer and the unpacker of pictures share: the range coder's probabilities, the
// prediction of each sample from its neighbours, and the walk over the picture. Both sides make
// the same predictions and adapt the same probabilities, so only the prediction errors are
// stored.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "pictures/picture.h"

namespace muan::picture_model {

// "MPC1", then width and height, 16 bits each, least significant byte first.
inline constexpr std::uint8_t kMagic[4] = {'M', 'P', 'C', '1'};
inline constexpr std::size_t kHeaderBytes = 8;
inline constexpr int kMaxSide = 2048;

// Probabilities of a 0 bit, in 1/2048.
inline constexpr int kProbabilityBits = 11;
inline constexpr std::uint32_t kProbabilityOne = 1u << kProbabilityBits;
// How fast a probability follows what it sees: a small shift adapts quickly, as small pictures
// need.
inline constexpr int kAdaptShift = 4;
// The coder keeps its range above this, shifting out a byte whenever it falls below.
inline constexpr std::uint32_t kTop = 1u << 24;

struct Probability {
  std::uint16_t zero = kProbabilityOne / 2;

  void Saw(int bit) {
    if (bit == 0) {
      zero = static_cast<std::uint16_t>(zero + ((kProbabilityOne - zero) >> kAdaptShift));
    } else {
      zero = static_cast<std::uint16_t>(zero - (zero >> kAdaptShift));
    }
  }
};

// A prediction error (0..255, taken modulo 256) folded so that small errors of either sign are
// small numbers: 0, -1, 1, -2, 2 ... become 0, 1, 2, 3, 4 ...
inline int Fold(int error) {
  const int signedError = static_cast<std::int8_t>(static_cast<std::uint8_t>(error));
  return signedError >= 0 ? 2 * signedError : -2 * signedError - 1;
}
inline int Unfold(int folded) { return (folded & 1) != 0 ? -(folded + 1) / 2 : folded / 2; }

// A folded error is coded as its bit length (0 to 8), one bit at a time, then the bits below
// its leading one. Each context has its own probabilities.
inline constexpr int kLengths = 9;
inline constexpr int kActivityClasses = 6;
inline constexpr int kNeighbourClasses = 3;
inline constexpr int kContexts = 3 * kActivityClasses * kNeighbourClasses;

struct Context {
  std::array<Probability, kLengths> length;
  std::array<std::array<Probability, 8>, kLengths> bits;
};
using Model = std::array<Context, kContexts>;

// How busy the picture is around a sample.
inline int ActivityClass(int left, int above, int aboveLeft) {
  const int activity = std::abs(left - aboveLeft) + std::abs(above - aboveLeft);
  if (activity == 0) return 0;
  if (activity <= 2) return 1;
  if (activity <= 6) return 2;
  if (activity <= 14) return 3;
  if (activity <= 30) return 4;
  return 5;
}

// How large a related error was: none, small or large.
inline int NeighbourClass(int folded) { return folded == 0 ? 0 : folded <= 2 ? 1 : 2; }

// The median edge detector: the left or the upper neighbour across an edge, the plane through
// the three neighbours elsewhere.
inline int PredictFrom(int left, int above, int aboveLeft) {
  if (aboveLeft >= std::max(left, above)) return std::min(left, above);
  if (aboveLeft <= std::min(left, above)) return std::max(left, above);
  return left + above - aboveLeft;
}

// Walks the picture row by row and each pixel green first, then red and blue, whose predictions
// take in green's error at the same pixel. `code(context, predicted, sample)` stores the sample
// (packing) or fills it in (unpacking) and returns the folded error.
template <typename Code>
void Walk(Picture& picture, Code code) {
  auto model = std::make_unique<Model>();
  constexpr int kOrder[3] = {1, 0, 2};
  std::array<int, 3> previousFolded{};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      int greenError = 0;
      int greenFolded = 0;
      for (int channel : kOrder) {
        const auto sample = [&](int sx, int sy) { return int{picture.At(sx, sy)[channel]}; };
        int left = 0, above = 0, aboveLeft = 0;
        if (x > 0 && y > 0) {
          left = sample(x - 1, y);
          above = sample(x, y - 1);
          aboveLeft = sample(x - 1, y - 1);
        } else if (x > 0) {
          left = above = aboveLeft = sample(x - 1, y);
        } else if (y > 0) {
          left = above = aboveLeft = sample(x, y - 1);
        }
        const int plain = PredictFrom(left, above, aboveLeft);
        const bool green = channel == 1;
        const int predicted = green ? plain : std::clamp(plain + greenError, 0, 255);
        const int neighbour = NeighbourClass(green ? previousFolded[1] : greenFolded);
        const int context = (channel * kActivityClasses + ActivityClass(left, above, aboveLeft)) *
                                kNeighbourClasses +
                            neighbour;
        const int folded =
            code((*model)[static_cast<std::size_t>(context)], predicted, picture.At(x, y)[channel]);
        if (green) {
          greenError = int{picture.At(x, y)[1]} - plain;
          greenFolded = folded;
        }
        previousFolded[static_cast<std::size_t>(channel)] = folded;
      }
    }
  }
}

}  // namespace muan::picture_model
