/*
 * Creates the system WebBrowser control as an OLE object, gives it a BrowserSite as client site,
 * activates it in place in the parent's client area, and keeps the in-place and IWebBrowser2
 * interfaces that Place and Navigate use. Create goes step by step and gives up at the first step
 * that fails. Because `made` owns the object from the start, the destructor undoes exactly the
 * steps that had succeeded by then. Navigate and Place rely on Create having finished, which is
 * the only way to get an instance.
 */
#include "platform/win32/embedded_browser.h"

#include <new>

namespace muan::win32 {

std::unique_ptr<EmbeddedBrowser> EmbeddedBrowser::Create(HWND parent) {
  // With nothrow, a failed allocation becomes a null pointer instead of an exception, so it ends
  // like every other failed step.
  std::unique_ptr<EmbeddedBrowser> made(new (std::nothrow) EmbeddedBrowser());
  if (!made) return nullptr;
  EmbeddedBrowser& browser = *made;
  browser.site_ = BrowserSite::Create(parent);
  if (!browser.site_) return nullptr;
  if (FAILED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                browser.object_.put_void()))) {
    return nullptr;
  }
  auto* site = static_cast<IOleClientSite*>(browser.site_.get());
  if (FAILED(browser.object_->SetClientSite(site))) return nullptr;
  // Set only once SetClientSite succeeds, so the destructor calls Close and clears the site only
  // on an object that was given one.
  browser.sited_ = true;

  RECT area;
  ::GetClientRect(parent, &area);
  if (FAILED(browser.object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, parent, &area))) {
    return nullptr;
  }
  browser.inPlace_ = browser.object_.As<IOleInPlaceObject>(IID_IOleInPlaceObject);
  browser.browser_ = browser.object_.As<IWebBrowser2>(IID_IWebBrowser2);
  if (!browser.inPlace_ || !browser.browser_) return nullptr;
  browser.Place(area);
  return made;
}

EmbeddedBrowser::~EmbeddedBrowser() {
  // The interfaces obtained from the object go first. Close comes before the site is cleared, and
  // the object is released before the site it held.
  browser_.reset();
  inPlace_.reset();
  if (object_ && sited_) {
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
  }
  object_.reset();
  site_.reset();
}

void EmbeddedBrowser::Navigate(const std::wstring& address) {
  const UniqueBstr url(address);
  // A null string is never sent to the control.
  if (url.get() == nullptr) return;
  VARIANT flags;
  VARIANT targetFrame;
  VARIANT postData;
  VARIANT headers;
  // VariantInit makes each argument VT_EMPTY, so the control gets no optional argument.
  for (VARIANT* empty : {&flags, &targetFrame, &postData, &headers}) ::VariantInit(empty);
  browser_->Navigate(url.get(), &flags, &targetFrame, &postData, &headers);
}

// The same rectangle serves as position and clip, so no part of the control inside `area` is cut
// off.
void EmbeddedBrowser::Place(const RECT& area) { inPlace_->SetObjectRects(&area, &area); }

}  // namespace muan::win32
