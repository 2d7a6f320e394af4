#include "platform/win32/keyboard.h"

#include "view/access_keys.h"
#include "view/focus_order.h"

namespace muan::win32 {

namespace {

LRESULT DialogCode(const MSG& message) {
  return ::SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                        reinterpret_cast<LPARAM>(&message));
}

bool Usable(const Control* control) {
  return control != nullptr && control->Enabled() && InView(*control);
}

}  // namespace

Keyboard::Keyboard(FormView& view, HWND main, const ChildWindows& children)
    : view_(view), main_(main), children_(children) {}

bool Keyboard::Translate(const MSG& message) {
  if (message.hwnd != main_ && !::IsChild(main_, message.hwnd)) return false;
  switch (message.message) {
    case WM_KEYDOWN:
      return message.wParam == VK_TAB && Tab(message);
    case WM_SYSKEYDOWN:
      // While no window has the focus, keys reach the active window as system keys, Alt or not.
      return message.wParam == VK_TAB && (HIWORD(message.lParam) & KF_ALTDOWN) == 0 && Tab(message);
    case WM_SYSCHAR:
      return AccessKey(message, (HIWORD(message.lParam) & KF_ALTDOWN) != 0);
    case WM_CHAR:
      return AccessKey(message, false);
    default:
      return false;
  }
}

bool Keyboard::Tab(const MSG& message) {
  // Ctrl+Tab, and Tab where a control asks for it, belong to the control.
  if (::GetKeyState(VK_CONTROL) < 0) return false;
  if ((DialogCode(message) & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) {
    return false;
  }
  const bool forward = ::GetKeyState(VK_SHIFT) >= 0;
  const Control* next = NextInFocusOrder(view_.FocusOrder(), ControlOf(::GetFocus()), forward);
  if (next != nullptr) FocusOn(next, true);
  return true;
}

// Alt with a letter, or the letter alone where a dialog takes it: when the control with the
// focus does not want characters. The dialog manager's own search would also find the buttons of
// hidden pages, so a key that presses nothing goes straight to its window.
bool Keyboard::AccessKey(const MSG& message, bool alt) {
  const WPARAM key = message.wParam;
  const bool letterOrDigit =
      (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!letterOrDigit) return false;
  if (!alt && (DialogCode(message) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0) return false;
  if (CommandButton* button = ButtonForAccessKey(view_, static_cast<char>(key))) {
    ::SendMessageW(children_.WindowOf(*button), BM_CLICK, 0, 0);
  } else {
    ::DispatchMessageW(&message);
  }
  return true;
}

void Keyboard::Deactivated() {
  const HWND focus = ::GetFocus();
  if (::IsChild(main_, focus)) lastFocus_ = focus;
}

void Keyboard::Activated() {
  if (::IsWindow(lastFocus_) && ::IsChild(main_, lastFocus_) && Usable(ControlOf(lastFocus_))) {
    ::SetFocus(lastFocus_);
    return;
  }
  FocusOn(FocusAfterLoss(view_.FocusOrder(), ControlOf(lastFocus_)), false);
}

void Keyboard::KeepFocusUsable(HWND changed) {
  // An inactive window has no focus to lose: Activated() settles it when the window comes back.
  if (::GetActiveWindow() != main_) return;
  const Control* at = ControlOf(::GetFocus());
  if (Usable(at)) return;
  // A disabled window lets go of the focus, a hidden page hands it to the window: either way it
  // moves on from the control that had it, or from the one that changed.
  FocusOn(FocusAfterLoss(view_.FocusOrder(), at != nullptr ? at : ControlOf(changed)), false);
}

const Control* Keyboard::ControlOf(HWND window) const {
  for (HWND at = window; at != nullptr && at != main_; at = ::GetParent(at)) {
    if (const ChildPeer* peer = children_.Find(at)) return &peer->Subject();
  }
  return nullptr;
}

// As the dialog manager does, a text box reached by Tab has its text selected. With no control
// to take it, the focus waits on the window itself, where keys still arrive as keys.
void Keyboard::FocusOn(const Control* control, bool selectText) {
  const HWND window = control != nullptr ? children_.WindowOf(*control) : nullptr;
  if (window == nullptr) {
    ::SetFocus(main_);
    return;
  }
  if (selectText && (::SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    ::SendMessageW(window, EM_SETSEL, 0, -1);
  }
  ::SetFocus(window);
}

}  // namespace muan::win32
