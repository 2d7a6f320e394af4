/*
 * Implements FakeDisplays, a DisplayService over a deque of monitors whose flags a test sets.
 * List, ReadRamp, LoadRamp and Limits all go through Reach, which finds the attached monitor for a
 * Display, by the primary flag when the Display is marked primary and by device name otherwise.
 * LoadRamp counts and logs every attempt, then applies scripted failures, refusal and high-byte
 * truncation, in that order.
 */
#include "fakes/fake_displays.h"

#include <algorithm>
#include <stdexcept>

#include "light/ramp_arithmetic.h"

namespace muan::testing {

GammaRamp IdentityRamp() {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) ramp.at(i, c) = ToSignedWord(i * 257);
  }
  return ramp;
}

GammaRamp ShiftedIdentityRamp(int offset) {
  const auto o = static_cast<std::int16_t>(offset);
  return AdjustRamp(IdentityRamp(), o, o, o);
}

FakeDisplays::FakeDisplays() {
  // The starting monitor is DISPLAY1 and primary.
  FakeDisplay& primary = monitors.emplace_back();
  primary.device = "\\\\.\\DISPLAY1";
  primary.identity = "MONITOR\\PRIMARY";
  primary.primary = true;
}

FakeDisplay& FakeDisplays::Primary() {
  for (FakeDisplay& monitor : monitors) {
    if (monitor.primary) return monitor;
  }
  // Reached only when no monitor is flagged primary.
  throw std::logic_error("the fake desktop has no primary");
}

FakeDisplay& FakeDisplays::Add(const std::string& name) {
  FakeDisplay& added = monitors.emplace_back();
  // The number is the deque size after emplace_back, so the first Add gives DISPLAY2.
  added.device = "\\\\.\\DISPLAY" + std::to_string(monitors.size());
  added.identity = "MONITOR\\" + name;
  return added;
}

FakeDisplay& FakeDisplays::Named(const std::string& name) {
  for (FakeDisplay& monitor : monitors) {
    if (monitor.identity == "MONITOR\\" + name) return monitor;
  }
  throw std::logic_error("no monitor " + name);
}

void FakeDisplays::MakePrimary(const std::string& name) {
  // Every flag is cleared first; if the name is unknown, Named throws and leaves no monitor
  // primary.
  for (FakeDisplay& monitor : monitors) monitor.primary = false;
  Named(name).primary = true;
}

void FakeDisplays::ResetRamps() {
  for (FakeDisplay& monitor : monitors) monitor.ramp = IdentityRamp();
}

std::vector<GammaRamp> FakeDisplays::Ramps() {
  // Throws, as Primary does, when no monitor is primary.
  std::vector<GammaRamp> ramps{Primary().ramp};
  for (const FakeDisplay& monitor : monitors) {
    if (!monitor.primary) ramps.push_back(monitor.ramp);
  }
  return ramps;
}

std::vector<Display> FakeDisplays::List() {
  std::vector<Display> listed;
  // listsNothing overrides every other flag.
  if (listsNothing) return listed;
  // The system lists its primary first.
  std::vector<const FakeDisplay*> order;
  for (const FakeDisplay& monitor : monitors) {
    if (monitor.primary) order.insert(order.begin(), &monitor);
    if (!monitor.primary) order.push_back(&monitor);
  }
  for (const FakeDisplay* monitor : order) {
    if (!monitor->attached) continue;
    // listedByDeviceOnly puts the device name in the identity field, and listsNoPrimary clears the
    // flag while keeping the primary first.
    listed.push_back(Display{monitor->device,
                             monitor->listedByDeviceOnly ? monitor->device : monitor->identity,
                             monitor->primary && !listsNoPrimary});
  }
  return listed;
}

FakeDisplay* FakeDisplays::Reach(const Display& display) {
  for (FakeDisplay& monitor : monitors) {
    if (!monitor.attached) continue;
    // A primary Display reaches whichever monitor is primary now, whatever device it names; after
    // MakePrimary("B"), a primary Display naming DISPLAY1 reaches B.
    if (display.primary ? monitor.primary : monitor.device == display.device) return &monitor;
  }
  return nullptr;
}

std::optional<GammaRamp> FakeDisplays::ReadRamp(const Display& display) {
  FakeDisplay* monitor = Reach(display);
  if (monitor == nullptr || !monitor->readable) return std::nullopt;
  return monitor->ramp;
}

bool FakeDisplays::LoadRamp(const Display& display, const GammaRamp& ramp) {
  FakeDisplay* monitor = Reach(display);
  // An unreachable monitor fails without counting a load or logging an event.
  if (monitor == nullptr) return false;
  ++monitor->loads;
  if (events != nullptr) events->push_back("load " + monitor->device);
  // Scripted failures come before accepts is consulted and leave the ramp unchanged.
  if (monitor->failNextLoads > 0) {
    --monitor->failNextLoads;
    return false;
  }
  // A refused ramp is not stored; the answer is claimsSuccess.
  if (!monitor->accepts(ramp)) return monitor->claimsSuccess;
  monitor->ramp = ramp;
  if (monitor->keepsHighBytesOnly) {
    // Masking with 0xFF00 keeps the high byte, so 257 becomes 256 and -1 becomes -256.
    for (std::int16_t& word : monitor->ramp.words) word = static_cast<std::int16_t>(word & 0xFF00);
  }
  return true;
}

DisplayLimits FakeDisplays::Limits(const Display& display) {
  FakeDisplay* monitor = Reach(display);
  // An unreachable monitor reports both limits false.
  return monitor != nullptr ? monitor->limits : DisplayLimits{false, false};
}

}  // namespace muan::testing
