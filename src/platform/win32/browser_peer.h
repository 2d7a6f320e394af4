#pragma once

#include <memory>
#include <optional>
#include <string>

#include "help/panel_navigation.h"
#include "platform/win32/child_peer.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/embedded_browser.h"

namespace muan::win32 {

// The browser panel: a window at the help panel's place that hosts the system's WebBrowser control.
// The control is created only once the window has shown and painted, so that it never delays the
// window; navigations asked for before then wait for it (PanelNavigation). When the control
// cannot be created the panel stays empty and the program goes on.
class BrowserPeer final : public ChildPeer {
 public:
  BrowserPeer(Control& control, HWND parent, const Backdrop& parentBackdrop, const Scale& scale);
  ~BrowserPeer() override;

  // The control was sent to an address: the panel goes there once it exists.
  void ShowText(const std::string& address) override;

  // The panel's window class; registered once for the program's run by its owner.
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateBrowser();
  // Closes and releases the control, then OLE; nothing is navigated afterwards.
  void CloseBrowser();

  PanelNavigation navigation_;
  bool creationScheduled_ = false;
  // OLE outlives the control it serves.
  std::optional<OleSession> ole_;
  std::unique_ptr<EmbeddedBrowser> browser_;
};

}  // namespace muan::win32
