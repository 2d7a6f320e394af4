#include "light/displays.h"

#include <algorithm>

#include "light/light_level.h"
#include "light/light_targets.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"

namespace muan {

OtherDisplay* LightDisplays::Claim(const Display& display) {
  for (auto same : {&Display::identity, &Display::device}) {
    auto found = std::find_if(others.begin(), others.end(), [&](const OtherDisplay& other) {
      return !other.attached && other.display.*same == display.*same;
    });
    if (found != others.end()) return &*found;
  }
  return nullptr;
}

bool LightDisplays::AnyAttachedOther() const {
  return std::any_of(others.begin(), others.end(),
                     [](const OtherDisplay& other) { return other.attached; });
}

void LightResult::Add(bool isPrimary, LoadOutcome outcome) {
  if (isPrimary) primary = outcome;
  refused = refused || outcome == LoadOutcome::Refused;
  unreadable = unreadable || outcome == LoadOutcome::Unreadable;
}

std::string LightResult::Problems() const {
  std::string text;
  if (unreadable) text = "无法读取显示器的亮度";
  if (refused) text += (text.empty() ? "" : "\n") + std::string("显示器未接受亮度调整");
  return text;
}

std::vector<LightTarget> LightTargets(Form1& form) {
  std::vector<LightTarget> targets{LightTarget{nullptr, &form.SavedRamp, &form.SavedRampCaptured,
                                               &form.displays.primaryApplied}};
  for (OtherDisplay& other : form.displays.others) {
    if (!other.attached) continue;
    targets.push_back(LightTarget{&other.display, &other.light.baseline, &other.light.captured,
                                  &other.light.applied});
  }
  return targets;
}

TargetDC::TargetDC(Services& services, const LightTarget& target) {
  if (target.IsPrimary()) {
    primary_.emplace(services, services.GetDesktopWindow());
  } else {
    other_.emplace(services, target.other->device);
  }
}

bool EnsureBaseline(Form1& form, const LightTarget& target, Handle dc) {
  if (*target.captured) return true;
  if (std::optional<GammaRamp> captured = ReadDisplayRamp(form.services, dc)) {
    *target.baseline = *captured;
    *target.captured = true;
  }
  return *target.captured;
}

void ShowLevelCarried(Form1& form, int preferred) {
  if (!form.SavedRampCaptured) return;
  if (std::optional<int> level = LevelCarried(form.SavedRamp, form.WorkRamp, preferred)) {
    form.Slider1.SetValue(*level);
  }
}

namespace {

// The light a display that has just appeared should carry: the last OK's level on its own
// baseline. Nothing when no level is applied or its baseline could not be read.
std::optional<GammaRamp> LightForNewcomer(const LightDisplays& displays,
                                          const DisplayLight& light) {
  if (!light.captured || !displays.appliedOffset) return std::nullopt;
  const std::int16_t offset = *displays.appliedOffset;
  return AdjustRamp(light.baseline, offset, offset, offset);
}

bool SameDisplay(const Display& a, const Display& b) {
  return a.identity == b.identity || a.device == b.device;
}

// The system made another display the primary: SavedRamp and what was applied follow the display
// they belong to, and the new primary brings its own (or has its baseline captured now).
void SwapPrimary(Form1& form, const Display& primary) {
  LightDisplays& displays = form.displays;
  for (OtherDisplay& other : displays.others) other.attached = false;
  OtherDisplay former{
      displays.primary, false,
      DisplayLight{form.SavedRamp, form.SavedRampCaptured, displays.primaryApplied}};
  former.display.primary = false;
  if (OtherDisplay* known = displays.Claim(primary)) {
    form.SavedRamp = known->light.baseline;
    form.SavedRampCaptured = known->light.captured;
    displays.primaryApplied = known->light.applied;
    displays.others.erase(displays.others.begin() + (known - displays.others.data()));
  } else {
    form.SavedRampCaptured = false;
    {
      ScopedDC dc(form.services, form.services.GetDesktopWindow());
      form.CaptureSavedRamp(dc.get());
    }
    displays.primaryApplied = LightForNewcomer(
        displays, DisplayLight{form.SavedRamp, form.SavedRampCaptured, std::nullopt});
  }
  displays.others.push_back(std::move(former));
}

}  // namespace

// Takes the system's list of displays: a display seen for the first time has its baseline
// captured at once (and gets the applied level at the next re-apply); one that went away is kept
// for when it comes back. An empty list, or one without a primary, changes nothing.
void Form1::TrackDisplays() {
  const std::vector<Display> listed = services.Displays();
  const auto primary =
      std::find_if(listed.begin(), listed.end(), [](const Display& d) { return d.primary; });
  if (primary == listed.end()) return;
  if (!displays.primary.device.empty() && !SameDisplay(*primary, displays.primary)) {
    SwapPrimary(*this, *primary);
  }
  displays.primary = *primary;

  for (OtherDisplay& other : displays.others) other.attached = false;
  for (const Display& display : listed) {
    if (display.primary || SameDisplay(display, displays.primary)) continue;
    if (OtherDisplay* known = displays.Claim(display)) {
      known->display = display;
      known->attached = true;
      continue;
    }
    OtherDisplay added{display, true, {}};
    {
      ScopedDisplayDC dc(services, display.device);
      if (std::optional<GammaRamp> captured = ReadDisplayRamp(services, dc.get())) {
        added.light.baseline = *captured;
        added.light.captured = true;
      }
    }
    added.light.applied = LightForNewcomer(displays, added.light);
    displays.others.push_back(std::move(added));
  }
}

}  // namespace muan
