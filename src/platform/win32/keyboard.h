#pragma once

#include "controls/form_view.h"
#include "platform/win32/child_windows.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The keyboard in a window of the program. Tab and Shift+Tab walk the controls in the window's
// own order, which crosses the pages, so the dialog manager's walk through the stacking of the
// windows cannot give it; Ctrl+Tab and Ctrl+PageDown (with Shift, and Ctrl+PageUp: back) turn
// the pages, as in the system's tabbed windows; an access key presses the button, check box or
// option button of the page in view only, or gives a label's buddy the focus; Enter and Escape
// press the window's default and cancel buttons, as in a dialog; and the focus never stays on a
// control the user cannot see or use.
class Keyboard {
 public:
  Keyboard(FormView& view, HWND main, const ChildWindows& children);

  // The window's keys, before the dialog manager sees them; true when the message was used and
  // must not be handled further.
  bool Translate(const MSG& message);
  // The window loses or gains the activation: the focus is kept and comes back, or goes to the
  // first control in view when the one that had it can no longer take it.
  void Deactivated();
  void Activated();
  // `changed` was just hidden or disabled: if the focus was in it, it moves on.
  void KeepFocusUsable(HWND changed);

 private:
  bool KeyDown(const MSG& message);
  bool Tab(const MSG& message, bool forward);
  bool TurnPage(bool forward);
  bool Enter(const MSG& message);
  bool Escape();
  bool AccessKey(const MSG& message, bool alt);
  // Whether the control with the focus is a combo box with its list open.
  bool ListOpen() const;
  // Presses the push button as the dialog manager does, without moving the focus: its
  // notification goes to its container, which hands it on to the button's peer.
  void Press(const Control& button) const;
  // The push button Enter presses looks the default one, as in a dialog: the one with the focus,
  // else the window's default button. Nothing changes in a window without a default button.
  void ShowDefaultButton();
  // The control whose window is `window` or holds it (a combo box's field), or nothing.
  const Control* ControlOf(HWND window) const;
  void FocusOn(const Control* control, bool selectText);

  FormView& view_;
  HWND main_;
  const ChildWindows& children_;
  HWND lastFocus_ = nullptr;
  // The focus the default button's look was last settled for.
  HWND defaultShownFor_ = nullptr;
  bool defaultShown_ = false;
};

}  // namespace muan::win32
