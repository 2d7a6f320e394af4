/*
 * Holds what every control window shares: creation at the control's place, converted from twips to
 * pixels at the scale's dpi, then font and text, and later relayout at another dpi.
 * CreateWindowFor runs from the derived constructor before the window is used; it attaches the
 * peer to the control, and the destructor detaches it. SetTextQuietly raises the applying flag
 * around SetWindowTextW, so a notification sent during that call can be told apart from the user's
 * edit.
 */
#include "platform/win32/child_peer.h"

#include "platform/win32/dpi.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_messages.h"
#include "view/control_table.h"

namespace muan::win32 {

ChildPeer::ChildPeer(Control& control, const Backdrop& backdrop)
    : control_(control), backdrop_(backdrop) {}

ChildPeer::~ChildPeer() { control_.AttachPeer(nullptr); }

void ChildPeer::CreateWindowFor(HWND parent, const Scale& scale, const wchar_t* windowClass,
                                const std::wstring& text, DWORD style, DWORD exStyle,
                                void* createParameter) {
  style |= WS_CHILD;
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  // The control's identifier becomes the child window's id, which Windows passes back with its
  // WM_COMMAND notifications.
  const auto id = static_cast<INT_PTR>(ControlId(control_.Name()));
  const Place& place = control_.Placement();
  window_ = ::CreateWindowExW(
      exStyle, windowClass, L"", style, TwipsToPixels(place.left, scale.dpi),
      TwipsToPixels(place.top, scale.dpi), TwipsToPixels(place.width, scale.dpi),
      TwipsToPixels(place.height, scale.dpi), parent, reinterpret_cast<HMENU>(id),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), createParameter);
  font_ = scale.font;
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // The text comes after WM_SETFONT, so it is measured in the right font; an empty text is skipped
  // because the window was created with an empty one.
  if (!text.empty()) SetTextQuietly(text);
  control_.AttachPeer(this);
  Fit(scale.dpi);
}

// A window that is disabled lets go of the keyboard focus; the main window hands it on.
void ChildPeer::ShowEnabled(bool enabled) {
  const HWND focus = ::GetFocus();
  // The focus may sit in a child of this window, such as the edit of a drop-down combo box, so
  // IsChild is checked as well as the window itself.
  const bool hadFocus = focus != nullptr && (focus == window_ || ::IsChild(window_, focus));
  ::EnableWindow(window_, enabled ? TRUE : FALSE);
  if (!enabled && hadFocus) {
    ::SendMessageW(::GetAncestor(window_, GA_ROOT), kFocusCheckMessage,
                   reinterpret_cast<WPARAM>(window_), 0);
  }
}

void ChildPeer::ShowVisible(bool visible) { ::ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }

void ChildPeer::ShowText(const std::string& text) { SetTextQuietly(Widen(text)); }

void ChildPeer::SetTextQuietly(const std::wstring& text) {
  applying_ = true;
  ::SetWindowTextW(window_, text.c_str());
  applying_ = false;
}

std::wstring ChildPeer::WindowText() const {
  // The buffer holds the length plus one for the terminator; it is then cut to what GetWindowTextW
  // copied, or to empty on 0 or failure.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window_)) + 1, L'\0');
  const int length = ::GetWindowTextW(window_, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return text;
}

void ChildPeer::Layout(const Scale& scale) {
  font_ = scale.font;
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  const Place& place = control_.Placement();
  ::SetWindowPos(window_, nullptr, TwipsToPixels(place.left, scale.dpi),
                 TwipsToPixels(place.top, scale.dpi), TwipsToPixels(place.width, scale.dpi),
                 TwipsToPixels(place.height, scale.dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  Fit(scale.dpi);
}

}  // namespace muan::win32
