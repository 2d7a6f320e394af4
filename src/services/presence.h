#pragma once

#include <cstdint>

namespace muan {

// Why the user should not be disturbed now, as far as the system can tell.
enum class QuietReason {
  None,
  Busy,              // a full-screen application, or the system says the user is busy
  FullScreenGame,    // a full-screen Direct3D application
  Presentation,      // presentation mode
  QuietTime,         // the first hour after a new user's first sign-in, or quiet hours
  FullScreenWindow,  // the window in front covers its whole monitor
};

// Whether the user is at the computer and may be disturbed.
class PresenceService {
 public:
  virtual ~PresenceService() = default;

  // Nothing when a window of the program may come forward now.
  virtual QuietReason Quiet() = 0;
  // Milliseconds since the user last used the keyboard or the mouse.
  virtual std::int64_t IdleMilliseconds() = 0;
};

}  // namespace muan
