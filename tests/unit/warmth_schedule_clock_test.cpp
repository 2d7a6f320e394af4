#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "warmth/warm_schedule.h"

namespace muan {
namespace {

CivilTime On(int year, int month, int day, int hour, int minute, int offset = 480) {
  return {year, month, day, hour, minute, 0, offset};
}

// `t` moved on by `seconds` on its own clock.
CivilTime Plus(const CivilTime& t, int seconds) {
  using namespace std::chrono;
  const sys_seconds moved = sys_days{year{t.year} / t.month / t.day} + hours{t.hour} +
                            minutes{t.minute} + std::chrono::seconds{t.second + seconds};
  const sys_days day = floor<days>(moved);
  const year_month_day date{day};
  const hh_mm_ss time{moved - day};
  return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
          int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
          t.utcOffsetMinutes};
}

// Seconds from `a` to `b` on the clock.
int SecondsBetween(const CivilTime& a, const CivilTime& b) {
  using namespace std::chrono;
  auto onClock = [](const CivilTime& t) {
    return sys_days{year{t.year} / t.month / t.day} + hours{t.hour} + minutes{t.minute} +
           seconds{t.second};
  };
  return static_cast<int>((onClock(b) - onClock(a)).count());
}

WarmSettings ByTheClock(int from, int to, int fade = 30, int night = 3400) {
  WarmSettings settings;
  settings.mode = WarmMode::Clock;
  settings.from = from;
  settings.to = to;
  settings.fade = fade;
  settings.night = night;
  return settings;
}

constexpr int H(int hour, int minute = 0) { return hour * 60 + minute; }

double Mireds(int kelvin) { return 1e6 / kelvin; }

// How far the light has gone from the day's 6500 K towards the night, counted in mireds: 0 the
// day, 1 the night.
double IntoNight(int kelvin, int night) {
  return (Mireds(kelvin) - Mireds(kNeutralKelvin)) / (Mireds(night) - Mireds(kNeutralKelvin));
}

// Kelvin are whole numbers: near 3400 K one kelvin is about 0.09 mireds, 0.0006 of the way.
constexpr double kRounding = 0.002;

struct Moment {
  int hour;
  int minute;
  double intoNight;
  bool warm;
};

void ExpectMoments(const WarmSettings& settings, std::initializer_list<Moment> moments) {
  for (const Moment& m : moments) {
    const WarmState state = WarmAt(settings, On(2026, 1, 10, m.hour, m.minute));
    SCOPED_TRACE(::testing::Message() << m.hour << ':' << m.minute << ", " << state.kelvin << " K");
    EXPECT_NEAR(IntoNight(state.kelvin, settings.night), m.intoNight, kRounding);
    EXPECT_EQ(state.warm, m.warm);
    EXPECT_FALSE(state.manual);
  }
}

TEST(WarmAtByTheClock, LeavesTheDayAt21ReachesTheNightAt2130AndComesBackFrom07To0730) {
  const WarmSettings settings = ByTheClock(H(21), H(7));
  ExpectMoments(settings, {
                              {20, 59, 0, false},
                              {21, 0, 0, true},  // the fade starts: warm, still 6500 K
                              {21, 15, 0.5, true},
                              {21, 30, 1, true},
                              {23, 0, 1, true},
                              {3, 0, 1, true},
                              {6, 59, 1, true},
                              {7, 0, 1, false},  // the fade out starts: no longer warm
                              {7, 15, 0.5, false},
                              {7, 30, 0, false},
                              {12, 0, 0, false},
                          });
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 10, 20, 59)).kelvin, 6500);
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 10, 23, 0)).kelvin, 3400);
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 10, 7, 30)).kelvin, 6500);
}

TEST(WarmAtByTheClock, TheFadeTakesEvenStepsOfMiredsEachMinute) {
  const WarmSettings settings = ByTheClock(H(21), H(7), 30, 1900);
  const double step = (Mireds(1900) - Mireds(6500)) / 30;
  for (int minute = 1; minute <= 30; ++minute) {
    const int before = WarmAt(settings, On(2026, 1, 10, 21, minute - 1)).kelvin;
    const int after = WarmAt(settings, On(2026, 1, 10, 21, minute)).kelvin;
    EXPECT_NEAR(Mireds(after) - Mireds(before), step, 0.2) << "21:" << minute;
  }
  // Halfway in mireds lies far below halfway in kelvin (4200 K).
  EXPECT_LT(WarmAt(settings, On(2026, 1, 10, 21, 15)).kelvin, 3000);
}

