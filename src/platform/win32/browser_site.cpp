#include "platform/win32/browser_site.h"

#include <new>

namespace muan::win32 {

// ---------------------------------------------------------------- site

ComPtr<BrowserSite> BrowserSite::Create(HWND panel) {
  return ComPtr<BrowserSite>::Adopt(new (std::nothrow) BrowserSite(panel));
}

HRESULT BrowserSite::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
    *object = static_cast<IOleClientSite*>(this);
  } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
    *object = static_cast<IOleInPlaceSite*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG BrowserSite::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }

// The site goes with its last reference.
ULONG BrowserSite::Release() {
  const LONG left = ::InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// Nothing of the control is stored by the container.
HRESULT BrowserSite::SaveObject() { return E_NOTIMPL; }

HRESULT BrowserSite::GetMoniker(DWORD /*assign*/, DWORD /*which*/, IMoniker** moniker) {
  if (moniker != nullptr) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT BrowserSite::GetContainer(IOleContainer** container) {
  if (container != nullptr) *container = nullptr;
  return E_NOINTERFACE;
}

// The control is always in view in its panel.
HRESULT BrowserSite::ShowObject() { return S_OK; }

HRESULT BrowserSite::OnShowWindow(BOOL /*show*/) { return S_OK; }

HRESULT BrowserSite::RequestNewObjectLayout() { return E_NOTIMPL; }

HRESULT BrowserSite::GetWindow(HWND* window) {
  if (window == nullptr) return E_INVALIDARG;
  *window = panel_;
  return S_OK;
}

HRESULT BrowserSite::ContextSensitiveHelp(BOOL /*enter*/) { return E_NOTIMPL; }

HRESULT BrowserSite::CanInPlaceActivate() { return S_OK; }

HRESULT BrowserSite::OnInPlaceActivate() { return S_OK; }

HRESULT BrowserSite::OnUIActivate() { return S_OK; }

// The control fills the panel's client area; its frame is the assistant's window, which is also
// its document window.
HRESULT BrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                      LPRECT position, LPRECT clip,
                                      LPOLEINPLACEFRAMEINFO frameInfo) {
  if (frame != nullptr) *frame = nullptr;
  if (document != nullptr) *document = nullptr;
  if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr ||
      frameInfo == nullptr) {
    return E_INVALIDARG;
  }
  const HWND root = ::GetAncestor(panel_, GA_ROOT);
  ComPtr<BrowserFrame> created = BrowserFrame::Create(root != nullptr ? root : panel_);
  if (!created) return E_OUTOFMEMORY;
  ::GetClientRect(panel_, position);
  *clip = *position;
  // The control has set cb; the rest is the container's to fill.
  frameInfo->fMDIApp = FALSE;
  frameInfo->hwndFrame = root;
  frameInfo->haccel = nullptr;
  frameInfo->cAccelEntries = 0;
  *frame = created.get();
  (*frame)->AddRef();
  return S_OK;
}

HRESULT BrowserSite::Scroll(SIZE /*extent*/) { return E_NOTIMPL; }

HRESULT BrowserSite::OnUIDeactivate(BOOL /*undoable*/) { return S_OK; }

HRESULT BrowserSite::OnInPlaceDeactivate() { return S_OK; }

HRESULT BrowserSite::DiscardUndoState() { return E_NOTIMPL; }

HRESULT BrowserSite::DeactivateAndUndo() { return E_NOTIMPL; }

// The panel's place is fixed by the window's layout, not by the control.
HRESULT BrowserSite::OnPosRectChange(LPCRECT /*position*/) { return S_OK; }

// ---------------------------------------------------------------- frame

ComPtr<BrowserFrame> BrowserFrame::Create(HWND frame) {
  return ComPtr<BrowserFrame>::Adopt(new (std::nothrow) BrowserFrame(frame));
}

HRESULT BrowserFrame::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IOleWindow || iid == IID_IOleInPlaceUIWindow ||
      iid == IID_IOleInPlaceFrame) {
    *object = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG BrowserFrame::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }

ULONG BrowserFrame::Release() {
  const LONG left = ::InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT BrowserFrame::GetWindow(HWND* window) {
  if (window == nullptr) return E_INVALIDARG;
  *window = frame_;
  return S_OK;
}

HRESULT BrowserFrame::ContextSensitiveHelp(BOOL /*enter*/) { return E_NOTIMPL; }

// No tool space: the window's layout is fixed.
HRESULT BrowserFrame::GetBorder(LPRECT border) {
  if (border != nullptr) ::SetRectEmpty(border);
  return INPLACE_E_NOTOOLSPACE;
}

HRESULT BrowserFrame::RequestBorderSpace(LPCBORDERWIDTHS /*widths*/) {
  return INPLACE_E_NOTOOLSPACE;
}

HRESULT BrowserFrame::SetBorderSpace(LPCBORDERWIDTHS widths) {
  return widths == nullptr ? S_OK : OLE_E_INVALIDRECT;
}

HRESULT BrowserFrame::SetActiveObject(IOleInPlaceActiveObject* /*object*/, LPCOLESTR /*name*/) {
  return S_OK;
}

// The window has no menu bar: the container adds no menus of its own to the shared menu.
HRESULT BrowserFrame::InsertMenus(HMENU /*shared*/, LPOLEMENUGROUPWIDTHS widths) {
  if (widths == nullptr) return E_INVALIDARG;
  widths->width[0] = 0;
  widths->width[2] = 0;
  widths->width[4] = 0;
  return S_OK;
}

HRESULT BrowserFrame::SetMenu(HMENU /*shared*/, HOLEMENU /*descriptor*/, HWND /*object*/) {
  return S_OK;
}

HRESULT BrowserFrame::RemoveMenus(HMENU /*shared*/) { return S_OK; }

// There is no status line; the text is not shown.
HRESULT BrowserFrame::SetStatusText(LPCOLESTR /*text*/) { return S_OK; }

HRESULT BrowserFrame::EnableModeless(BOOL /*enable*/) { return S_OK; }

// The window has no accelerators of its own.
HRESULT BrowserFrame::TranslateAccelerator(LPMSG /*message*/, WORD /*id*/) { return S_FALSE; }

}  // namespace muan::win32
