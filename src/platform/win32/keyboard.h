#pragma once

#include "platform/win32/child_windows.h"
#include "platform/win32/windows_api.h"
#include "controls/form_view.h"

namespace muan::win32 {

// The keyboard in the assistant's window. Tab and Shift+Tab walk the controls in the window's own
// order, which crosses the pages, so the dialog manager's walk through the stacking of the
// windows cannot give it; an access key presses the button of the page in view only; and the
// focus never stays on a control the user cannot see or use.
class Keyboard {
 public:
  Keyboard(FormView& view, HWND main, const ChildWindows& children);

  // Tab, Shift+Tab and access keys, before the dialog manager sees them; true when the message
  // was used and must not be handled further.
  bool Translate(const MSG& message);
  // The window loses or gains the activation: the focus is kept and comes back, or goes to the
  // first control in view when the one that had it can no longer take it.
  void Deactivated();
  void Activated();
  // `changed` was just hidden or disabled: if the focus was in it, it moves on.
  void KeepFocusUsable(HWND changed);

 private:
  bool Tab(const MSG& message);
  bool AccessKey(const MSG& message, bool alt);
  // The control whose window is `window` or holds it (a combo box's field), or nothing.
  const Control* ControlOf(HWND window) const;
  void FocusOn(const Control* control, bool selectText);

  FormView& view_;
  HWND main_;
  const ChildWindows& children_;
  HWND lastFocus_ = nullptr;
};

}  // namespace muan::win32
