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

bool Held(int key) { return ::GetKeyState(key) < 0; }

bool IsPushButton(const Control* control) {
  return control != nullptr && control->Kind() == ControlKind::CommandButton;
}

}  // namespace

Keyboard::Keyboard(FormView& view, HWND main, const ChildWindows& children)
    : view_(view), main_(main), children_(children) {
  ShowDefaultButton();
}

bool Keyboard::Translate(const MSG& message) {
  if (message.hwnd != main_ && !::IsChild(main_, message.hwnd)) return false;
  // The pointer may have moved the focus since the last message: the look follows it.
  ShowDefaultButton();
  switch (message.message) {
    case WM_KEYDOWN:
      return KeyDown(message);
    case WM_SYSKEYDOWN:
      // While no window has the focus, keys reach the active window as system keys, Alt or not.
      return (HIWORD(message.lParam) & KF_ALTDOWN) == 0 && KeyDown(message);
    case WM_SYSCHAR:
      return AccessKey(message, (HIWORD(message.lParam) & KF_ALTDOWN) != 0);
    case WM_CHAR:
      return AccessKey(message, false);
    default:
      return false;
  }
}

bool Keyboard::KeyDown(const MSG& message) {
  const bool control = Held(VK_CONTROL);
  const bool shift = Held(VK_SHIFT);
  switch (message.wParam) {
    case VK_TAB:
      // In a window without pages Ctrl+Tab is Tab, as in a dialog.
      return (control && TurnPage(!shift)) || Tab(message, !shift);
    case VK_NEXT:
    case VK_PRIOR:
      // Without Ctrl they are a slider's or a list's own.
      return control && TurnPage(message.wParam == VK_NEXT);
    case VK_RETURN:
      return Enter(message);
    case VK_ESCAPE:
      return Escape();
    default:
      return false;
  }
}

bool Keyboard::Tab(const MSG& message, bool forward) {
  // Tab where a control asks for it belongs to the control.
  if ((DialogCode(message) & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) {
    return false;
  }
  const Control* next = NextInFocusOrder(view_.FocusOrder(), ControlOf(::GetFocus()), forward);
  if (next != nullptr) FocusOn(next, true);
  return true;
}

// As a click on the tab: the page shows, and the focus goes to its first control that takes it.
// From any control: the only ones that ask for every key, the multi-line boxes, give these no
// meaning of their own (Tab leaves them, PageDown alone scrolls them).
bool Keyboard::TurnPage(bool forward) {
  if (!view_.SwitchPage(forward)) return false;
  FocusOn(NextInFocusOrder(view_.FocusOrder(), nullptr, true), false);
  return true;
}

// A multi-line box starts a new line and an open list takes its choice; a push button with the
// focus is pressed itself; anywhere else the window's default button is pressed, when it can be.
bool Keyboard::Enter(const MSG& message) {
  if ((DialogCode(message) & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
  const Control* focused = ControlOf(::GetFocus());
  if (IsPushButton(focused)) {
    Press(*focused);
    return true;
  }
  const CommandButton* byDefault = view_.DefaultButton();
  if (byDefault == nullptr) return false;
  if (Usable(byDefault)) Press(*byDefault);
  return true;
}

// An open list closes; anywhere else the cancel button is pressed. A multi-line box asks for
// every key, Escape too, only to close its dialog itself: here the window does that.
bool Keyboard::Escape() {
  if (ListOpen()) return false;
  const CommandButton* cancel = view_.CancelButton();
  if (cancel == nullptr) return false;
  if (Usable(cancel)) Press(*cancel);
  return true;
}

// Alt with a letter, or the letter alone where a dialog takes it: when the control with the
// focus does not want characters. The dialog manager's own search would also find the controls
// of hidden pages, so a key that reaches nothing goes straight to its window.
bool Keyboard::AccessKey(const MSG& message, bool alt) {
  const WPARAM key = message.wParam;
  const bool letterOrDigit =
      (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!letterOrDigit) return false;
  if (!alt && (DialogCode(message) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0) return false;
  const std::optional<AccessKeyTarget> target = AccessKeyTargetFor(view_, static_cast<char>(key));
  if (!target) {
    ::DispatchMessageW(&message);
  } else if (target->action == AccessKeyAction::Focus) {
    FocusOn(target->control, true);
  } else if (const HWND window = children_.WindowOf(*target->control)) {
    // A button's own click: pressed, and with the focus, as its key does in a dialog.
    ::SendMessageW(window, BM_CLICK, 0, 0);
  }
  return true;
}

bool Keyboard::ListOpen() const {
  const HWND focus = ::GetFocus();
  const Control* focused = ControlOf(focus);
  if (focused == nullptr || focused->Kind() != ControlKind::ComboBox) return false;
  return ::SendMessageW(children_.WindowOf(*focused), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

void Keyboard::Press(const Control& button) const {
  const HWND window = children_.WindowOf(button);
  if (window == nullptr || !::IsWindowEnabled(window)) return;
  ::SendMessageW(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

void Keyboard::ShowDefaultButton() {
  const CommandButton* byDefault = view_.DefaultButton();
  if (byDefault == nullptr) return;
  const HWND focus = ::GetFocus();
  if (defaultShown_ && focus == defaultShownFor_) return;
  defaultShown_ = true;
  defaultShownFor_ = focus;
  const Control* focused = ControlOf(focus);
  const Control* looksDefault = IsPushButton(focused) ? focused : byDefault;
  for (const Control* control : view_.Controls()) {
    if (!IsPushButton(control)) continue;
    const HWND window = children_.WindowOf(*control);
    if (window == nullptr) continue;
    const bool isDefault = control == looksDefault;
    const bool looks = (::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (looks == isDefault) continue;
    ::SendMessageW(window, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void Keyboard::Deactivated() {
  const HWND focus = ::GetFocus();
  if (::IsChild(main_, focus)) lastFocus_ = focus;
}

void Keyboard::Activated() {
  if (::IsWindow(lastFocus_) && ::IsChild(main_, lastFocus_) && Usable(ControlOf(lastFocus_))) {
    ::SetFocus(lastFocus_);
    ShowDefaultButton();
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
  } else {
    if (selectText && (::SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
      ::SendMessageW(window, EM_SETSEL, 0, -1);
    }
    ::SetFocus(window);
  }
  ShowDefaultButton();
}

}  // namespace muan::win32
