#include "light/light_ramp.h"

#include "light/ramp_arithmetic.h"

namespace muan {

GammaRamp MakeRamp(const GammaRamp& baseline, const LightAdjustments& adjustments) {
  const std::int16_t offset = adjustments.offset;
  return AdjustRamp(baseline, offset, offset, offset);
}

}  // namespace muan
