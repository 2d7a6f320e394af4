#pragma once

#include "base/colour_temperature.h"

namespace muan {

// What each channel's ramp words are multiplied by so that the display's white shows the colour
// of light at a temperature. Red stays 1; green and blue fall as the light gets warmer.
struct ChannelFactors {
  double red = 1.0;
  double green = 1.0;
  double blue = 1.0;

  friend bool operator==(const ChannelFactors&, const ChannelFactors&) = default;
};

// The factors for `kelvin`, clamped to kWarmestKelvin..kNeutralKelvin: the table's row, or the
// straight line between the two rows around it. At kNeutralKelvin every factor is exactly 1.
ChannelFactors WarmthFactors(int kelvin);

}  // namespace muan
