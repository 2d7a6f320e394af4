/*
 * Checks the warmth schedule in sun mode. WarmAt marks the time from sunset to sunrise as warm,
 * and the light fades for thirty minutes after each turn. NextWarmChange must land on sunset, on
 * the fade's end and on sunrise within a minute of the reference times, and polar days and nights
 * must hold steady. An override that holds until OverrideRelease gives sunrise is checked too, as
 * is PolarNote speaking only in sun mode during a polar day or night. MinutesFromMidnight turns
 * each returned CivilTime into clock minutes so it can be set against the reference constants.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "warmth/cities.h"
#include "warmth/sun_note.h"
#include "warmth/warm_schedule.h"

namespace muan {
namespace {

// Reference times from astral 1.6 (tests/oracles/sun_times.py, the table of
// warmth_sun_times_test.cpp), in minutes of local time; the schedule keeps to the whole minute.
constexpr double kBeijingSunrise20260621 = 286.00;
constexpr double kBeijingSunset20260621 = 1186.22;
// 1422.63 minutes is 23:42.6 on the clock, only some seventeen minutes before midnight.
constexpr double kTromsoSunset20260515 = 1422.63;
// The first sunrise after Longyearbyen's polar night of 2026 is on 16 February 2027.
constexpr double kLongyearbyenSunrise20270216 = 680.10;
constexpr double kToleranceMinutes = 1.0;

// Seconds are always zero; `offset` is the zone the clock reading belongs to, in minutes east of
// UTC.
CivilTime On(int year, int month, int day, int hour, int minute, int offset) {
  return {year, month, day, hour, minute, 0, offset};
}

// The fade and the night are fixed, so every expected 3400 K and every thirty-minute step below
// follows from these two values.
WarmSettings BySun(double latitude, double longitude) {
  WarmSettings settings;
  settings.mode = WarmMode::Sun;
  settings.latitude = latitude;
  settings.longitude = longitude;
  settings.fade = 30;
  settings.night = 3400;
  return settings;
}

WarmSettings InBeijing() {
  const City beijing = *FindCity("北京");
  return BySun(beijing.latitude, beijing.longitude);
}

// The same coordinates as the Longyearbyen rows of the reference table, given directly rather than
// looked up.
WarmSettings InLongyearbyen() { return BySun(78.22, 15.65); }

// Minutes of the clock from local midnight of a date to `t`.
double MinutesFromMidnight(int year, int month, int day, const CivilTime& t) {
  using namespace std::chrono;
  // The zone offset is ignored on purpose: both ends are read on the clock, so the result is
  // wall-clock minutes. A `t` on the following day adds 1440, and seconds become fractions, so
  // 19:46:13 gives 1186.217.
  const auto from = sys_days{std::chrono::year{year} / month / day};
  const auto to = sys_days{std::chrono::year{t.year} / t.month / t.day} + hours{t.hour} +
                  minutes{t.minute} + seconds{t.second};
  return duration<double, std::ratio<60>>(to - from).count();
}

TEST(WarmAtBySun, BeijingIsWarmFromSunsetToSunrise) {
  const WarmSettings settings = InBeijing();
  struct Case {
    int hour;
    int minute;
    bool warm;
    int kelvin;  // 0: between the two, fading
  };
  // 21 June 2026: sunrise 04:46.0, sunset 19:46.2.
  const Case cases[] = {
      {0, 30, true, 3400},  {4, 44, true, 3400},  {4, 48, false, 0},
      {5, 20, false, 6500}, {12, 0, false, 6500}, {19, 44, false, 6500},
      {19, 48, true, 0},    {20, 20, true, 3400}, {23, 0, true, 3400},
  };
  for (const Case& c : cases) {
    const WarmState state = WarmAt(settings, On(2026, 6, 21, c.hour, c.minute, 480));
    SCOPED_TRACE(::testing::Message() << c.hour << ':' << c.minute << ", " << state.kelvin << " K");
    EXPECT_EQ(state.warm, c.warm);
    // A zero kelvin marks a moment inside a fade, where only the open range between night and day
    // is checked.
    if (c.kelvin != 0) {
      EXPECT_EQ(state.kelvin, c.kelvin);
    } else {
      EXPECT_GT(state.kelvin, 3400);
      EXPECT_LT(state.kelvin, 6500);
    }
  }
}

TEST(NextWarmChange, BySunIsSunsetThenTheFadesEndThenSunrise) {
  const WarmSettings settings = InBeijing();
  const auto sunset = NextWarmChange(settings, On(2026, 6, 21, 12, 0, 480));
  ASSERT_TRUE(sunset);
  EXPECT_NEAR(MinutesFromMidnight(2026, 6, 21, *sunset), kBeijingSunset20260621, kToleranceMinutes);
  // Feeding the sunset back in as the new moment yields the fade's end, so the answer always lies
  // after the moment asked.
  const auto night = NextWarmChange(settings, *sunset);
  ASSERT_TRUE(night);
  // Exactly thirty minutes later, since BySun sets a thirty-minute fade and the schedule keeps to
  // whole minutes.
  EXPECT_EQ(MinutesFromMidnight(2026, 6, 21, *night),
            MinutesFromMidnight(2026, 6, 21, *sunset) + 30);
  // Near the solstice one day's sunrise lies within seconds of the next.
  const auto sunrise = NextWarmChange(settings, On(2026, 6, 21, 23, 0, 480));
  ASSERT_TRUE(sunrise);
  EXPECT_NEAR(MinutesFromMidnight(2026, 6, 22, *sunrise), kBeijingSunrise20260621,
              kToleranceMinutes);
  // The returned time keeps the zone of the moment asked.
  EXPECT_EQ(sunrise->utcOffsetMinutes, 480);
}

TEST(WarmAtBySun, AShortNorthernNightStillFadesIn) {
  // Tromsø, 15 May 2026: the sun sets at 23:42.6 and rises again before two.
  const WarmSettings settings = BySun(69.65, 18.96);
  // At 23:40 the sun has not yet set (23:42.6); by 23:45 it has.
  EXPECT_FALSE(WarmAt(settings, On(2026, 5, 15, 23, 40, 120)).warm);
  EXPECT_TRUE(WarmAt(settings, On(2026, 5, 15, 23, 45, 120)).warm);
  // The fade ends at 1422.63 + 30 = 1452.63 minutes, 00:12.6 the next day, so at 00:30 the night
  // is full.
  EXPECT_EQ(WarmAt(settings, On(2026, 5, 16, 0, 30, 120)), (WarmState{3400, true, false}));
  // Sunrise at 98.42 minutes (01:38.4) plus thirty minutes of fade ends by 02:08.4, so 03:00 is
  // full day.
  EXPECT_EQ(WarmAt(settings, On(2026, 5, 16, 3, 0, 120)), (WarmState{6500, false, false}));
  const auto sunset = NextWarmChange(settings, On(2026, 5, 15, 12, 0, 120));
  ASSERT_TRUE(sunset);
  EXPECT_NEAR(MinutesFromMidnight(2026, 5, 15, *sunset), kTromsoSunset20260515, kToleranceMinutes);
}

TEST(WarmAtBySun, APolarDayStaysDayAndAPolarNightStaysWarm) {
  const WarmSettings settings = InLongyearbyen();
  for (const int hour : {0, 6, 12, 18, 23}) {
    EXPECT_EQ(WarmAt(settings, On(2026, 6, 21, hour, 30, 120)), (WarmState{6500, false, false}))
        << hour;
    // Both the winter solstice and a late-autumn day inside the polar night stay fully warm at
    // every hour.
    EXPECT_EQ(WarmAt(settings, On(2026, 12, 21, hour, 30, 60)), (WarmState{3400, true, false}))
        << hour;
    EXPECT_EQ(WarmAt(settings, On(2026, 11, 20, hour, 30, 60)), (WarmState{3400, true, false}))
        << hour;
  }
}

TEST(NextWarmChange, AfterAPolarDayOrNightIsWhereTheSunSetsOrRisesAgain) {
  const WarmSettings settings = InLongyearbyen();
  // astral's first sunset after the midnight sun is at 00:09 on 26 August (the evening of the
  // 25th); the schedule's first night begins within that day.
  const auto firstNight = NextWarmChange(settings, On(2026, 6, 21, 12, 0, 120));
  ASSERT_TRUE(firstNight);
  const double fromThe25th = MinutesFromMidnight(2026, 8, 25, *firstNight);
  // The window runs from one day before that midnight to ten minutes past the following one,
  // leaving room for the sunset just after midnight.
  EXPECT_GE(fromThe25th, -24 * 60);
  EXPECT_LE(fromThe25th, 24 * 60 + 10);
  EXPECT_TRUE(WarmAt(settings, *firstNight).warm);

  const auto firstDay = NextWarmChange(settings, On(2026, 12, 21, 12, 0, 60));
  ASSERT_TRUE(firstDay);
  EXPECT_NEAR(MinutesFromMidnight(2027, 2, 16, *firstDay), kLongyearbyenSunrise20270216,
              kToleranceMinutes);
  EXPECT_FALSE(WarmAt(settings, *firstDay).warm);
}

TEST(WarmAtBySun, ReadsTheSunOnTheClockOfTheMoment) {
  // On the day Norway's clocks go forward, the same sunset comes an hour later on the summer
  // clock than on the winter one.
  const WarmSettings settings = BySun(69.65, 18.96);
  const auto winter = NextWarmChange(settings, On(2026, 3, 29, 12, 0, 60));
  const auto summer = NextWarmChange(settings, On(2026, 3, 29, 12, 0, 120));
  // Both must exist before either is dereferenced below.
  ASSERT_TRUE(winter && summer);
  EXPECT_NEAR(MinutesFromMidnight(2026, 3, 29, *summer) - MinutesFromMidnight(2026, 3, 29, *winter),
              60, 1);
}

TEST(WarmOverrideBySun, NotWarmNowHoldsUntilSunrise) {
  const WarmSettings settings = InBeijing();
  const WarmOverride manual{false, On(2026, 6, 21, 22, 0, 480)};
  // The override turned warmth off at 22:00, so at 03:00 the light is day and marked manual,
  // though the sun says night.
  EXPECT_EQ(WarmAt(settings, On(2026, 6, 22, 3, 0, 480), manual), (WarmState{6500, false, true}));
  const auto release = OverrideRelease(settings, manual);
  ASSERT_TRUE(release);
  EXPECT_NEAR(MinutesFromMidnight(2026, 6, 22, *release), kBeijingSunrise20260621,
              kToleranceMinutes);
  // At the release the override no longer applies: the manual flag is gone and the morning is
  // already day.
  EXPECT_EQ(WarmAt(settings, *release, manual), (WarmState{6500, false, false}));
}

TEST(PolarNote, TellsOfAPolarDayOrNightInSunModeOnly) {
  const WarmSettings settings = InLongyearbyen();
  const auto summer = PolarNote(settings, On(2026, 6, 21, 12, 0, 120));
  const auto winter = PolarNote(settings, On(2026, 12, 21, 12, 0, 60));
  ASSERT_TRUE(summer && winter);
  EXPECT_NE(summer->find("极昼"), std::string::npos) << *summer;
  EXPECT_NE(winter->find("极夜"), std::string::npos) << *winter;

  // At the equinox the sun rises and sets there, so there is nothing to tell.
  EXPECT_EQ(PolarNote(settings, On(2026, 3, 20, 12, 0, 60)), std::nullopt);
  EXPECT_EQ(PolarNote(InBeijing(), On(2026, 6, 21, 12, 0, 480)), std::nullopt);
  WarmSettings byTheClock = settings;
  byTheClock.mode = WarmMode::Clock;
  // Even in a polar day, clock mode gives no note.
  EXPECT_EQ(PolarNote(byTheClock, On(2026, 6, 21, 12, 0, 120)), std::nullopt);
}

}  // namespace
}  // namespace muan
