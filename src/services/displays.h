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

// Why a display may not show the ramps the program gives it, as far as the system tells.
struct DisplayLimits {
  bool hasGammaRamp = true;  // the device can load a gamma ramp at all
  bool hdr = false;          // high dynamic range is on: Windows does not apply ramps there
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
  // What the display can take.
  virtual DisplayLimits Limits(const Display& display) = 0;
  // The program runs in a remote session: ramps reach only the local display, if any.
  virtual bool RemoteSession() = 0;
};

}  // namespace muan
