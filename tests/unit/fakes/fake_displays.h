#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "services/displays.h"

namespace muan::testing {

// An identity ramp: entry i holds i * 257 on every channel.
GammaRamp IdentityRamp();
// The identity ramp with every word moved by offset × 256 levels, as a light level moves it.
GammaRamp ShiftedIdentityRamp(int offset);

// A monitor on the fake desktop and the ramp it carries.
struct FakeDisplay {
  std::string device;    // "\\.\DISPLAYn"
  std::string identity;  // "MONITOR\<name>"
  bool primary = false;
  bool attached = true;  // listed and reachable; a detached monitor cannot be read or loaded
  GammaRamp ramp = IdentityRamp();
  // Whether it takes a ramp (Windows refuses ramps far from identity).
  std::function<bool(const GammaRamp&)> accepts = [](const GammaRamp&) { return true; };
  bool readable = true;
  int failNextLoads = 0;       // this many loads fail before any works, as some drivers' first
  bool claimsSuccess = false;  // a refused ramp is still answered true, as some drivers do
  // It keeps only the high byte of every word, as an X server with 8-bit gamma does.
  bool keepsHighBytesOnly = false;
  // The system cannot name the monitor for a moment: it lists it by its device name only.
  bool listedByDeviceOnly = false;
  int loads = 0;         // every load asked of it, taken or not
  DisplayLimits limits;  // what the system says it can take
};

// The displays of a desktop: one primary monitor to begin with, carrying an identity ramp.
// Reaching "the primary" reaches whichever monitor is primary now, as the desktop's device
// context does.
class FakeDisplays : public DisplayService {
 public:
  FakeDisplays();

  // A deque, so that a test may hold a monitor while it plugs in another.
  std::deque<FakeDisplay> monitors;
  // The system lists no primary (as during a display change), or nothing at all.
  bool listsNoPrimary = false;
  bool listsNothing = false;
  bool remoteSession = false;

  FakeDisplay& Primary();
  // A monitor beside the others, with an identity ramp: its device "\\.\DISPLAY<n>" and its
  // identity "MONITOR\<name>".
  FakeDisplay& Add(const std::string& name);
  FakeDisplay& Named(const std::string& name);
  // Makes the named monitor primary (the system swapped them).
  void MakePrimary(const std::string& name);
  // What the system does on resume: every monitor back to the identity ramp.
  void ResetRamps();
  // Every monitor's ramp, the primary first, then the others in the order they were added.
  std::vector<GammaRamp> Ramps();

  std::vector<Display> List() override;
  std::optional<GammaRamp> ReadRamp(const Display& display) override;
  bool LoadRamp(const Display& display, const GammaRamp& ramp) override;
  DisplayLimits Limits(const Display& display) override;
  bool RemoteSession() override { return remoteSession; }

  // Events ("load \\.\DISPLAY1") go here too when set: for tests where the order is the point.
  std::vector<std::string>* events = nullptr;

 private:
  FakeDisplay* Reach(const Display& display);
};

}  // namespace muan::testing
