#pragma once

#include <cstdint>

#include "base/gamma_ramp.h"

namespace muan {

// What the user asked of a display's light on top of its baseline.
struct LightAdjustments {
  // The light level's offset, in units of 256 levels on every channel (10 per slider step).
  std::int16_t offset = 0;

  friend bool operator==(const LightAdjustments&, const LightAdjustments&) = default;
};

// The one way a display's ramp is made: its baseline with the adjustments applied. With no
// adjustment it is the baseline itself, word for word.
GammaRamp MakeRamp(const GammaRamp& baseline, const LightAdjustments& adjustments);

}  // namespace muan
