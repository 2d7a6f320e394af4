#include "light/ramp_loading.h"

#include "light/ramp_arithmetic.h"

namespace muan {

RampLoad LoadRampChecked(DisplayService& service, const Display& display, const GammaRamp& wanted,
                         int tries) {
  RampLoad load;
  for (int attempt = 0; attempt < tries && !load.accepted; ++attempt) {
    // The answer is not trusted either way: only the read-back tells.
    service.LoadRamp(display, wanted);
    load.carried = service.ReadRamp(display);
    load.accepted = load.carried && RampsMatch(*load.carried, wanted);
  }
  return load;
}

}  // namespace muan
