#include "core/form1.h"
#include "light/light_targets.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"
#include "platform/scoped_dc.h"

namespace muan {

// Builds every display's ramp from its own baseline, never from the last result, so that calls
// do not add up. A display whose baseline was never captured is read first; when it still cannot
// be read it gets nothing. WorkRamp is the primary's: what it was given, or when it did not take
// it, what it was read back carrying.
LightResult Form1::SG(std::int16_t r, std::int16_t g, std::int16_t b) {
  LightResult result;
  for (const LightTarget& target : LightTargets(*this)) {
    TargetDC dc(services, target);
    if (!EnsureBaseline(*this, target, dc.get())) {
      result.Add(target.IsPrimary(), LoadOutcome::Unreadable);
      continue;
    }
    const GammaRamp wanted = AdjustRamp(*target.baseline, r, g, b);
    const RampLoad load = LoadRampChecked(services, dc.get(), wanted);
    if (load.accepted) *target.applied = wanted;
    if (target.IsPrimary()) {
      if (load.accepted) {
        WorkRamp = wanted;
      } else if (load.carried) {
        WorkRamp = *load.carried;
      }
    }
    result.Add(target.IsPrimary(), load.accepted ? LoadOutcome::Accepted : LoadOutcome::Refused);
  }
  return result;
}

// A capture that fails keeps the baseline it had rather than taking a half-filled buffer.
void Form1::CaptureSavedRamp(Handle dc) {
  if (std::optional<GammaRamp> captured = ReadDisplayRamp(services, dc)) {
    SavedRamp = *captured;
    SavedRampCaptured = true;
  }
}

// At exit there is no one left to tell, but a driver that fails the first call still gets its
// second try. A display whose baseline was never captured is left as it is: loading a ramp that
// was never read (all zeros) would leave the screen black after the program ends.
void Form1::RestoreSavedRamp() {
  if (SavedRampCaptured) {
    ScopedDC dc(services, window.WindowHandle());
    LoadRampChecked(services, dc.get(), SavedRamp);
  }
  for (const OtherDisplay& other : displays.others) {
    if (!other.attached || !other.light.captured) continue;
    ScopedDisplayDC dc(services, other.display.device);
    LoadRampChecked(services, dc.get(), other.light.baseline);
  }
}

}  // namespace muan
