#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/gamma_ramp.h"
#include "light/light_ramp.h"
#include "services/displays.h"

namespace muan {

// What the program knows of one display's light. Every display is kept alike, the primary among
// them; one that goes away is kept for when it comes back.
struct DisplayLight {
  Display display;  // as the system last listed it
  bool attached = true;
  // The ramp the display carried when it was first seen, or at the last Protect: the base of
  // every level and what the display gets back at exit. Nothing while it could never be read.
  std::optional<GammaRamp> baseline;
  // What the user's last OK or Fix gave it, given again when the system resets its ramp.
  // Nothing before either and after Restore.
  std::optional<GammaRamp> applied;
  // What it was last given, or found carrying when it did not take it.
  std::optional<GammaRamp> carried;
};

// How one display took a ramp a command loaded.
enum class LoadOutcome { Accepted, Refused, Unreadable };

// What a light command found on all the displays, told to the user once.
struct LightResult {
  LoadOutcome primary = LoadOutcome::Accepted;
  bool refused = false;     // a display did not take its ramp
  bool unreadable = false;  // a display's ramp could not be read, so nothing was loaded into it

  void Add(bool isPrimary, LoadOutcome outcome);
  bool AllAccepted() const { return !refused && !unreadable; }
};

// What one pass of loading asks of one display.
struct LoadTarget {
  std::optional<GammaRamp> ramp;  // nothing: the display is left as it is
  bool unreadable = false;        // it is left because its ramp could not be read
};

// The displays of the desktop and their light: which are attached, which is the primary, every
// one's baseline, and the one loop that loads ramps into them.
class DisplaySet {
 public:
  explicit DisplaySet(DisplayService& service) : service_(service) {}

  // Takes the system's list of displays. A display seen for the first time has its baseline
  // captured at once and gets the level the user last applied; one that went away is kept; the
  // primary is whichever the system names. A list without a primary changes nothing. Until the
  // system has ever named one, the primary is reached as the desktop's display, unnamed.
  void Track();

  std::vector<DisplayLight>& All() { return displays_; }
  const std::vector<DisplayLight>& All() const { return displays_; }
  // The display the system names primary; nothing before the first Track.
  DisplayLight* Primary();
  const DisplayLight* Primary() const;
  bool AnyOtherAttached() const;

  // Captures the display's baseline when none was ever read; false when it still cannot be
  // read, so that no ramp is ever made from a baseline that is not there.
  bool EnsureBaseline(DisplayLight& light);
  // Reads the display's ramp now.
  std::optional<GammaRamp> Read(const DisplayLight& light) {
    return service_.ReadRamp(light.display);
  }

  // The one loop that loads ramps: every attached display, the primary first, gets what
  // `target` asks for it, loaded and read back. With `onlyIfLost` a display found already
  // carrying its ramp is left alone; with `keepApplied` what a display takes becomes what is
  // given again after the system resets it.
  LightResult Load(const std::function<LoadTarget(DisplayLight&)>& target, bool onlyIfLost,
                   bool keepApplied);

  // The adjustments a display that appears from now on gets on its baseline; nothing: none.
  void SetNewcomerAdjustments(std::optional<LightAdjustments> adjustments) {
    newcomer_ = adjustments;
  }

 private:
  // The index of the known display, not yet claimed in this listing, that the system now lists
  // as `display`: the one of the same identity, else the one of the same device name when either
  // of them is known by that name alone (a monitor the system could not name for a moment is
  // still the same display).
  std::optional<std::size_t> Claim(const Display& display) const;
  // A display seen for the first time.
  void Add(const Display& display);

  DisplayService& service_;
  std::vector<DisplayLight> displays_;
  std::optional<LightAdjustments> newcomer_;
};

}  // namespace muan
