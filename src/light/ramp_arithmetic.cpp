/*
 * Converts ramp words between their signed 16-bit storage and unsigned 0..65535 levels, so that
 * offsets and comparisons work on levels and clamp instead of wrapping.
 */
#include "light/ramp_arithmetic.h"

#include <cstdlib>

namespace muan {

std::int32_t ToUnsignedWord(std::int16_t word) { return static_cast<std::uint16_t>(word); }

std::int16_t ToSignedWord(std::int32_t level) {
  if (level < 0) return 0;
  if (level > 0xFFFF) return -1;
  // Levels above 32767 come back negative, so 65535 is stored as -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(level));
}

std::int16_t AdjustRampEntry(std::int16_t entry, std::int16_t offset) {
  // Example: level 65000 with offset 10 gives 65000 + 2560 = 67560, which is clamped to 65535.
  return ToSignedWord(ToUnsignedWord(entry) + std::int32_t{offset} * 256);
}

GammaRamp AdjustRamp(const GammaRamp& base, std::int16_t r, std::int16_t g, std::int16_t b) {
  const std::int16_t offsets[GammaRamp::kChannels] = {r, g, b};
  GammaRamp result;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) {
      result.at(i, c) = AdjustRampEntry(base.at(i, c), offsets[c]);
    }
  }
  return result;
}

bool RampsMatch(const GammaRamp& a, const GammaRamp& b, std::int32_t tolerance) {
  for (int k = 0; k < GammaRamp::kWords; ++k) {
    const std::size_t index = static_cast<std::size_t>(k);
    // Words are compared as levels, so the words -1 and 0 differ by 65535, not by 1.
    if (std::abs(ToUnsignedWord(a.words[index]) - ToUnsignedWord(b.words[index])) > tolerance) {
      return false;
    }
  }
  return true;
}

}  // namespace muan
