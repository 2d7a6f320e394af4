/*
 * Converts the system's uptime from milliseconds to whole minutes, and the minutes into the
 * caption and the optional colour the window shows for them.
 */
#include "rhythm/uptime.h"

#include "base/colour.h"

namespace muan {

std::int64_t UptimeMinutes(std::int64_t tickMilliseconds) {
  constexpr std::int64_t kMillisecondsPerMinute = 60000;
  std::int64_t minutes = tickMilliseconds / kMillisecondsPerMinute;
  // Round towards minus infinity, as a floor does.
  if (tickMilliseconds % kMillisecondsPerMinute < 0) --minutes;
  return minutes;
}

std::string UptimeCaption(std::int64_t minutes) {
  return "已启用:" + std::to_string(minutes) + "分钟";
}

std::optional<std::uint32_t> UptimeColour(std::int64_t minutes) {
  // The first threshold that matches wins: 241 minutes gives Rgb(255, 0, 0), 61 gives Rgb(50, 0,
  // 255), and exactly 60 gives nothing.
  if (minutes > 240) return Rgb(255, 0, 0);
  if (minutes > 180) return Rgb(255, 255, 0);
  if (minutes > 120) return Rgb(200, 0, 255);
  if (minutes > 60) return Rgb(50, 0, 255);
  return std::nullopt;
}

}  // namespace muan
