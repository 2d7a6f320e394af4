#include "light/ramp_loading.h"

#include "light/ramp_arithmetic.h"

namespace muan {

std::optional<GammaRamp> ReadDisplayRamp(Services& services, Handle dc) {
  GammaRamp ramp;
  if (!services.GetDeviceGammaRamp(dc, ramp)) return std::nullopt;
  return ramp;
}

RampLoad LoadRampChecked(Services& services, Handle dc, const GammaRamp& wanted) {
  constexpr int kTries = 2;
  RampLoad load;
  for (int attempt = 0; attempt < kTries && !load.accepted; ++attempt) {
    // The answer is not trusted either way: only the read-back tells.
    services.SetDeviceGammaRamp(dc, wanted);
    load.carried = ReadDisplayRamp(services, dc);
    load.accepted = load.carried && RampsMatch(*load.carried, wanted);
  }
  return load;
}

}  // namespace muan
