#pragma once

#include <optional>
#include <string>

#include "warmth/warm_schedule.h"

namespace muan {

// The sentence the window shows in sun mode on a day the sun does not set or does not rise at
// the chosen place, saying what the light does instead; nothing on an ordinary day or in another
// mode.
std::optional<std::string> PolarNote(const WarmSettings& settings, const CivilTime& now);

}  // namespace muan
