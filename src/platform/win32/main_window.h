#pragma once

#include <optional>

#include "app/assistant.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_windows.h"
#include "platform/win32/container_peer.h"
#include "platform/win32/drawn_images.h"
#include "platform/win32/handles.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/system_notifications.h"
#include "platform/win32/win32_services.h"

namespace muan::win32 {

// The assistant's window: a fixed tool window with a close box only and no taskbar button,
// holding every control of the view. Its procedure turns the system's messages into the
// program's events.
class MainWindow final : public WindowPeer {
 public:
  // Creates the window, hidden, with its controls, and makes it the services' main window.
  MainWindow(Assistant& assistant, Win32Services& services, HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Window() const { return window_; }
  // The window's own keys (Tab, access keys), taken from the message loop before the dialog
  // manager sees them; true when the message was used.
  bool TranslateKeys(const MSG& message);
  void ShowVisible(bool visible) override;
  void ShowState(WindowState state) override;
  void ShowTopmost() override;
  void End() override;

 private:
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The answer to kImagePlaceMessage.
  LRESULT ImagePlace(int id, LPARAM part) const;
  // The window's outer size for its client area at `dpi`.
  SIZE OuterSize(UINT dpi) const;
  // Sizes the window for its client area at `dpi`, at the suggested place if there is one.
  void SizeFor(UINT dpi, const RECT* suggested);
  static UniqueFont FontFor(UINT dpi);
  // The window meets another dpi: it takes its size for it and lays out the controls with the
  // font, the pictures and the icons for it.
  void ApplyDpi(UINT dpi, const RECT* suggested);
  void ShowIcons(UINT dpi);
  void CentreOnScreen();
  // The tooltips and the window's icons, left for after the first showing (kFirstShownTimerId);
  // then the program hears that the window has been drawn.
  void FirstShown();

  Assistant& assistant_;
  AssistantWindow& view_;
  RegisteredWindowClass windowClass_;
  RegisteredWindowClass containerClass_;
  RegisteredWindowClass browserClass_;
  Backdrop surface_;
  BitmapCache bitmaps_;
  UniqueFont font_;
  UniqueIcon largeIcon_;
  UniqueIcon smallIcon_;
  std::optional<DrawnImages> images_;
  std::optional<ChildWindows> children_;
  std::optional<Keyboard> keyboard_;
  UniqueWindow tooltips_;
  SessionNotifications sessionNotifications_;
  HWND window_ = nullptr;
  // The shell's message that it has started anew, with an empty tray.
  UINT taskbarCreated_ = 0;
  // A second copy's request to show the window.
  UINT showRequest_ = 0;
  bool shownBefore_ = false;
};

}  // namespace muan::win32
