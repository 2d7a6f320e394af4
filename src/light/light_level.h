#pragma once

#include <cstdint>
#include <optional>

#include "base/colour_temperature.h"
#include "base/gamma_ramp.h"

namespace muan {

// The light slider's range; each step moves every ramp level by 2560.
inline constexpr int kMinLightLevel = -10;
inline constexpr int kMaxLightLevel = 10;

// The channel offset (units of 256 levels) that a light level asks for.
std::int16_t OffsetForLevel(int level);

// The light level whose ramp, built from `baseline`, the display is found to carry, or nothing
// when it carries none of them. Where several levels give the same ramp (a saturated baseline),
// the one nearest `preferred` wins.
// The ramps compared are made with the warmth of `kelvin`.
std::optional<int> LevelCarried(const GammaRamp& baseline, const GammaRamp& carried, int preferred,
                                int kelvin = kNeutralKelvin);

}  // namespace muan
