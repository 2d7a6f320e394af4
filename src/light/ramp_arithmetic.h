#pragma once

#include <cstdint>

#include "base/gamma_ramp.h"

namespace muan {

// A ramp word's level: its 16 bits read unsigned, 0..65535.
std::int32_t ToUnsignedWord(std::int16_t word);

// A level back to a ramp word, clamped to 0..65535.
std::int16_t ToSignedWord(std::int32_t level);

// The word moved by offset * 256 levels, saturating at 0 and 65535. The product is formed in 32
// bits, so any offset is safe.
std::int16_t AdjustRampEntry(std::int16_t entry, std::int16_t offset);

// Every word of `base` adjusted by its channel's offset (r, g, b).
GammaRamp AdjustRamp(const GammaRamp& base, std::int16_t r, std::int16_t g, std::int16_t b);

// Levels a word may differ by and still count as the same: displays round the ramp they keep
// (an X server stores fewer bits per word).
inline constexpr std::int32_t kReadBackTolerance = 256;

// True when every word of `a` is within `tolerance` levels of the same word of `b`.
bool RampsMatch(const GammaRamp& a, const GammaRamp& b,
                std::int32_t tolerance = kReadBackTolerance);

}  // namespace muan
