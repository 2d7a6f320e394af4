#include "platform/win32/win32_clock.h"

namespace muan::win32 {

namespace {

std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

}  // namespace

std::int64_t Win32Clock::UptimeMilliseconds() {
  return static_cast<std::int64_t>(::GetTickCount64());
}

// One reading of the system clock, turned into local time: the wall clock and its distance from
// UTC belong to the same moment, also across a change to or from daylight saving time.
LocalTime Win32Clock::Now() {
  FILETIME utc{};
  ::GetSystemTimeAsFileTime(&utc);
  FILETIME local{};
  SYSTEMTIME time{};
  if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &time)) {
    ::GetLocalTime(&time);
    local = utc;
  }
  constexpr std::int64_t kTicksPerMinute = 600000000;  // in 100-nanosecond ticks
  const auto offset = static_cast<int>((Ticks(local) - Ticks(utc)) / kTicksPerMinute);
  return LocalTime{time.wHour,  time.wMinute, time.wSecond, time.wYear,
                   time.wMonth, time.wDay,    offset};
}

void Win32Clock::StartTimer(TimerId timer, int milliseconds) {
  ::SetTimer(window_, static_cast<UINT_PTR>(timer), static_cast<UINT>(milliseconds), nullptr);
}

void Win32Clock::StopTimer(TimerId timer) { ::KillTimer(window_, static_cast<UINT_PTR>(timer)); }

}  // namespace muan::win32
