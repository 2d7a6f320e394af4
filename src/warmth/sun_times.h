#pragma once

#include "warmth/civil_days.h"

namespace muan {

enum class SunDayKind {
  RisesAndSets,
  PolarDay,    // the sun stays above the horizon all day
  PolarNight,  // the sun stays below the horizon all day
};

// The sun's day at a place. Times are minutes of local time from the midnight that starts the
// date; far north or far from the zone's meridian they may fall before 0 or after 1440 (a sunset
// at 00:09 the next morning is 1449).
struct SunDay {
  SunDayKind kind = SunDayKind::RisesAndSets;
  double sunrise = 0;  // RisesAndSets only
  double sunset = 0;   // RisesAndSets only
};

// Sunrise and sunset of `date` at a place (degrees, north and east positive), in the local time
// of a zone `utcOffsetMinutes` ahead of UTC. NOAA's solar equations, the sun taken at local noon
// of the date; the sun's upper edge touches the horizon at a zenith of 90.833 degrees (its
// radius and the air's refraction).
SunDay SunTimesOn(CivilDate date, double latitude, double longitude, int utcOffsetMinutes);

}  // namespace muan