TEST(WarmAtByTheClock, APeriodInsideOneDay) {
  ExpectMoments(ByTheClock(H(13), H(14)), {
                                              {0, 0, 0, false},
                                              {12, 59, 0, false},
                                              {13, 0, 0, true},
                                              {13, 15, 0.5, true},
                                              {13, 30, 1, true},
                                              {13, 59, 1, true},
                                              {14, 0, 1, false},
                                              {14, 15, 0.5, false},
                                              {14, 30, 0, false},
                                              {23, 59, 0, false},
                                          });
}

TEST(WarmAtByTheClock, WithoutAFadeTheLightTurnsAtTheSetSecond) {
  const WarmSettings settings = ByTheClock(H(21), H(7), 0);
  const CivilTime evening = On(2026, 1, 10, 21, 0);
  const CivilTime morning = On(2026, 1, 11, 7, 0);
  EXPECT_EQ(WarmAt(settings, Plus(evening, -1)), (WarmState{6500, false, false}));
  EXPECT_EQ(WarmAt(settings, evening), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, Plus(morning, -1)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, morning), (WarmState{6500, false, false}));
}

TEST(WarmAtByTheClock, FromTheSameAsToIsNoNightAtAll) {
  for (const int fade : {0, 30}) {
    const WarmSettings settings = ByTheClock(H(21), H(21), fade);
    for (int minute = 0; minute < 24 * 60; minute += 5) {
      EXPECT_EQ(WarmAt(settings, On(2026, 1, 10, minute / 60, minute % 60)),
                (WarmState{6500, false, false}))
          << minute;
    }
    EXPECT_EQ(NextWarmChange(settings, On(2026, 1, 10, 12, 0)), std::nullopt);
  }
}

TEST(WarmAtByTheClock, NeverJumpsEvenWhenTheNightOrTheDayIsShorterThanTheFade) {
  // Each minute the light moves at most one minute's share of a whole fade.
  struct Case {
    int from;
    int to;
  };
  const Case cases[] = {
      {H(21), H(7)},
      {H(21), H(21, 10)},  // a night of 10 minutes: warms a third of the way, then back
      {H(21), H(20, 50)},  // a day of 10 minutes: cools a third of the way, then back
      {H(23, 50), H(0, 5)},
  };
  const double mostPerMinute = (Mireds(3400) - Mireds(6500)) / 30 + 0.2;
  for (const Case& c : cases) {
    const WarmSettings settings = ByTheClock(c.from, c.to);
    CivilTime t = On(2026, 1, 10, 0, 0);
    int kelvin = WarmAt(settings, t).kelvin;
    for (int minute = 1; minute <= 2 * 24 * 60; ++minute) {
      t = Plus(t, 60);
      const int next = WarmAt(settings, t).kelvin;
      ASSERT_LE(std::abs(Mireds(next) - Mireds(kelvin)), mostPerMinute)
          << c.from << "-" << c.to << " at " << t.hour << ':' << t.minute;
      kelvin = next;
    }
  }
  // The short night warms a third of the way by 21:10 and is back to day by 21:40.
  const WarmSettings shortNight = ByTheClock(H(21), H(21, 10));
  EXPECT_NEAR(IntoNight(WarmAt(shortNight, On(2026, 1, 10, 21, 10)).kelvin, 3400), 1.0 / 3,
              kRounding);
  EXPECT_EQ(WarmAt(shortNight, On(2026, 1, 10, 21, 40)).kelvin, 6500);
  // The short day cools a third of the way by 21:00; the fade back, thirty minutes like every
  // fade, reaches the night at 21:30.
  const WarmSettings shortDay = ByTheClock(H(21), H(20, 50));
  EXPECT_NEAR(IntoNight(WarmAt(shortDay, On(2026, 1, 10, 21, 0)).kelvin, 3400), 2.0 / 3, kRounding);
  EXPECT_GT(WarmAt(shortDay, On(2026, 1, 10, 21, 29)).kelvin, 3400);
  EXPECT_EQ(WarmAt(shortDay, On(2026, 1, 10, 21, 30)).kelvin, 3400);
}

