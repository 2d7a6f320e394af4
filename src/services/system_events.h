#pragma once

namespace muan {

// What the system tells the program. After resuming, a change of the displays and unlocking
// the session the displays' ramps may be the system's own again; a change of the clock or the
// time zone moves the warm schedule; locking the session starts a break.
enum class SystemEvent { Resumed, DisplaysChanged, SessionUnlocked, SessionLocked, TimeChanged };

}  // namespace muan
