#pragma once

#include <cstdint>
#include <string_view>

namespace muan {

// CycleCounter runs 1..120 and starts again: one cycle is two hours of ticks.
inline constexpr std::int16_t kCycleLength = 120;

// Whether a window closed to the tray comes back at this counter, for the text of the frequency
// box. Only the exact texts "30", "60" and "120" are frequencies; any other text never pops.
bool PopUpDue(std::string_view frequency, int counter);

}  // namespace muan
