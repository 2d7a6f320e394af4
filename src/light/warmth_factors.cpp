#include "light/warmth_factors.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace muan {
namespace {

constexpr int kRows = (kNeutralKelvin - kWarmestKelvin) / kKelvinStep + 1;

// The black-body whitepoint of each temperature from kWarmestKelvin to kNeutralKelvin, a row
// every kKelvinStep: the temperature's chromaticity (the Planckian locus, moving towards the
// daylight locus from 5000 K so that 6500 K is D65) in sRGB, its largest channel made 1, encoded
// with the sRGB transfer function, then scaled so that 6500 K is (1, 1, 1). Computed by
// scripts/warmth-table, which prints these rows: run it again to regenerate them.
// clang-format off
constexpr std::array<ChannelFactors, kRows> kTable = {{
    {1.00000000, 0.51940995, 0.00000000},  // 1900 K
    {1.00000000, 0.54361848, 0.08684466},  // 2000 K
    {1.00000000, 0.56620867, 0.14062930},  // 2100 K
    {1.00000000, 0.58737434, 0.18355955},  // 2200 K
    {1.00000000, 0.60727252, 0.22128215},  // 2300 K
    {1.00000000, 0.62603286, 0.25579627},  // 2400 K
    {1.00000000, 0.64376409, 0.28805111},  // 2500 K
    {1.00000000, 0.66055865, 0.31857264},  // 2600 K
    {1.00000000, 0.67649603, 0.34768287},  // 2700 K
    {1.00000000, 0.69164524, 0.37559370},  // 2800 K
    {1.00000000, 0.70606672, 0.40245266},  // 2900 K
    {1.00000000, 0.71981382, 0.42836733},  // 3000 K
    {1.00000000, 0.73293393, 0.45341939},  // 3100 K
    {1.00000000, 0.74546942, 0.47767296},  // 3200 K
    {1.00000000, 0.75745837, 0.50117999},  // 3300 K
    {1.00000000, 0.76893515, 0.52398364},  // 3400 K
    {1.00000000, 0.77993096, 0.54612067},  // 3500 K
    {1.00000000, 0.79047421, 0.56762297},  // 3600 K
    {1.00000000, 0.80059090, 0.58851873},  // 3700 K
    {1.00000000, 0.81030485, 0.60883322},  // 3800 K
    {1.00000000, 0.81963801, 0.62858939},  // 3900 K
    {1.00000000, 0.82861065, 0.64780831},  // 4000 K
    {1.00000000, 0.83724153, 0.66650946},  // 4100 K
    {1.00000000, 0.84554805, 0.68471105},  // 4200 K
    {1.00000000, 0.85354643, 0.70243015},  // 4300 K
    {1.00000000, 0.86125175, 0.71968288},  // 4400 K
    {1.00000000, 0.86867815, 0.73648452},  // 4500 K
    {1.00000000, 0.87583883, 0.75284960},  // 4600 K
    {1.00000000, 0.88274619, 0.76879199},  // 4700 K
    {1.00000000, 0.88941186, 0.78432495},  // 4800 K
    {1.00000000, 0.89584680, 0.79946121},  // 4900 K
    {1.00000000, 0.90206132, 0.81421297},  // 5000 K
    {1.00000000, 0.90937146, 0.82810913},  // 5100 K
    {1.00000000, 0.91655272, 0.84175462},  // 5200 K
    {1.00000000, 0.92360920, 0.85515995},  // 5300 K
    {1.00000000, 0.93054495, 0.86833447},  // 5400 K
    {1.00000000, 0.93736399, 0.88128661},  // 5500 K
    {1.00000000, 0.94407033, 0.89402401},  // 5600 K
    {1.00000000, 0.95066795, 0.90655365},  // 5700 K
    {1.00000000, 0.95716080, 0.91888196},  // 5800 K
    {1.00000000, 0.96355281, 0.93101491},  // 5900 K
    {1.00000000, 0.96984785, 0.94295805},  // 6000 K
    {1.00000000, 0.97604973, 0.95471661},  // 6100 K
    {1.00000000, 0.98216224, 0.96629553},  // 6200 K
    {1.00000000, 0.98818905, 0.97769946},  // 6300 K
    {1.00000000, 0.99413379, 0.98893287},  // 6400 K
    {1.00000000, 1.00000000, 1.00000000},  // 6500 K
}};
// clang-format on

}  // namespace

ChannelFactors WarmthFactors(int kelvin) {
  const int clamped = std::clamp(kelvin, kWarmestKelvin, kNeutralKelvin);
  const int row = (clamped - kWarmestKelvin) / kKelvinStep;
  const int past = (clamped - kWarmestKelvin) % kKelvinStep;
  const ChannelFactors& below = kTable[static_cast<std::size_t>(row)];
  if (past == 0) return below;
  const ChannelFactors& above = kTable[static_cast<std::size_t>(row + 1)];
  const double t = static_cast<double>(past) / kKelvinStep;
  const auto between = [t](double a, double b) { return a + (b - a) * t; };
  return {between(below.red, above.red), between(below.green, above.green),
          between(below.blue, above.blue)};
}

}  // namespace muan
