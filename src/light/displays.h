#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "light/gamma_ramp.h"
#include "platform/services.h"

namespace muan {

// What the system did that may have put the displays' ramps back to its own.
enum class SystemEvent { Resumed, DisplaysChanged, SessionUnlocked };

// How long after such an event the displays are looked at once more: some systems reset the
// ramp again a few seconds after resuming.
inline constexpr int kLightRecheckMilliseconds = 5000;

// What the light commands keep for one display.
struct DisplayLight {
  GammaRamp baseline;
  bool captured = false;             // the baseline was read from the display
  std::optional<GammaRamp> applied;  // what the user's last OK or Fix loaded into it
};

// A display besides the primary, known by its identity for the whole run: one taken away and
// attached again keeps its baseline and gets its light back.
struct OtherDisplay {
  Display display;
  bool attached = true;
  DisplayLight light;
};

// The light of every display beyond SavedRamp: whose ramp SavedRamp is, what the user applied,
// and the other displays.
struct LightDisplays {
  Display primary;  // whose ramp SavedRamp is; empty names until the system lists the primary
  std::optional<GammaRamp> primaryApplied;
  // The offset of the last OK (0 after Fix), for displays that appear later; nothing before any
  // OK or Fix and after Restore.
  std::optional<std::int16_t> appliedOffset;
  std::vector<OtherDisplay> others;

  // The known display the system now lists as `display` and that is not yet claimed as attached
  // in this listing: the one of the same identity, else the one of the same device name (a
  // monitor the system could not name for a moment is still the same display).
  OtherDisplay* Claim(const Display& display);
  bool AnyAttachedOther() const;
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
  // The problems as the user reads them, one a line; empty when there are none.
  std::string Problems() const;
};

}  // namespace muan
