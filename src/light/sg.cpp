#include "core/form1.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"
#include "platform/scoped_dc.h"

namespace muan {

// Builds WorkRamp from SavedRamp, never from the last result, so that calls do not add up. When
// the display does not take the ramp, WorkRamp becomes what it was read back carrying instead.
bool Form1::SG(std::int16_t r, std::int16_t g, std::int16_t b) {
  ScopedDC dc(services, services.GetDesktopWindow());
  const GammaRamp wanted = AdjustRamp(SavedRamp, r, g, b);
  const RampLoad load = LoadRampChecked(services, dc.get(), wanted);
  if (load.accepted) {
    WorkRamp = wanted;
  } else if (load.carried) {
    WorkRamp = *load.carried;
  }
  return load.accepted;
}

// A capture that fails keeps the baseline it had rather than taking a half-filled buffer.
void Form1::CaptureSavedRamp(Handle dc) {
  if (std::optional<GammaRamp> captured = ReadDisplayRamp(services, dc)) SavedRamp = *captured;
}

// At exit there is no one left to tell, but a driver that fails the first call still gets its
// second try. Without a baseline (no capture ever worked, so SavedRamp is still all zeros) the
// display is left as it is: loading zeros would leave the screen black after the program ends.
void Form1::RestoreSavedRamp() {
  if (SavedRamp == GammaRamp{}) return;
  ScopedDC dc(services, window.WindowHandle());
  LoadRampChecked(services, dc.get(), SavedRamp);
}

}  // namespace muan
