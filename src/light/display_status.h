#pragma once

#include <optional>
#include <string>
#include <vector>

#include "light/display_set.h"
#include "services/displays.h"

namespace muan {

// Why a display may not show what the program gives it, the likeliest reason first.
enum class DisplayHindrance {
  None,           // it takes ramps
  NoGammaRamp,    // the device has no gamma ramp at all
  Hdr,            // high dynamic range is on: Windows applies no ramp
  RemoteSession,  // a remote session: ramps reach only the local display
  LimitedRange,   // Windows keeps ramps near the identity: deep dimming and deep warmth fail
};

// The gamma range Windows allows without limits (GdiICMGammaRange).
inline constexpr std::uint32_t kFullGammaRange = 256;

// What holds a display back, from what the system says of it, of the session and of the range.
// A display that took a ramp has one, whatever its device says (some drivers do not tell).
DisplayHindrance HindranceOf(const DisplayLimits& limits, bool remoteSession,
                             std::optional<std::uint32_t> gammaRange, bool tookARamp = false);

// One line of the displays list: its number (1 for the primary), whether it is the primary, the
// monitor's name as the system gives it, and what holds it back.
struct DisplayStatusLine {
  int number = 0;
  bool primary = false;
  bool tookARamp = false;
  std::string device;
  DisplayHindrance hindrance = DisplayHindrance::None;
};

// The attached displays, the primary first, each with what holds it back.
std::vector<DisplayStatusLine> DisplayStatuses(const DisplaySet& displays, DisplayService& service,
                                               std::optional<std::uint32_t> gammaRange);

// What the user reads of a hindrance: a short line for the displays list, and the likely reason
// a refused change names.
std::string DescribeHindrance(DisplayHindrance hindrance);
std::string LikelyReason(DisplayHindrance hindrance);

// The displays list as the window shows it, a display a line.
std::string DisplaysListText(const std::vector<DisplayStatusLine>& lines);

}  // namespace muan
