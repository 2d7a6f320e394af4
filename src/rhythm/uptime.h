#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace muan {

// Whole minutes since the system started. 64-bit all the way, so that weeks of uptime neither
// overflow the figure nor wrap with the 32-bit tick count.
std::int64_t UptimeMinutes(std::int64_t tickMilliseconds);

// The uptime figure as the window shows it: "已启用:N分钟".
std::string UptimeCaption(std::int64_t minutes);

// The figure's colour after `minutes` of uptime, warmer the longer the machine has run. Nothing up
// to an hour: the label keeps whatever colour it has.
std::optional<std::uint32_t> UptimeColour(std::int64_t minutes);

}  // namespace muan
