/*
 * Computes a date's sunrise and sunset in local minutes at a place. SunTimesOn takes the sun's
 * position once, at the zone's local noon, through SunAt. From the declination it finds the hour
 * angle at which the sun's upper edge meets the horizon. It places solar noon from the longitude
 * and the equation of time, and puts sunrise and sunset an equal half-day on either side of it.
 */
#include "warmth/sun_times.h"

#include <cmath>
#include <numbers>

namespace muan {
namespace {

constexpr double kSunriseZenith = 90.833;
// The Julian day at 1970-01-01 00:00 UTC, and at the epoch J2000.0.
constexpr double kJulianDayOf1970 = 2440587.5;
constexpr double kJulianDayOfJ2000 = 2451545.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Where the sun stands on a day: all the sunrise equation needs.
struct SunPosition {
  double declination = 0;     // degrees
  double equationOfTime = 0;  // minutes: apparent solar time minus mean solar time
};

SunPosition SunAt(double julianDay) {
  // Julian centuries since J2000.0; every polynomial below is in this variable.
  const double century = (julianDay - kJulianDayOfJ2000) / 36525.0;
  const double meanLongitude =
      std::fmod(280.46646 + century * (36000.76983 + century * 0.0003032), 360.0);
  const double meanAnomaly = 357.52911 + century * (35999.05029 - 0.0001537 * century);
  const double eccentricity = 0.016708634 - century * (0.000042037 + 0.0000001267 * century);
  const double anomaly = Radians(meanAnomaly);
  const double equationOfCentre =
      std::sin(anomaly) * (1.914602 - century * (0.004817 + 0.000014 * century)) +
      std::sin(2 * anomaly) * (0.019993 - 0.000101 * century) + std::sin(3 * anomaly) * 0.000289;
  const double trueLongitude = meanLongitude + equationOfCentre;
  const double node = Radians(125.04 - 1934.136 * century);
  const double apparentLongitude = trueLongitude - 0.00569 - 0.00478 * std::sin(node);
  const double meanObliquity =
      23.0 +
      (26.0 + (21.448 - century * (46.815 + century * (0.00059 - century * 0.001813))) / 60.0) /
          60.0;
  const double obliquity = Radians(meanObliquity + 0.00256 * std::cos(node));

  SunPosition sun;
  sun.declination = Degrees(std::asin(std::sin(obliquity) * std::sin(Radians(apparentLongitude))));
  const double y = std::pow(std::tan(obliquity / 2), 2);
  const double longitude = Radians(meanLongitude);
  sun.equationOfTime =
      4 * Degrees(y * std::sin(2 * longitude) - 2 * eccentricity * std::sin(anomaly) +
                  4 * eccentricity * y * std::sin(anomaly) * std::cos(2 * longitude) -
                  0.5 * y * y * std::sin(4 * longitude) -
                  1.25 * eccentricity * eccentricity * std::sin(2 * anomaly));
  return sun;
}

}  // namespace

SunDay SunTimesOn(CivilDate date, double latitude, double longitude, int utcOffsetMinutes) {
  // With an offset of +480 (UTC+8) this gives 240, so the sun is taken at 04:00 UTC, 240/1440 =
  // 0.1667 of a day after the date's UTC midnight.
  const double localNoon = 720.0 - utcOffsetMinutes;  // minutes of UTC
  const SunPosition sun =
      SunAt(kJulianDayOf1970 + static_cast<double>(DaysFromCivil(date)) + localNoon / 1440.0);

  // The cosine of the hour angle at which the sun's edge meets the horizon.
  const double place = Radians(latitude);
  const double declination = Radians(sun.declination);
  const double cosHourAngle =
      std::cos(Radians(kSunriseZenith)) / (std::cos(place) * std::cos(declination)) -
      std::tan(place) * std::tan(declination);
  // Above 1 the sun's edge never climbs to the horizon, so there is no sunrise; below -1 it never
  // sinks to it.
  if (cosHourAngle > 1) return {SunDayKind::PolarNight};
  if (cosHourAngle < -1) return {SunDayKind::PolarDay};

  // Each degree of hour angle is four minutes, since the earth turns 360 degrees in 1440 minutes.
  const double halfDay = 4 * Degrees(std::acos(cosHourAngle));  // minutes
  // At longitude 120 in UTC+8, with no equation of time, this is 720 - 480 + 480 = 720, so noon on
  // the clock.
  const double solarNoon = 720.0 - 4 * longitude - sun.equationOfTime + utcOffsetMinutes;
  return {SunDayKind::RisesAndSets, solarNoon - halfDay, solarNoon + halfDay};
}

}  // namespace muan
