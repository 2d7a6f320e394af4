#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/win32/com_ptr.h"
#include "platform/win32/oleacc_library.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

class DrawnImages;

// COM objects are destroyed through Release, never through a pointer to an interface: the
// interfaces have no virtual destructor, by design.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif

// What a screen reader finds in the client area of a window that draws images: the system's own
// accessible object for it (its name, its child windows, the focus), with the images added as
// simple children, numbered 1 to n in the order they were drawn, ahead of the child windows.
// Each image has the role, the name and the default action its control describes, its place on
// the screen and its state; a point on it is it, unless a child window lies over it there.
class ImagesAccessible final : public IAccessible, public IEnumVARIANT, public IOleWindow {
 public:
  // Nothing when the system's accessible object cannot be had.
  static ComPtr<ImagesAccessible> Create(HWND owner, const DrawnImages& images);
  // The answer to WM_GETOBJECT that hands this object to the asker; 0 when it cannot be handed.
  LRESULT HandedTo(WPARAM wParam);
  // The window is going: every later question is answered as for an object that is gone.
  void Disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: not offered; readers call the methods themselves.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrongArgument) override;

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  // IEnumVARIANT: the children, images first, then what the system's object lists.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

  // IOleWindow: the window, as the system's objects tell it.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;

 private:
  ImagesAccessible(HWND owner, const DrawnImages& images);
  ~ImagesAccessible();

  // Who a child identifier names: this object itself, one of the images (its index), or a child
  // of the system's object (its own identifier there).
  struct Named {
    enum Kind { Self, Image, Standard, Unknown } kind;
    std::size_t image;
    LONG standard;
  };
  Named Resolve(const VARIANT& child) const;
  std::size_t ImageCount() const;
  // The system's object's answer given in this object's numbering: its simple children come
  // after the images.
  VARIANT Renumbered(VARIANT fromStandard) const;
  // Every child as Next lists them; each VARIANT is the caller's to clear.
  std::vector<VARIANT> Children() const;
  bool Shown(std::size_t image) const;

  LONG references_ = 1;
  // Declared first, gone last: the system's object lives in it.
  OleaccLibrary oleacc_;
  ComPtr<IAccessible> standard_;
  HWND owner_;
  const DrawnImages* images_;
  ULONG cursor_ = 0;  // the enumeration's place
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace muan::win32