TEST(WarmAtByTheClock, KeepsItsHoursOnTheClockAcrossDaylightSaving) {
  const WarmSettings settings = ByTheClock(H(21), H(7));
  // Spring: on 29 March 2026 the clock jumps from 02:00 (UTC+1) to 03:00 (UTC+2).
  EXPECT_EQ(WarmAt(settings, On(2026, 3, 29, 1, 30, 60)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 3, 29, 3, 30, 120)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 3, 29, 6, 59, 120)), (WarmState{3400, true, false}));
  EXPECT_NEAR(IntoNight(WarmAt(settings, On(2026, 3, 29, 7, 15, 120)).kelvin, 3400), 0.5,
              kRounding);
  EXPECT_EQ(WarmAt(settings, On(2026, 3, 29, 7, 30, 120)), (WarmState{6500, false, false}));
  EXPECT_EQ(NextWarmChange(settings, On(2026, 3, 29, 1, 30, 60)), On(2026, 3, 29, 7, 0, 60));
  // Autumn: on 25 October 2026 the clock goes back from 03:00 (UTC+2) to 02:00 (UTC+1); both
  // 02:30s are in the night, and the morning's fade starts at 07:00 on the clock.
  EXPECT_EQ(WarmAt(settings, On(2026, 10, 25, 2, 30, 120)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 10, 25, 2, 30, 60)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 10, 25, 6, 59, 60)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 10, 25, 7, 0, 60)), (WarmState{3400, false, false}));
}

TEST(WarmAtByTheClock, AFadeCutByTheSpringJumpGoesOnByTheClock) {
  // The night begins at 01:50; at 01:59 (UTC+1) nine of its thirty minutes are gone. The clock
  // then jumps to 03:00 (UTC+2), past the fade's end at 02:20: the night is there.
  const WarmSettings settings = ByTheClock(H(1, 50), H(7));
  EXPECT_NEAR(IntoNight(WarmAt(settings, On(2026, 3, 29, 1, 59, 60)).kelvin, 3400), 9.0 / 30,
              kRounding);
  EXPECT_EQ(WarmAt(settings, On(2026, 3, 29, 3, 0, 120)), (WarmState{3400, true, false}));
}

TEST(WarmAtByTheClock, IsTheLightOfTheMomentWhateverCameBefore) {
  const WarmSettings settings = ByTheClock(H(21), H(7));
  // A start or a wake-up in the middle of the night finds the night at once.
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 11, 3, 0)), (WarmState{3400, true, false}));
  // The same instant in two zones: 06:50 in UTC+8 is still night, 07:50 in UTC+9 is day.
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 11, 6, 50, 480)), (WarmState{3400, true, false}));
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 11, 7, 50, 540)), (WarmState{6500, false, false}));
  // A clock put back from 21:20 to 20:50 finds the day again.
  EXPECT_TRUE(WarmAt(settings, On(2026, 1, 10, 21, 20)).warm);
  EXPECT_EQ(WarmAt(settings, On(2026, 1, 10, 20, 50)), (WarmState{6500, false, false}));
}

TEST(WarmAt, OnIsAlwaysTheNightAndOffAlwaysTheDayWithNothingAhead) {
  WarmSettings on = ByTheClock(H(21), H(7), 30, 2700);
  on.mode = WarmMode::On;
  WarmSettings off = on;
  off.mode = WarmMode::Off;
  for (int hour = 0; hour < 24; hour += 3) {
    const CivilTime t = On(2026, 1, 10, hour, 0);
    EXPECT_EQ(WarmAt(on, t), (WarmState{2700, true, false})) << hour;
    EXPECT_EQ(WarmAt(off, t), (WarmState{6500, false, false})) << hour;
    EXPECT_EQ(NextWarmChange(on, t), std::nullopt);
    EXPECT_EQ(NextWarmChange(off, t), std::nullopt);
  }
}

TEST(WithinLimits, ClampsTheNightAndTheFadeAndWrapsTheHoursIntoTheDay) {
  WarmSettings wild = ByTheClock(H(25), -H(1), 90, 1000);
  wild.latitude = 123;
  wild.longitude = std::nan("");
  const WarmSettings limited = WithinLimits(wild);
  EXPECT_EQ(limited.night, 1900);
  EXPECT_EQ(limited.fade, 60);
  EXPECT_EQ(limited.from, H(1));
  EXPECT_EQ(limited.to, H(23));
  EXPECT_EQ(limited.latitude, 90);
  EXPECT_EQ(limited.longitude, WarmSettings{}.longitude);
  EXPECT_EQ(WithinLimits(ByTheClock(H(21), H(7), -5, 9000)).night, 6500);
  EXPECT_EQ(WithinLimits(ByTheClock(H(21), H(7), -5, 9000)).fade, 0);
  EXPECT_EQ(WithinLimits(ByTheClock(H(21), H(7))), ByTheClock(H(21), H(7)));

  // The schedule reads its settings within those limits.
  EXPECT_EQ(WarmAt(wild, On(2026, 1, 10, 3, 0)), (WarmState{1900, true, false}));
  EXPECT_NEAR(IntoNight(WarmAt(wild, On(2026, 1, 10, 1, 30)).kelvin, 1900), 0.5, kRounding);
}

