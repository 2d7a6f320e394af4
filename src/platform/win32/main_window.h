#pragma once

#include "app/assistant.h"
#include "platform/win32/form_host.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_notifications.h"
#include "platform/win32/win32_services.h"

namespace muan::win32 {

// The assistant's window: a fixed tool window with a close box only and no taskbar button,
// holding every control of the view. Its procedure turns the system's messages into the
// program's events.
class MainWindow final : public FormHost, public WindowPeer {
 public:
  // Creates the window, hidden, with its controls, and makes it the services' main window.
  MainWindow(Assistant& assistant, Win32Services& services, HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void ShowVisible(bool visible) override;
  void ShowState(WindowState state) override;
  void ShowTopmost() override;
  void End() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void TakeFont(HFONT font) override;
  // The tooltips and the window's icons, left for after the first showing (kFirstShownTimerId);
  // then the program hears that the window has been drawn.
  void FirstShown();

  Assistant& assistant_;
  AssistantWindow& view_;
  RegisteredWindowClass windowClass_;
  RegisteredWindowClass containerClass_;
  RegisteredWindowClass browserClass_;
  UniqueWindow tooltips_;
  SessionNotifications sessionNotifications_;
  // The shell's message that it has started anew, with an empty tray.
  UINT taskbarCreated_ = 0;
  // A second copy's request to show the window.
  UINT showRequest_ = 0;
  bool shownBefore_ = false;
};

}  // namespace muan::win32
