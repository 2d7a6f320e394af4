#pragma once

namespace muan {

// The colour temperatures warm light moves between, in kelvin.
inline constexpr int kNeutralKelvin = 6500;  // the day's light: the display's own colours
inline constexpr int kWarmestKelvin = 1900;  // the warmest night the user can choose
inline constexpr int kKelvinStep = 100;      // the night temperature's step

}  // namespace muan
