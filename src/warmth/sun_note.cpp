/*
 * Gives the window a sentence in sun mode when today, at the chosen place, has no sunrise or no
 * sunset, judged by the kind of day SunTimesOn reports.
 */
#include "warmth/sun_note.h"

#include "warmth/sun_times.h"

namespace muan {

std::optional<std::string> PolarNote(const WarmSettings& settings, const CivilTime& now) {
  if (settings.mode != WarmMode::Sun) return std::nullopt;
  // Clamping first keeps a non-finite or out-of-range place out of the sun equations.
  const WarmSettings limited = WithinLimits(settings);
  const SunDay sun = SunTimesOn({now.year, now.month, now.day}, limited.latitude, limited.longitude,
                                now.utcOffsetMinutes);
  switch (sun.kind) {
    case SunDayKind::PolarDay:
      return "今天这里太阳不落（极昼），屏幕全天保持日间色温。";
    case SunDayKind::PolarNight:
      return "今天这里太阳不升起（极夜），暖光全天开着。";
    case SunDayKind::RisesAndSets:
      break;
  }
  return std::nullopt;
}

}  // namespace muan
