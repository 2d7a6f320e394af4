#include "light/display_set.h"

#include <algorithm>

#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"

namespace muan {

namespace {

bool SameDisplay(const Display& a, const Display& b) {
  return a.identity == b.identity || a.device == b.device;
}

}  // namespace

void LightResult::Add(bool isPrimary, LoadOutcome outcome) {
  if (isPrimary) primary = outcome;
  refused = refused || outcome == LoadOutcome::Refused;
  unreadable = unreadable || outcome == LoadOutcome::Unreadable;
}

DisplayLight* DisplaySet::Primary() {
  const auto found = std::find_if(displays_.begin(), displays_.end(),
                                  [](const DisplayLight& light) { return light.display.primary; });
  return found != displays_.end() ? &*found : nullptr;
}

const DisplayLight* DisplaySet::Primary() const {
  const auto found = std::find_if(displays_.begin(), displays_.end(),
                                  [](const DisplayLight& light) { return light.display.primary; });
  return found != displays_.end() ? &*found : nullptr;
}

bool DisplaySet::AnyOtherAttached() const {
  return std::any_of(displays_.begin(), displays_.end(), [](const DisplayLight& light) {
    return light.attached && !light.display.primary;
  });
}

std::optional<std::size_t> DisplaySet::Claim(const Display& display) const {
  for (auto same : {&Display::identity, &Display::device}) {
    for (std::size_t i = 0; i < displays_.size(); ++i) {
      if (!displays_[i].attached && displays_[i].display.*same == display.*same) return i;
    }
  }
  return std::nullopt;
}

void DisplaySet::Add(const Display& display) {
  DisplayLight light{display, true, {}, {}, {}};
  light.baseline = service_.ReadRamp(display);
  if (light.baseline && newcomer_) light.applied = MakeRamp(*light.baseline, *newcomer_);
  displays_.push_back(std::move(light));
}

void DisplaySet::Track() {
  const std::vector<Display> listed = service_.List();
  const auto named =
      std::find_if(listed.begin(), listed.end(), [](const Display& d) { return d.primary; });
  if (named == listed.end()) {
    // The desktop has a display even when the system lists none: the primary, unnamed.
    if (displays_.empty()) Add(Display{"", "", true});
    return;
  }

  // The primary is the same display as before while either of its names is; an unnamed one
  // takes the first names the system gives.
  std::optional<std::size_t> primary;
  for (std::size_t i = 0; i < displays_.size(); ++i) {
    const Display& known = displays_[i].display;
    if (known.primary && (known.device.empty() || SameDisplay(known, *named))) primary = i;
  }
  for (DisplayLight& light : displays_) light.attached = false;
  if (!primary) primary = Claim(*named);
  if (!primary) {
    Add(*named);
    primary = displays_.size() - 1;
  }
  for (DisplayLight& light : displays_) light.display.primary = false;
  displays_[*primary].display = *named;
  displays_[*primary].attached = true;

  for (const Display& display : listed) {
    if (display.primary || SameDisplay(display, *named)) continue;
    if (const std::optional<std::size_t> known = Claim(display)) {
      displays_[*known].display = display;
      displays_[*known].attached = true;
    } else {
      Add(display);
    }
  }
}

bool DisplaySet::EnsureBaseline(DisplayLight& light) {
  if (!light.baseline) light.baseline = service_.ReadRamp(light.display);
  return light.baseline.has_value();
}

LightResult DisplaySet::Load(const std::function<LoadTarget(DisplayLight&)>& target,
                             bool onlyIfLost, bool keepApplied) {
  // The primary first, as the system's own display always came first.
  std::vector<DisplayLight*> order;
  if (DisplayLight* primary = Primary(); primary != nullptr && primary->attached) {
    order.push_back(primary);
  }
  for (DisplayLight& light : displays_) {
    if (light.attached && !light.display.primary) order.push_back(&light);
  }

  LightResult result;
  for (DisplayLight* light : order) {
    const bool isPrimary = light->display.primary;
    const LoadTarget wanted = target(*light);
    if (wanted.unreadable) result.Add(isPrimary, LoadOutcome::Unreadable);
    if (!wanted.ramp) continue;
    if (onlyIfLost) {
      const std::optional<GammaRamp> carried = service_.ReadRamp(light->display);
      if (carried && RampsMatch(*carried, *wanted.ramp)) continue;
    }
    const RampLoad load = LoadRampChecked(service_, light->display, *wanted.ramp);
    if (load.accepted) {
      light->carried = *wanted.ramp;
      if (keepApplied) light->applied = *wanted.ramp;
    } else if (load.carried) {
      light->carried = *load.carried;
    }
    result.Add(isPrimary, load.accepted ? LoadOutcome::Accepted : LoadOutcome::Refused);
  }
  return result;
}

}  // namespace muan
