#pragma once

namespace muan {

// What the system did that may have put the displays' ramps back to its own.
enum class SystemEvent { Resumed, DisplaysChanged, SessionUnlocked };

}  // namespace muan
