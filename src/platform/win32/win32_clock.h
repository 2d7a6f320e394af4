#pragma once

#include "platform/win32/windows_api.h"
#include "services/clock.h"

namespace muan::win32 {

// The system's clocks, and timers of the main window: each WM_TIMER carries its TimerId.
class Win32Clock final : public ClockService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  std::int64_t UptimeMilliseconds() override;
  LocalTime Now() override;
  void StartTimer(TimerId timer, int milliseconds) override;
  void StopTimer(TimerId timer) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace muan::win32
