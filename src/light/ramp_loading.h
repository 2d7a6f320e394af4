#pragma once

#include <optional>

#include "base/gamma_ramp.h"
#include "services/displays.h"

namespace muan {

struct RampLoad {
  // The display was read back carrying the ramp (within rounding).
  bool accepted = false;
  // What the display was read back carrying after the last try; nothing when it cannot be read.
  std::optional<GammaRamp> carried;
};

// Loads `wanted` into the display and reads it back, because the system's answer cannot be
// trusted: displays refuse ramps far from identity, some drivers fail the first call and some
// report success without applying the ramp. A load that did not take is tried again, up to
// `tries` loads in all.
RampLoad LoadRampChecked(DisplayService& service, const Display& display, const GammaRamp& wanted,
                         int tries = 2);

}  // namespace muan
