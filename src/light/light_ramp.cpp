#include "light/light_ramp.h"

#include "light/ramp_arithmetic.h"

namespace muan {

namespace {

// The word's level times `factor` (0..1), rounded to the nearest level.
std::int16_t ScaleWord(std::int16_t word, double factor) {
  return ToSignedWord(static_cast<std::int32_t>(ToUnsignedWord(word) * factor + 0.5));
}

}  // namespace

GammaRamp MakeRamp(const GammaRamp& baseline, const LightAdjustments& adjustments) {
  const std::int16_t offset = adjustments.offset;
  const ChannelFactors warmth = WarmthFactors(adjustments.kelvin);
  // Neutral light: the level alone, as it has always been made.
  if (warmth == ChannelFactors{}) return AdjustRamp(baseline, offset, offset, offset);

  const double factors[GammaRamp::kChannels] = {warmth.red, warmth.green, warmth.blue};
  GammaRamp result;
  for (int c = 0; c < GammaRamp::kChannels; ++c) {
    for (int i = 0; i < GammaRamp::kEntries; ++i) {
      result.at(i, c) = AdjustRampEntry(ScaleWord(baseline.at(i, c), factors[c]), offset);
    }
  }
  return result;
}

}  // namespace muan
