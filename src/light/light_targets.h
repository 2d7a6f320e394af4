#pragma once

#include <optional>
#include <vector>

#include "core/form1.h"
#include "platform/scoped_dc.h"

namespace muan {

// One display as the light commands reach it: the primary through the desktop window, as it
// always was, any other through a device context of its own.
struct LightTarget {
  const Display* other = nullptr;  // nothing for the primary
  GammaRamp* baseline = nullptr;
  bool* captured = nullptr;
  std::optional<GammaRamp>* applied = nullptr;

  bool IsPrimary() const { return other == nullptr; }
};

// The primary first, then every other display attached now.
std::vector<LightTarget> LightTargets(Form1& form);

// A device context of one target, given back when the scope ends.
class TargetDC {
 public:
  TargetDC(Services& services, const LightTarget& target);
  Handle get() const { return primary_ ? primary_->get() : other_->get(); }

 private:
  std::optional<ScopedDC> primary_;
  std::optional<ScopedDisplayDC> other_;
};

// Captures the target's baseline when none ever was; false when the display still cannot be
// read, so that no ramp is built from a baseline that is not there.
bool EnsureBaseline(Form1& form, const LightTarget& target, Handle dc);

// After a load the primary did not take, Slider1 shows the level it is found to carry (WorkRamp
// holds what was read back); when it carries none, or it has no baseline, Slider1 stays as it is.
void ShowLevelCarried(Form1& form, int preferred);

}  // namespace muan
