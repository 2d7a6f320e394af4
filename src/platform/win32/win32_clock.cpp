#include "platform/win32/win32_clock.h"

namespace muan::win32 {

std::int64_t Win32Clock::UptimeMilliseconds() {
  return static_cast<std::int64_t>(::GetTickCount64());
}

LocalTime Win32Clock::Now() {
  SYSTEMTIME time{};
  ::GetLocalTime(&time);
  return LocalTime{time.wHour, time.wMinute};
}

void Win32Clock::StartTimer(TimerId timer, int milliseconds) {
  ::SetTimer(window_, static_cast<UINT_PTR>(timer), static_cast<UINT>(milliseconds), nullptr);
}

void Win32Clock::StopTimer(TimerId timer) { ::KillTimer(window_, static_cast<UINT_PTR>(timer)); }

}  // namespace muan::win32
