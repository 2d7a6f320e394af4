#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "warmth/cities.h"
#include "warmth/sun_times.h"

namespace muan {
namespace {

// Sunrise and sunset by astral 1.6 (Debian's python3-astral), written by others from the same
// NOAA equations. Printed by
//   /usr/bin/python3 tests/oracles/sun_times.py
// and pasted here. Minutes of local time from the midnight that starts the date.
struct Reference {
  const char* place;
  double latitude;
  double longitude;
  CivilDate date;
  int utcOffsetMinutes;
  SunDayKind kind;
  double sunrise;
  double sunset;
};

// clang-format off
const Reference kAstral[] = {
// place, latitude, longitude, date, UTC offset (min), kind, sunrise, sunset (min)
{"北京", 39.90, 116.41, {2026, 3, 20}, 480, SunDayKind::RisesAndSets, 378.15, 1105.63},
{"北京", 39.90, 116.41, {2026, 6, 21}, 480, SunDayKind::RisesAndSets, 286.00, 1186.22},
{"北京", 39.90, 116.41, {2026, 9, 23}, 480, SunDayKind::RisesAndSets, 362.73, 1090.98},
{"北京", 39.90, 116.41, {2026, 12, 21}, 480, SunDayKind::RisesAndSets, 452.23, 1012.32},
{"上海", 31.23, 121.47, {2026, 3, 20}, 480, SunDayKind::RisesAndSets, 358.18, 1085.12},
{"上海", 31.23, 121.47, {2026, 6, 21}, 480, SunDayKind::RisesAndSets, 290.50, 1141.23},
{"上海", 31.23, 121.47, {2026, 9, 23}, 480, SunDayKind::RisesAndSets, 342.88, 1070.37},
{"上海", 31.23, 121.47, {2026, 12, 21}, 480, SunDayKind::RisesAndSets, 408.60, 1015.47},
{"乌鲁木齐", 43.83, 87.62, {2026, 3, 20}, 480, SunDayKind::RisesAndSets, 493.10, 1220.98},
{"乌鲁木齐", 43.83, 87.62, {2026, 6, 21}, 480, SunDayKind::RisesAndSets, 387.33, 1315.20},
{"乌鲁木齐", 43.83, 87.62, {2026, 9, 23}, 480, SunDayKind::RisesAndSets, 477.65, 1206.40},
{"乌鲁木齐", 43.83, 87.62, {2026, 12, 21}, 480, SunDayKind::RisesAndSets, 580.28, 1114.57},
{"哈尔滨", 45.80, 126.53, {2026, 3, 20}, 480, SunDayKind::RisesAndSets, 337.37, 1065.47},
{"哈尔滨", 45.80, 126.53, {2026, 6, 21}, 480, SunDayKind::RisesAndSets, 223.88, 1167.38},
{"哈尔滨", 45.80, 126.53, {2026, 9, 23}, 480, SunDayKind::RisesAndSets, 321.87, 1050.90},
{"哈尔滨", 45.80, 126.53, {2026, 12, 21}, 480, SunDayKind::RisesAndSets, 431.90, 951.68},
{"Longyearbyen", 78.22, 15.65, {2026, 3, 20}, 60, SunDayKind::RisesAndSets, 349.65, 1100.02},
{"Longyearbyen", 78.22, 15.65, {2026, 6, 21}, 120, SunDayKind::PolarDay, 0.00, 0.00},
{"Longyearbyen", 78.22, 15.65, {2026, 12, 21}, 60, SunDayKind::PolarNight, 0.00, 0.00},
{"Tromsø", 69.65, 18.96, {2026, 3, 20}, 60, SunDayKind::RisesAndSets, 342.65, 1080.53},
{"Tromsø", 69.65, 18.96, {2026, 5, 15}, 120, SunDayKind::RisesAndSets, 98.42, 1422.63},
{"Tromsø", 69.65, 18.96, {2026, 6, 21}, 120, SunDayKind::PolarDay, 0.00, 0.00},
{"Tromsø", 69.65, 18.96, {2026, 9, 23}, 120, SunDayKind::RisesAndSets, 388.70, 1124.43},
{"Tromsø", 69.65, 18.96, {2026, 12, 21}, 60, SunDayKind::PolarNight, 0.00, 0.00},
};
// clang-format on

// Both sides are the NOAA equations for the sun at local noon with the same 0.833 degrees of
// refraction and radius; what differs is rounding (astral truncates to whole seconds) and the
// constant as each writes it, well under a minute. A minute also lies far inside what a wrong
// constant, a sign or a zone counted twice would move.
constexpr double kToleranceMinutes = 1.0;

TEST(SunTimesOn, AgreesWithAstralWithinAMinuteInChinaAndFarNorth) {
  for (const Reference& r : kAstral) {
    SCOPED_TRACE(::testing::Message() << r.place << ' ' << r.date.year << '-' << r.date.month << '-'
                                      << r.date.day << " UTC+" << r.utcOffsetMinutes);
    const SunDay sun = SunTimesOn(r.date, r.latitude, r.longitude, r.utcOffsetMinutes);
    ASSERT_EQ(sun.kind, r.kind);
    if (r.kind != SunDayKind::RisesAndSets) continue;
    EXPECT_NEAR(sun.sunrise, r.sunrise, kToleranceMinutes);
    EXPECT_NEAR(sun.sunset, r.sunset, kToleranceMinutes);
  }
}

TEST(SunTimesOn, TheReferencePlacesInChinaAreThoseOfTheCityList) {
  for (const Reference& r : kAstral) {
    if (std::string_view(r.place) == "Longyearbyen" || std::string_view(r.place) == "Tromsø") {
      continue;
    }
    const auto city = FindCity(r.place);
    ASSERT_TRUE(city) << r.place;
    EXPECT_DOUBLE_EQ(city->latitude, r.latitude) << r.place;
    EXPECT_DOUBLE_EQ(city->longitude, r.longitude) << r.place;
  }
}

TEST(SunTimesOn, AZoneAnHourAheadReadsTheSameSunAnHourLaterOnTheClock) {
  // Tromsø on the day Norway's clocks go forward: the sun is the same, the clock an hour on.
  const SunDay winter = SunTimesOn({2026, 3, 29}, 69.65, 18.96, 60);
  const SunDay summer = SunTimesOn({2026, 3, 29}, 69.65, 18.96, 120);
  ASSERT_EQ(winter.kind, SunDayKind::RisesAndSets);
  ASSERT_EQ(summer.kind, SunDayKind::RisesAndSets);
  // Within a minute: the sun is taken at local noon, an hour apart on the two clocks.
  EXPECT_NEAR(summer.sunrise - winter.sunrise, 60, 1);
  EXPECT_NEAR(summer.sunset - winter.sunset, 60, 1);
}

TEST(SunTimesOn, SouthOfTheEquatorTheSeasonsAreTurnedRound) {
  // At the December solstice the day is long in the south and short in the north, as long in one
  // as the night in the other.
  const SunDay north = SunTimesOn({2026, 12, 21}, 39.90, 116.41, 480);
  const SunDay south = SunTimesOn({2026, 12, 21}, -39.90, 116.41, 480);
  const double northDay = north.sunset - north.sunrise;
  const double southDay = south.sunset - south.sunrise;
  EXPECT_LT(northDay, 12 * 60);
  EXPECT_GT(southDay, 12 * 60);
  // The two days share the noon; together they make a whole day, and the refraction lengthens
  // each by some ten minutes.
  EXPECT_NEAR((north.sunrise + north.sunset) / 2, (south.sunrise + south.sunset) / 2, 0.01);
  EXPECT_GT(northDay + southDay, 24 * 60);
  EXPECT_LT(northDay + southDay, 24 * 60 + 30);
}

}  // namespace
}  // namespace muan
