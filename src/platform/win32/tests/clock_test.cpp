// The wall clock as the program reads it: the whole date and time of this moment, and the zone's
// distance from UTC as the system's time zone settings give it.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/win32_clock.h"

namespace muan::win32 {
namespace {

// Seconds since an arbitrary day, enough to put two readings of one day in order.
std::int64_t SecondsOf(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(year);
  time.wMonth = static_cast<WORD>(month);
  time.wDay = static_cast<WORD>(day);
  time.wHour = static_cast<WORD>(hour);
  time.wMinute = static_cast<WORD>(minute);
  time.wSecond = static_cast<WORD>(second);
  FILETIME file{};
  EXPECT_TRUE(::SystemTimeToFileTime(&time, &file));
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
  return static_cast<std::int64_t>(ticks / 10000000);
}

std::int64_t SecondsOf(const SYSTEMTIME& t) {
  return SecondsOf(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

TEST(WallClock, NowIsTheWholeLocalDateAndTimeOfThisMoment) {
  Win32Clock clock;
  SYSTEMTIME before{};
  ::GetLocalTime(&before);
  const LocalTime now = clock.Now();
  SYSTEMTIME after{};
  ::GetLocalTime(&after);

  const std::int64_t read =
      SecondsOf(now.year, now.month, now.day, now.hour, now.minute, now.second);
  EXPECT_LE(SecondsOf(before), read);
  EXPECT_LE(read, SecondsOf(after));
}

TEST(WallClock, TheOffsetIsTheZonesDistanceFromUtcNow) {
  TIME_ZONE_INFORMATION zone{};
  const DWORD state = ::GetTimeZoneInformation(&zone);
  ASSERT_NE(state, TIME_ZONE_ID_INVALID);
  LONG bias = zone.Bias;
  if (state == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
  if (state == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;

  Win32Clock clock;
  EXPECT_EQ(clock.Now().utcOffsetMinutes, -bias);
}

}  // namespace
}  // namespace muan::win32
