#pragma once

#include <memory>
#include <string>

#include "platform/win32/browser_site.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/windows_api.h"
//
#include <exdisp.h>

namespace muan::win32 {

// The system's WebBrowser control, active in place in a window with its default settings: no
// event of it is handled. When this goes, the control is closed, let go of its site and
// released, in that order.
class EmbeddedBrowser {
 public:
  // The control filling `parent`'s client area, or nothing when any step of creating and
  // activating it fails. Needs OLE on this thread (OleSession).
  static std::unique_ptr<EmbeddedBrowser> Create(HWND parent);
  ~EmbeddedBrowser();
  EmbeddedBrowser(const EmbeddedBrowser&) = delete;
  EmbeddedBrowser& operator=(const EmbeddedBrowser&) = delete;

  // Sends the control to one address and returns without waiting for the page: no flags,
  // target frame, post data or headers. What becomes of the request is the control's business:
  // its own error page shows when the address cannot be reached.
  void Navigate(const std::wstring& address);
  // Puts the control at `area`, in its parent's client coordinates.
  void Place(const RECT& area);

 private:
  EmbeddedBrowser() = default;

  // Declared in the order they are obtained; the destructor lets go of them in reverse.
  ComPtr<BrowserSite> site_;
  ComPtr<IOleObject> object_;
  bool sited_ = false;
  ComPtr<IOleInPlaceObject> inPlace_;
  ComPtr<IWebBrowser2> browser_;
};

}  // namespace muan::win32
