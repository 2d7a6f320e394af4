#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/gamma_ramp.h"

namespace muan {

// A display attached to the desktop, as the system lists it.
struct Display {
  std::string device;    // the system's name for it ("\\.\DISPLAY2"), valid while it is attached
  std::string identity;  // the same monitor in every run: its device id, else the device name
  bool primary = false;

  friend bool operator==(const Display&, const Display&) = default;
};

// The displays and their gamma ramps. The Windows side reaches a display through a device
// context it makes and gives back within each call: the primary through the desktop window's,
// any other through one made for its device.
class DisplayService {
 public:
  virtual ~DisplayService() = default;

  // The displays of the desktop, the primary among them; empty when none can be listed.
  virtual std::vector<Display> List() = 0;
  // The ramp the display carries; nothing when it cannot be read.
  virtual std::optional<GammaRamp> ReadRamp(const Display& display) = 0;
  // Loads a ramp into the display. The answer is the system's own, which is not to be trusted
  // either way: only reading the ramp back tells whether the display took it.
  virtual bool LoadRamp(const Display& display, const GammaRamp& ramp) = 0;
};

}  // namespace muan
