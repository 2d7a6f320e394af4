#pragma once

#include <array>
#include <cstdint>

namespace muan {

// The display's gamma ramp: 256 entries x 3 channels of 16-bit words, channel-major (all red
// words, then all green, then all blue): the buffer layout of Get/SetDeviceGammaRamp. Words are
// kept signed with the same 16 bits; the level is their unsigned reading.
struct GammaRamp {
  static constexpr int kEntries = 256;
  static constexpr int kChannels = 3;
  static constexpr int kWords = kEntries * kChannels;

  std::array<std::int16_t, kWords> words{};

  std::int16_t& at(int entry, int channel) { return words[entry + kEntries * channel]; }
  std::int16_t at(int entry, int channel) const { return words[entry + kEntries * channel]; }

  friend bool operator==(const GammaRamp&, const GammaRamp&) = default;
};

}  // namespace muan
