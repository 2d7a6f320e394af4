#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/colour_temperature.h"
#include "base/gamma_ramp.h"
#include "light/light_ramp.h"
#include "services/displays.h"

namespace muan {

// What the user's OK or Fix gave a display, before warmth: the level's offset over the ramp it
// was made from (the display's baseline then, or the backup's ramp for Fix).
struct AppliedLight {
  GammaRamp source;
  std::int16_t offset = 0;

  friend bool operator==(const AppliedLight&, const AppliedLight&) = default;
};

// What the program knows of one display's light. Every display is kept alike, the primary among
// them; one that goes away is kept for when it comes back.
struct DisplayLight {
  Display display;  // as the system last listed it
  bool attached = true;
  // The ramp the display carried when it was first seen, or at the last Protect: the base of
  // every level and what the display gets back at exit. Nothing while it could never be read.
  std::optional<GammaRamp> baseline;
  // What the user's last OK or Fix gave it, given again (with the warmth of the moment) when
  // the system resets its ramp. Nothing before either and after Restore.
  std::optional<AppliedLight> applied;
  // What it was last given, or found carrying when it did not take it.
  std::optional<GammaRamp> carried;
  // The last ramp it took from the program carried warmth: it is a ramp of the program's, never
  // to become a baseline, and it needs its neutral light back when the warmth ends.
  bool warmed = false;
  // It took a ramp from the program once in this run: whatever the system says, it has one.
  bool tookARamp = false;
};

// How one display took a ramp a command loaded.
enum class LoadOutcome { Accepted, Refused, Unreadable };

// What a light command found on all the displays, told to the user once.
struct LightResult {
  LoadOutcome primary = LoadOutcome::Accepted;
  bool refused = false;  // a display did not take its ramp
  // The first display that did not, to find out why, and whether it took a ramp before.
  std::optional<Display> firstRefusing;
  bool firstRefusingTookARamp = false;
  bool unreadable = false;  // a display's ramp could not be read, so nothing was loaded into it

  void Add(const DisplayLight& light, LoadOutcome outcome);
  bool AllAccepted() const { return !refused && !unreadable; }
};

// What one pass of loading asks of one display.
struct LoadTarget {
  std::optional<GammaRamp> ramp;  // nothing: the display is left as it is
  bool unreadable = false;        // it is left because its ramp could not be read
  // What the display is given again after a reset once it took the ramp; nothing: that stays.
  std::optional<AppliedLight> applies;
  bool warm = false;  // the ramp carries warmth
};

// How one pass loads.
struct LoadPass {
  bool onlyIfLost = false;  // a display found carrying its ramp already is left alone
  int tries = 2;            // loads of one display before it counts as refusing the ramp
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
  // One load of a ramp, neither read back nor kept.
  void LoadOnce(const DisplayLight& light, const GammaRamp& ramp) {
    service_.LoadRamp(light.display, ramp);
  }
  // Reads the display's ramp now.
  std::optional<GammaRamp> Read(const DisplayLight& light) {
    return service_.ReadRamp(light.display);
  }

  // The one loop that loads ramps: every attached display, the primary first, gets what
  // `target` asks for it, loaded and read back.
  LightResult Load(const std::function<LoadTarget(DisplayLight&)>& target, LoadPass pass = {});

  // The level's offset that a display appearing from now on gets over its baseline; nothing:
  // none.
  void SetNewcomerOffset(std::optional<std::int16_t> offset) { newcomerOffset_ = offset; }

  // The warmth every display gets with its light, kNeutralKelvin for none.
  int Kelvin() const { return kelvin_; }
  void SetKelvin(int kelvin) { kelvin_ = kelvin; }
  // What the display should carry now: what the user applied, with the warmth; else its
  // baseline warmed; else, where warmth it carried has ended, its baseline. Nothing where the
  // program has nothing to give it (no baseline, or nothing asked of it).
  LoadTarget Wanted(const DisplayLight& light) const;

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
  std::optional<std::int16_t> newcomerOffset_;
  int kelvin_ = kNeutralKelvin;
};

}  // namespace muan
