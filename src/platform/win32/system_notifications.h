#pragma once

#include <optional>

#include "platform/win32/windows_api.h"
#include "services/system_events.h"

namespace muan::win32 {

// The system's notifications after which the displays' ramps may be the system's own again, as
// the program's events; nothing for any other message.
std::optional<SystemEvent> SystemEventOf(UINT message, WPARAM wParam);

// The session's notifications (WM_WTSSESSION_CHANGE) for one window, given up before the window
// goes.
class SessionNotifications {
 public:
  SessionNotifications() = default;
  ~SessionNotifications() { Stop(); }
  SessionNotifications(const SessionNotifications&) = delete;
  SessionNotifications& operator=(const SessionNotifications&) = delete;

  // False when the system refused, as it does before its session services run (a program started
  // with Windows may come first): Start may be called again later.
  bool Start(HWND window);
  // Must come while the window still exists.
  void Stop();
  bool Started() const { return window_ != nullptr; }

 private:
  HWND window_ = nullptr;
};

}  // namespace muan::win32
