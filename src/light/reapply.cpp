#include "core/form1.h"
#include "light/light_targets.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"
#include "shell/control_ids.h"

namespace muan {

// Resuming, a change of the displays and unlocking the session can each put the displays' ramps
// back to the system's own. The list of displays is taken again (a display may have come or gone
// meanwhile), what the user applied is loaded where it was lost, and the displays are looked at
// once more a few seconds later, since some systems reset the ramp again after resuming. Every
// event starts that wait again.
void Form1::OnSystemEvent(SystemEvent /*event*/) {
  TrackDisplays();
  ReapplyLight();
  services.StartTimer(kLightRecheckTimerId, kLightRecheckMilliseconds);
}

void Form1::LightRecheck() {
  services.StopTimer(kLightRecheckTimerId);
  TrackDisplays();
  ReapplyLight();
}

// Only a display the user applied a level to (by OK or Fix, in this run) is touched, and only
// when it is found carrying something else: a display the program never changed keeps whatever
// the system or another program gave it. Nothing is said; when the primary does not take its
// ramp, Slider1 shows the level it carries, as after a refused OK.
void Form1::ReapplyLight() {
  for (const LightTarget& target : LightTargets(*this)) {
    if (!*target.applied) continue;
    const GammaRamp wanted = **target.applied;
    TargetDC dc(services, target);
    const std::optional<GammaRamp> carried = ReadDisplayRamp(services, dc.get());
    if (carried && RampsMatch(*carried, wanted)) continue;
    const RampLoad load = LoadRampChecked(services, dc.get(), wanted);
    if (!target.IsPrimary()) continue;
    if (load.accepted) {
      WorkRamp = wanted;
    } else {
      if (load.carried) WorkRamp = *load.carried;
      ShowLevelCarried(*this, Slider1.Value());
    }
  }
}

}  // namespace muan
