#pragma once

#include <cstdint>

#include "services/clock.h"
#include "services/tray.h"
#include "tray/tray_retry.h"

namespace muan {

// The tray icon's callback message (WM_APP + 1): the shell reports the mouse message that
// happened over the icon in its lParam. A message of its own, so that no pointer move over the
// window can ever be taken for a tray click, however wide the window is drawn.
inline constexpr std::uint32_t kTrayMessage = 0x8001;

// What a mouse message over the icon asks for: the release of the left button brings the window
// forward, the release of the right one opens the menu; every other message does nothing.
enum class TrayAction { None, ShowWindow, OpenMenu };
TrayAction TrayActionFor(int mouseMessage);

// The program's icon in the notification area, from start-up to exit. A failed add is tried
// again a few times; when the shell starts anew (it restarted) the icon goes back in.
class TrayIcon {
 public:
  TrayIcon(TrayService& tray, ClockService& clock);

  // The icon goes into the tray, to stay until Remove.
  void Add();
  // The shell has started anew, with an empty tray.
  void ShellRestarted();
  // The retry timer (TimerId::TrayRetry) came.
  void RetryDue();
  // The icon leaves for good (exit, the end of the session).
  void Remove();

  const TrayIconRecord& Record() const { return record_; }

 private:
  void PutInTray();

  TrayService& tray_;
  ClockService& clock_;
  TrayIconRecord record_;
  TrayRetry retry_;
};

}  // namespace muan
