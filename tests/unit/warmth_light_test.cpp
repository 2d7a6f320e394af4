#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "warmth/local_seconds.h"
#include "warmth/warm_light.h"

namespace muan {
namespace {

constexpr int kNight = 3400;

CivilTime At(int hour, int minute, int second = 0, int day = 14) {
  return CivilTime{2026, 12, day, hour, minute, second, 8 * 60};
}

CivilTime Plus(const CivilTime& time, std::int64_t seconds) {
  return CivilTimeAt(LocalSecondOf(time) + seconds, time.utcOffsetMinutes);
}

WarmSettings ByTheClock(int fade = 30) {
  WarmSettings settings;
  settings.mode = WarmMode::Clock;
  settings.night = kNight;
  settings.from = 21 * 60;
  settings.to = 7 * 60;
  settings.fade = fade;
  return settings;
}

WarmSettings AlwaysOn() {
  WarmSettings settings;
  settings.mode = WarmMode::On;
  settings.night = kNight;
  return settings;
}

double Mireds(int kelvin) { return 1e6 / kelvin; }

TEST(KelvinBetween, MovesInEvenStepsOfMireds) {
  EXPECT_EQ(KelvinBetween(6500, 3400, 0.0), 6500);
  EXPECT_EQ(KelvinBetween(6500, 3400, 1.0), 3400);
  EXPECT_EQ(KelvinBetween(6500, 3400, -1.0), 6500);
  EXPECT_EQ(KelvinBetween(6500, 3400, 2.0), 3400);
  // Halfway in mireds is not halfway in kelvin: the warm end is reached in even steps.
  const int half = KelvinBetween(6500, 3400, 0.5);
  EXPECT_NEAR(Mireds(half), (Mireds(6500) + Mireds(3400)) / 2, 0.1);
  EXPECT_LT(half, (6500 + 3400) / 2);
  EXPECT_EQ(KelvinBetween(3400, 6500, 0.5), half);
}

// A start at 23:00 by the clock, or any time with the light always on, shows the night's warmth
// after the short fade, never at once and never counted from the start.
TEST(WarmLight, AStartInTheNightFadesToTheWarmthOfTheMomentInTwoSeconds) {
  for (const WarmSettings& settings : {ByTheClock(), AlwaysOn()}) {
    WarmLight warm;
    warm.SetSettings(settings, 0);
    WarmLight::Step step = warm.Update(At(23, 0), 0);
    EXPECT_EQ(step.kelvin, kNeutralKelvin);
    EXPECT_EQ(step.nextInMs, WarmLight::kFastestStepMs);

    int previous = step.kelvin;
    int steps = 0;
    for (std::int64_t ms = 250; ms < WarmLight::kShortFadeMs; ms += 250) {
      step = warm.Update(Plus(At(23, 0), ms / 1000), ms);
      EXPECT_LT(step.kelvin, previous) << ms;
      EXPECT_GT(step.kelvin, kNight) << ms;
      previous = step.kelvin;
      ++steps;
    }
    EXPECT_LE(steps, 8) << "at most a few steps a second";
    step = warm.Update(Plus(At(23, 0), 2), WarmLight::kShortFadeMs);
    EXPECT_EQ(step.kelvin, kNight);
    EXPECT_EQ(warm.Shown(), kNight);
  }
}

TEST(WarmLight, BetweenChangesItWakesOnlyAtTheNextChange) {
  WarmLight warm;
  warm.SetSettings(ByTheClock(), 0);
  warm.Update(At(12, 0), 0);
  const WarmLight::Step step = warm.Update(At(12, 0), 5000);
  EXPECT_EQ(step.kelvin, kNeutralKelvin);
  EXPECT_EQ(step.nextInMs, 9 * 3600 * 1000);

  // Always on: nothing ever changes again, no timer.
  WarmLight on;
  on.SetSettings(AlwaysOn(), 0);
  on.Update(At(12, 0), 0);
  EXPECT_EQ(on.Update(At(12, 0), 5000).nextInMs, std::nullopt);

  // Off and never touched: neutral, no timer.
  WarmLight off;
  EXPECT_EQ(off.Update(At(22, 0), 0), (WarmLight::Step{kNeutralKelvin, std::nullopt}));
}

// A 30-minute fade from 6500 K to 3400 K moves about 141 mireds: a step about every 13 s, each
// about one mired, and never faster than the fastest step.
TEST(WarmLight, AScheduledFadeStepsAboutOneMiredAtATime) {
  WarmLight warm;
  warm.SetSettings(ByTheClock(), 0);
  warm.Update(At(20, 0), 0);
  warm.Update(At(20, 0), WarmLight::kShortFadeMs);

  CivilTime now = At(21, 0);
  std::int64_t uptime = 10'000'000;
  int steps = 0;
  int previous = kNeutralKelvin;
  while (LocalSecondOf(now) < LocalSecondOf(At(21, 30))) {
    const WarmLight::Step step = warm.Update(now, uptime);
    ASSERT_TRUE(step.nextInMs.has_value());
    EXPECT_GE(*step.nextInMs, WarmLight::kFastestStepMs);
    EXPECT_LE(std::abs(Mireds(step.kelvin) - Mireds(previous)), 1.5) << steps;
    previous = step.kelvin;
    now = Plus(now, std::max<std::int64_t>(*step.nextInMs / 1000, 1));
    uptime += *step.nextInMs;
    ++steps;
  }
  EXPECT_GT(steps, 100);
  EXPECT_LT(steps, 200);
  const WarmLight::Step night = warm.Update(At(21, 31), uptime);
  EXPECT_EQ(night.kelvin, kNight);
  // Then it sleeps until the morning's fade.
  EXPECT_EQ(night.nextInMs, (9 * 60 + 29) * 60 * 1000);
}

TEST(WarmLight, TheTraysChoiceHoldsUntilTheScheduleNextChanges) {
  WarmLight warm;
  warm.SetSettings(ByTheClock(), 0);
  warm.Update(At(23, 0), 0);
  warm.Update(At(23, 0), WarmLight::kShortFadeMs);
  EXPECT_TRUE(warm.Warm(At(23, 0)));

  warm.Toggle(At(23, 0), 10000);
  EXPECT_FALSE(warm.Warm(At(23, 0)));
  EXPECT_EQ(warm.Update(At(23, 0, 2), 10000 + WarmLight::kShortFadeMs).kelvin, kNeutralKelvin);
  EXPECT_EQ(warm.Update(At(3, 0, 0, 15), 20000).kelvin, kNeutralKelvin);
  // From the morning's set time the schedule leads again.
  EXPECT_EQ(warm.Update(At(12, 0, 0, 15), 30000).kelvin, kNeutralKelvin);
  EXPECT_FALSE(warm.Warm(At(12, 0, 0, 15)));
  EXPECT_TRUE(warm.Warm(At(22, 0, 0, 15)));

  // Warm now in the afternoon, until the evening.
  warm.Toggle(At(15, 0, 0, 15), 40000);
  EXPECT_TRUE(warm.Warm(At(15, 0, 0, 15)));
  EXPECT_EQ(warm.Update(At(15, 0, 5, 15), 40000 + WarmLight::kShortFadeMs).kelvin, kNight);
}

TEST(WarmLight, SwitchedOffAtOnceShowsNoWarmthAndNoFade) {
  WarmLight warm;
  warm.SetSettings(AlwaysOn(), 0);
  warm.Update(At(23, 0), WarmLight::kShortFadeMs);
  warm.SwitchOffAtOnce(At(23, 0));
  EXPECT_EQ(warm.Shown(), kNeutralKelvin);
  EXPECT_FALSE(warm.Warm(At(23, 0)));
  EXPECT_EQ(warm.Update(At(23, 1), 9000).kelvin, kNeutralKelvin);
}

TEST(WarmLight, ACatchUpFadesFromWhatWasShownToTheMoment) {
  WarmLight warm;
  warm.SetSettings(ByTheClock(0), 0);
  warm.Update(At(20, 0), WarmLight::kShortFadeMs);
  EXPECT_EQ(warm.Shown(), kNeutralKelvin);
  // The machine slept from 20:00 to 23:00.
  warm.Jump(50000);
  EXPECT_EQ(warm.Update(At(23, 0), 50000).kelvin, kNeutralKelvin);
  const int halfway = warm.Update(At(23, 0, 1), 51000).kelvin;
  EXPECT_LT(halfway, kNeutralKelvin);
  EXPECT_GT(halfway, kNight);
  EXPECT_EQ(warm.Update(At(23, 0, 2), 52000).kelvin, kNight);
}

TEST(CivilTimeOf, TakesTheClocksReading) {
  const LocalTime clock{21, 5, 9, 2026, 12, 13, 480};
  EXPECT_EQ(CivilTimeOf(clock), (CivilTime{2026, 12, 13, 21, 5, 9, 480}));
}

}  // namespace
}  // namespace muan
