#include "light/display_set.h"

#include <algorithm>

#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"

namespace muan {

namespace {

// A monitor the system cannot name is listed with its device name as its identity.
bool Unnamed(const Display& display) { return display.identity == display.device; }

// The display as the system lists it now; listed by its device alone, it keeps the identity it
// was known by.
void Relist(DisplayLight& light, const Display& listed) {
  const std::string identity = light.display.identity;
  light.display = listed;
  if (Unnamed(listed) && !identity.empty()) light.display.identity = identity;
  light.attached = true;
}

}  // namespace

void LightResult::Add(const DisplayLight& light, LoadOutcome outcome) {
  if (light.display.primary) primary = outcome;
  if (outcome == LoadOutcome::Refused && !refused) {
    firstRefusing = light.display;
    firstRefusingTookARamp = light.tookARamp;
  }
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

// Another monitor on a device that a known one had is not that one: the device name stands
// for a monitor only while the system cannot name it.
std::optional<std::size_t> DisplaySet::Claim(const Display& display) const {
  for (std::size_t i = 0; i < displays_.size(); ++i) {
    if (!displays_[i].attached && displays_[i].display.identity == display.identity) return i;
  }
  for (std::size_t i = 0; i < displays_.size(); ++i) {
    const Display& known = displays_[i].display;
    if (!displays_[i].attached && known.device == display.device &&
        (Unnamed(known) || Unnamed(display))) {
      return i;
    }
  }
  return std::nullopt;
}

void DisplaySet::Add(const Display& display) {
  DisplayLight light{display, true, {}, {}, {}, false, false};
  light.baseline = service_.ReadRamp(display);
  if (light.baseline && newcomerOffset_)
    light.applied = AppliedLight{*light.baseline, *newcomerOffset_};
  displays_.push_back(std::move(light));
}

void DisplaySet::Track() {
  const std::vector<Display> listed = service_.List();
  if (std::none_of(listed.begin(), listed.end(), [](const Display& d) { return d.primary; })) {
    // The desktop has a display even when the system lists none: the primary, unnamed.
    if (displays_.empty()) Add(Display{"", "", true});
    return;
  }

  for (DisplayLight& light : displays_) {
    light.attached = false;
    light.display.primary = false;
  }
  // The displays the system names are claimed before those it lists by their device alone, so
  // that a monitor that moved keeps its light whatever now stands on the device it left.
  std::vector<const Display*> order;
  for (const Display& display : listed) {
    if (!Unnamed(display)) order.push_back(&display);
  }
  for (const Display& display : listed) {
    if (Unnamed(display)) order.push_back(&display);
  }
  for (const Display* display : order) {
    std::optional<std::size_t> known = Claim(*display);
    // The desktop's display of before the system ever named one takes the first names it gives.
    for (std::size_t i = 0; i < displays_.size() && !known && display->primary; ++i) {
      if (displays_[i].display.device.empty()) known = i;
    }
    if (known) {
      Relist(displays_[*known], *display);
    } else {
      Add(*display);
    }
  }
}

bool DisplaySet::EnsureBaseline(DisplayLight& light) {
  if (!light.baseline) light.baseline = service_.ReadRamp(light.display);
  return light.baseline.has_value();
}

LoadTarget DisplaySet::Wanted(const DisplayLight& light) const {
  const bool warm = kelvin_ != kNeutralKelvin;
  if (light.applied) {
    return {MakeRamp(light.applied->source, {light.applied->offset, kelvin_}), false, std::nullopt,
            warm};
  }
  if (!light.baseline) return {};
  if (warm) return {MakeRamp(*light.baseline, {0, kelvin_}), false, std::nullopt, true};
  if (light.warmed) return {*light.baseline, false, std::nullopt, false};
  return {};
}

LightResult DisplaySet::Load(const std::function<LoadTarget(DisplayLight&)>& target,
                             LoadPass pass) {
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
    const LoadTarget wanted = target(*light);
    if (wanted.unreadable) result.Add(*light, LoadOutcome::Unreadable);
    if (!wanted.ramp) continue;
    if (pass.onlyIfLost) {
      const std::optional<GammaRamp> carried = service_.ReadRamp(light->display);
      if (carried && RampsMatch(*carried, *wanted.ramp)) continue;
    }
    const RampLoad load = LoadRampChecked(service_, light->display, *wanted.ramp, pass.tries);
    if (load.accepted) {
      light->tookARamp = true;
      light->carried = *wanted.ramp;
      light->warmed = wanted.warm;
      if (wanted.applies) light->applied = wanted.applies;
    } else if (load.carried) {
      light->carried = *load.carried;
    }
    result.Add(*light, load.accepted ? LoadOutcome::Accepted : LoadOutcome::Refused);
  }
  return result;
}

}  // namespace muan
