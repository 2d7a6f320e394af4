/*
 * Checks how a manual choice of warm or not warm, made at a given moment, combines with a 21:00 to
 * 07:00 schedule. WarmAt, OverrideRelease and NextWarmChange are plain functions of the settings,
 * the choice and a moment, so a test may ask about any moment in any order. The choice holds until
 * the first set time after it was made, which OverrideRelease returns. From then on the schedule
 * leads with its usual fade, and NextWarmChange gives the next moment the state moves.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "warmth/warm_schedule.h"

namespace muan {
namespace {

// A moment in January 2026 with seconds at zero; the offset is in minutes east of UTC, so 480 is
// the UTC+8 clock that the zone test starts from.
CivilTime On(int day, int hour, int minute, int offset = 480) {
  return {2026, 1, day, hour, minute, 0, offset};
}

// Set times are minutes after midnight: 1260 for 21:00 and 420 for 07:00. The fade runs after each
// set time, so the expectations below show fades from 21:00 to 21:30 and from 07:00 to 07:30.
WarmSettings NineToSeven(int fade = 30) {
  WarmSettings settings;
  settings.mode = WarmMode::Clock;
  settings.from = 21 * 60;
  settings.to = 7 * 60;
  settings.fade = fade;
  settings.night = 3400;
  return settings;
}

WarmOverride WarmNow(const CivilTime& at) { return {true, at}; }
WarmOverride NotWarmNow(const CivilTime& at) { return {false, at}; }

struct Expected {
  CivilTime at;
  WarmState state;
};

void ExpectStates(const WarmSettings& settings, const WarmOverride& manual,
                  std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    EXPECT_EQ(WarmAt(settings, e.at, manual), e.state)
        << "day " << e.at.day << ' ' << e.at.hour << ':' << e.at.minute << ": "
        << WarmAt(settings, e.at, manual).kelvin << " K";
  }
}

// Halfway through a 30-minute fade between 6500 K and 3400 K, in mireds.
bool HalfwayWarm(const WarmState& state) { return state.kelvin > 4400 && state.kelvin < 4550; }

// The third value of each state is true while the choice holds and false once the schedule leads
// again.
TEST(WarmOverride, NotWarmNowHoldsThroughTheNightAndTheScheduleLeadsFromTheMorning) {
  const WarmOverride manual = NotWarmNow(On(10, 23, 0));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(10, 23, 0), {6500, false, true}},
                   {On(11, 3, 0), {6500, false, true}},
                   {On(11, 6, 59), {6500, false, true}},
                   // Released at 07:00: the schedule's fade out has nothing to bring back.
                   {On(11, 7, 0), {6500, false, false}},
                   {On(11, 7, 15), {6500, false, false}},
                   {On(11, 20, 59), {6500, false, false}},
                   {On(11, 23, 0), {3400, true, false}},
               });
  const WarmState evening = WarmAt(NineToSeven(), On(11, 21, 15), manual);
  EXPECT_TRUE(evening.warm);
  EXPECT_TRUE(HalfwayWarm(evening)) << evening.kelvin;
  // The first set time after 23:00 on day 10 is 07:00 on day 11.
  EXPECT_EQ(OverrideRelease(NineToSeven(), manual), On(11, 7, 0));
}

// Released at 21:00 into a night that is already warm, the evening fade has nothing to move, so
// 21:15 stays at 3400 K where the schedule alone would be halfway.
TEST(WarmOverride, WarmNowInTheEveningJoinsTheNightWithoutAFlicker) {
  const WarmOverride manual = WarmNow(On(10, 19, 0));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(10, 19, 0), {3400, true, true}},
                   {On(10, 20, 59), {3400, true, true}},
                   {On(10, 21, 0), {3400, true, false}},
                   {On(10, 21, 15), {3400, true, false}},
                   {On(11, 6, 59), {3400, true, false}},
                   {On(11, 7, 30), {6500, false, false}},
               });
  EXPECT_TRUE(HalfwayWarm(WarmAt(NineToSeven(), On(11, 7, 15), manual)));
  EXPECT_EQ(OverrideRelease(NineToSeven(), manual), On(10, 21, 0));
}

// A choice made at 07:10 comes after that morning's set time, so it holds until 21:00 rather than
// 07:00.
TEST(WarmOverride, WarmNowDuringTheMorningFadeHoldsUntilTheEvening) {
  const WarmOverride manual = WarmNow(On(11, 7, 10));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(11, 7, 10), {3400, true, true}},
                   {On(11, 12, 0), {3400, true, true}},
                   {On(11, 21, 0), {3400, true, false}},
                   {On(12, 3, 0), {3400, true, false}},
               });
}

TEST(WarmOverride, NotWarmNowDuringTheEveningFadeHoldsUntilTheMorning) {
  const WarmOverride manual = NotWarmNow(On(10, 21, 10));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(10, 21, 10), {6500, false, true}},
                   {On(10, 21, 30), {6500, false, true}},
                   {On(11, 7, 0), {6500, false, false}},
                   {On(11, 21, 30), {3400, true, false}},
               });
}

// At 07:00 the state already reports not warm, while the kelvin still reads 3400 because the
// morning fade starts from there.
TEST(WarmOverride, WarmNowInTheNightHoldsUntilTheMorningFadeThenFadesAsUsual) {
  const WarmOverride manual = WarmNow(On(10, 23, 0));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(10, 23, 0), {3400, true, true}},
                   {On(11, 6, 59), {3400, true, true}},
                   {On(11, 7, 0), {3400, false, false}},
                   {On(11, 7, 30), {6500, false, false}},
               });
  // Without a fade the morning turns the light at once.
  EXPECT_EQ(WarmAt(NineToSeven(0), On(11, 7, 0), manual), (WarmState{6500, false, false}));
}

// A choice made exactly at 21:00 is not released by that same set time; the next one, 07:00, ends
// it.
TEST(WarmOverride, OneMadeAtASetTimeHoldsUntilTheNextSetTime) {
  const WarmOverride manual = NotWarmNow(On(10, 21, 0));
  ExpectStates(NineToSeven(), manual,
               {
                   {On(10, 21, 0), {6500, false, true}},
                   {On(10, 21, 30), {6500, false, true}},
                   {On(11, 7, 0), {6500, false, false}},
               });
  EXPECT_EQ(OverrideRelease(NineToSeven(), manual), On(11, 7, 0));
}

TEST(WarmOverride, TheNextChangeIsWhereTheChoiceEndsOrTheLightMoves) {
  struct Case {
    WarmOverride manual;
    CivilTime now;
    CivilTime next;
  };
  // A choice made at 19:00 gives three changes in turn: its release at 21:00, then 07:00 when the
  // morning fade starts, then 07:30 when that fade ends.
  const Case cases[] = {
      // Released at 07:00; the schedule's fade out changes nothing, the evening's does.
      {NotWarmNow(On(10, 23, 0)), On(10, 23, 30), On(11, 7, 0)},
      {NotWarmNow(On(10, 23, 0)), On(11, 7, 0), On(11, 21, 0)},
      // Released at 21:00 into a night already there: no fade to wait for.
      {WarmNow(On(10, 19, 0)), On(10, 19, 30), On(10, 21, 0)},
      {WarmNow(On(10, 19, 0)), On(10, 21, 0), On(11, 7, 0)},
      {WarmNow(On(10, 19, 0)), On(11, 7, 0), On(11, 7, 30)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextWarmChange(NineToSeven(), c.now, c.manual), c.next)
        << "made " << c.manual.madeAt.hour << ':' << c.manual.madeAt.minute << ", asked "
        << c.now.day << ' ' << c.now.hour << ':' << c.now.minute;
  }
}

// Mode On or Off, or a night from 21:00 to 21:00, gives no set time to release the choice. It
// therefore still holds a week later, and both lookups return nullopt.
TEST(WarmOverride, WithoutSetTimesItHoldsUntilDropped) {
  WarmSettings on = NineToSeven();
  on.mode = WarmMode::On;
  WarmSettings off = on;
  off.mode = WarmMode::Off;
  WarmSettings noNight = NineToSeven();
  noNight.to = noNight.from;

  const WarmOverride notWarm = NotWarmNow(On(10, 23, 0));
  const WarmOverride warm = WarmNow(On(10, 23, 0));
  EXPECT_EQ(WarmAt(on, On(17, 23, 0), notWarm), (WarmState{6500, false, true}));
  EXPECT_EQ(WarmAt(off, On(17, 23, 0), warm), (WarmState{3400, true, true}));
  EXPECT_EQ(WarmAt(noNight, On(17, 23, 0), warm), (WarmState{3400, true, true}));
  EXPECT_EQ(OverrideRelease(on, notWarm), std::nullopt);
  EXPECT_EQ(OverrideRelease(noNight, warm), std::nullopt);
  EXPECT_EQ(NextWarmChange(on, On(11, 0, 0), notWarm), std::nullopt);
}

TEST(WarmOverride, CountsOnTheClockOfTheMomentAskedAbout) {
  const WarmOverride manual = NotWarmNow(On(10, 23, 0));
  // The clock put back to 22:30: the choice holds from now on.
  EXPECT_EQ(WarmAt(NineToSeven(), On(10, 22, 30), manual), (WarmState{6500, false, true}));
  // The zone moved an hour east: 23:00 in UTC+8 is midnight in UTC+9, and the choice holds
  // until 07:00 on the new clock.
  EXPECT_EQ(WarmAt(NineToSeven(), On(11, 6, 59, 540), manual), (WarmState{6500, false, true}));
  // 07:00 on the UTC+9 clock comes an hour before 07:00 on the UTC+8 clock, and here it is the
  // UTC+9 time that releases the choice.
  EXPECT_EQ(WarmAt(NineToSeven(), On(11, 7, 0, 540), manual), (WarmState{6500, false, false}));
  // The zone moved an hour west: a choice made at 21:15 in UTC+8 was made at 20:15 on the new
  // clock, before that evening's 21:00, which releases it.
  const WarmOverride duringTheFade = NotWarmNow(On(10, 21, 15));
  EXPECT_EQ(WarmAt(NineToSeven(), On(10, 20, 45, 420), duringTheFade),
            (WarmState{6500, false, true}));
  // By 21:30 on the UTC+7 clock, the choice was released at 21:00 and the 30-minute fade has
  // reached the night's 3400 K.
  EXPECT_EQ(WarmAt(NineToSeven(), On(10, 21, 30, 420), duringTheFade),
            (WarmState{3400, true, false}));
  // A choice made before a whole day went by was released long ago.
  EXPECT_EQ(WarmAt(NineToSeven(), On(14, 23, 0), manual), (WarmState{3400, true, false}));
}

}  // namespace
}  // namespace muan
