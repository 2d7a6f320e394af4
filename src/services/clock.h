#pragma once

#include <cstdint>

namespace muan {

// The wall clock: the local time of day, the date, and how far local time is ahead of UTC at
// that moment (daylight saving included).
struct LocalTime {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int year = 2026;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int utcOffsetMinutes = 8 * 60;
};

// The program's timers. Each comes back as an event of its own (Assistant::OnTimer) every
// interval until it is stopped.
enum class TimerId : unsigned {
  Minute = 1,        // the minute tick, every 60000 ms for the whole run
  LightRecheck = 2,  // one more look at the displays a little after the system reset them
  TrayRetry = 3,     // the next try at adding the tray icon
  // 4 is the Windows side's own (the window's first drawing).
  Warmth = 5,       // the next step of a fade, or the next change of the warm schedule
  QuietCheck = 6,   // a look whether what was held back may be shown now
  LevelNotice = 7,  // the end of the short notice of a level set by a key
};

// Time: how long the system has been up, the clock on the wall, and timers.
class ClockService {
 public:
  virtual ~ClockService() = default;

  // Milliseconds since the system started, without the 49.7-day wrap.
  virtual std::int64_t UptimeMilliseconds() = 0;
  virtual LocalTime Now() = 0;
  // Starting a running timer starts its interval again.
  virtual void StartTimer(TimerId timer, int milliseconds) = 0;
  virtual void StopTimer(TimerId timer) = 0;
};

}  // namespace muan
