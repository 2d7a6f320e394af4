#pragma once

#include <cstdint>

#include "base/gamma_ramp.h"
#include "light/warmth_factors.h"

namespace muan {

// What the user asked of a display's light on top of its baseline.
struct LightAdjustments {
  // The light level's offset, in units of 256 levels on every channel (10 per slider step).
  std::int16_t offset = 0;
  // The light's colour temperature; kNeutralKelvin leaves the colours as the baseline has them.
  int kelvin = kNeutralKelvin;

  friend bool operator==(const LightAdjustments&, const LightAdjustments&) = default;
};

// The one way a display's ramp is made: each word of the baseline multiplied by its channel's
// warmth factor (rounded to the nearest word), then moved by the level's offset. With no
// adjustment it is the baseline itself, word for word.
GammaRamp MakeRamp(const GammaRamp& baseline, const LightAdjustments& adjustments);

}  // namespace muan
