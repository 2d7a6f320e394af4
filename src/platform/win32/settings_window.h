#pragma once

#include <optional>

#include "platform/win32/form_host.h"
#include "platform/win32/handles.h"
#include "view/more_settings_window.h"

namespace muan::win32 {

// The "眸安 更多设置" window: a fixed window with a close box only and a taskbar button of its own,
// not owned by the assistant's window (which waits hidden while the program sits in the tray).
// Nothing of it is made before the user first opens it: the view's controls keep their state
// alone until then. Closing it is the view's 取消; hiding keeps it for the next opening.
class SettingsWindow final : public FormHost, public WindowPeer {
 public:
  // Becomes the view's window; makes nothing yet.
  SettingsWindow(MoreSettingsWindow& view, HINSTANCE instance);
  ~SettingsWindow() override;
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  // The first showing makes the window in the middle of the monitor the pointer is on; shown
  // again, it comes to the front.
  void ShowVisible(bool visible) override;
  void ShowState(WindowState state) override;
  void ShowTopmost() override;
  // Destroys the window (the program goes on); the next showing makes it anew.
  void End() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The window, its controls and its icons, hidden; false when the window could not be made.
  bool Make();

  MoreSettingsWindow& view_;
  // Registered with the first making: the window's class, and the frames' unless the program's
  // other window has registered it already.
  std::optional<RegisteredWindowClass> windowClass_;
  std::optional<RegisteredWindowClass> containerClass_;
};

}  // namespace muan::win32