TEST(NextWarmChange, IsTheNextStartOrEndOfAFade) {
  struct Case {
    int fade;
    CivilTime now;
    CivilTime next;
  };
  const Case cases[] = {
      {30, On(2026, 1, 10, 12, 0), On(2026, 1, 10, 21, 0)},
      {30, On(2026, 1, 10, 20, 59), On(2026, 1, 10, 21, 0)},
      {30, On(2026, 1, 10, 21, 0), On(2026, 1, 10, 21, 30)},
      {30, On(2026, 1, 10, 21, 15), On(2026, 1, 10, 21, 30)},
      {30, On(2026, 1, 10, 21, 30), On(2026, 1, 11, 7, 0)},
      {30, On(2026, 1, 10, 23, 0), On(2026, 1, 11, 7, 0)},
      {30, On(2026, 1, 11, 3, 0), On(2026, 1, 11, 7, 0)},
      {30, On(2026, 1, 11, 7, 0), On(2026, 1, 11, 7, 30)},
      {30, On(2026, 1, 11, 7, 15), On(2026, 1, 11, 7, 30)},
      {30, On(2026, 1, 11, 7, 30), On(2026, 1, 11, 21, 0)},
      {30, On(2026, 12, 31, 23, 0, 540), On(2027, 1, 1, 7, 0, 540)},
      {0, On(2026, 1, 10, 12, 0), On(2026, 1, 10, 21, 0)},
      {0, On(2026, 1, 10, 21, 0), On(2026, 1, 11, 7, 0)},
      {0, On(2026, 2, 28, 21, 0), On(2026, 3, 1, 7, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextWarmChange(ByTheClock(H(21), H(7), c.fade), c.now), c.next)
        << "fade " << c.fade << " from " << c.now.month << '-' << c.now.day << ' ' << c.now.hour
        << ':' << c.now.minute;
  }
}

TEST(NextWarmChange, NothingChangesBeforeItAndSomethingDoesThere) {
  // Asked every 7 minutes over two days of several schedules: a program that sleeps until the
  // answer misses nothing, and is not woken for nothing.
  auto mireds = [](const WarmSettings& settings, const CivilTime& t) {
    return Mireds(WarmAt(settings, t).kelvin);
  };
  for (const WarmSettings& settings :
       {ByTheClock(H(21), H(7)), ByTheClock(H(13), H(14), 0), ByTheClock(H(21), H(21, 10))}) {
    for (int minute = 0; minute < 2 * 24 * 60; minute += 7) {
      const CivilTime now = Plus(On(2026, 1, 10, 0, 0), minute * 60);
      SCOPED_TRACE(::testing::Message() << settings.from << "-" << settings.to << " asked at "
                                        << now.day << ' ' << now.hour << ':' << now.minute);
      const auto next = NextWarmChange(settings, now);
      ASSERT_TRUE(next);
      const int untilNext = SecondsBetween(now, *next);
      ASSERT_GT(untilNext, 0);
      ASSERT_LE(untilNext, 24 * 3600);

      const WarmState state = WarmAt(settings, now);
      const bool steady = WarmAt(settings, Plus(now, 60)) == state;
      // Every five minutes, and the last second: a change holds at least that long.
      for (int step = 60;; step += 300) {
        const int second = std::min(step, untilNext - 1);
        const WarmState later = WarmAt(settings, Plus(now, second));
        ASSERT_EQ(later.warm, state.warm) << "+" << second << " s";
        if (steady) {
          ASSERT_EQ(later, state) << "+" << second << " s";
        }
        if (second == untilNext - 1) break;
      }
      // At the change the warm state turns, or the light starts, stops or turns its way.
      const bool turns = WarmAt(settings, Plus(*next, -1)).warm != WarmAt(settings, *next).warm;
      const double before = mireds(settings, *next) - mireds(settings, Plus(*next, -60));
      const double after = mireds(settings, Plus(*next, 60)) - mireds(settings, *next);
      EXPECT_TRUE(turns || std::abs(after - before) > 0.5);
    }
  }
}

}  // namespace
}  // namespace muan
