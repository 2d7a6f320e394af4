#pragma once

#include "platform/win32/windows_api.h"
#include "services/displays.h"

namespace muan::win32 {

// The displays of the desktop through GDI: a device context for each call, the primary's from
// the desktop window as it always was, another display's made for its device and deleted after.
class Win32Displays final : public DisplayService {
 public:
  std::vector<Display> List() override;
  std::optional<GammaRamp> ReadRamp(const Display& display) override;
  bool LoadRamp(const Display& display, const GammaRamp& ramp) override;
  DisplayLimits Limits(const Display& display) override;  // display_limits.cpp
  bool RemoteSession() override;                          // display_limits.cpp
};

}  // namespace muan::win32
