#pragma once

#include <optional>

#include "core/form1.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_windows.h"
#include "platform/win32/container_peer.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_notifications.h"

namespace muan::win32 {

// The assistant's window: a fixed tool window with a close box only and no taskbar button,
// holding every control of Form1. Its procedure turns the system's messages into Form1's events.
class MainWindow final : public WindowPeer {
 public:
  // Creates the window, hidden, with all its controls, and starts Timer1.
  MainWindow(Form1& form, HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Window() const { return window_; }

  Handle WindowHandle() override;
  void ShowVisible(bool visible) override;
  void ShowState(WindowState state) override;

 private:
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Sizes the window for its client area at `dpi` and lays out the controls with a font for it.
  void ApplyDpi(UINT dpi, const RECT* suggested);
  void CentreOnScreen();
  // Gives the keyboard focus back to the control that last had it, or to the first that takes it.
  void RestoreFocus();

  Form1& form_;
  RegisteredWindowClass windowClass_;
  RegisteredWindowClass containerClass_;
  Backdrop surface_;
  BitmapCache bitmaps_;
  UniqueFont font_;
  std::optional<ChildWindows> children_;
  UniqueWindow tooltips_;
  SessionNotifications sessionNotifications_;
  HWND window_ = nullptr;
  HWND lastFocus_ = nullptr;
  bool shownBefore_ = false;
};

}  // namespace muan::win32
