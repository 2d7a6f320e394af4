/*
 * Finds a display's light level by rebuilding each level's ramp from the baseline and matching it
 * against what was read back.
 */
#include "light/light_level.h"

#include <cstdlib>

#include "light/light_ramp.h"
#include "light/ramp_arithmetic.h"

namespace muan {

std::int16_t OffsetForLevel(int level) { return static_cast<std::int16_t>(10 * level); }

std::optional<int> LevelCarried(const GammaRamp& baseline, const GammaRamp& carried, int preferred,
                                int kelvin) {
  std::optional<int> best;
  for (int level = kMinLightLevel; level <= kMaxLightLevel; ++level) {
    // Skipping levels that are no nearer than the best so far makes a tie keep the lower one: with
    // preferred 2 and both 1 and 3 matching, the result is 1.
    if (best && std::abs(level - preferred) >= std::abs(*best - preferred)) continue;
    if (RampsMatch(MakeRamp(baseline, {OffsetForLevel(level), kelvin}), carried)) best = level;
  }
  return best;
}

}  // namespace muan
