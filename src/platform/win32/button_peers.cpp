/*
 * Creates the button windows for command buttons, check boxes and option buttons, each peer
 * holding a reference to its control. A BN_CLICKED from an enabled window goes to the control's
 * Click, and the control later sets the shown state through ShowValue. BS_3STATE and
 * BS_RADIOBUTTON do not change their own check, so the control alone decides the value. Check
 * boxes and option buttons answer WM_CTLCOLOR with their container's backdrop.
 */
#include "platform/win32/button_peers.h"

#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// Check boxes and option buttons stand on their container's surface.
HBRUSH OnSurface(HDC dc, const Backdrop& backdrop) {
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  ::SetBkColor(dc, backdrop.Colour());
  // The brush fills behind the control and SetBkColor sets the same colour behind the glyphs, so
  // the caption blends with the backdrop.
  return backdrop.Brush();
}

}  // namespace

CommandButtonPeer::CommandButtonPeer(CommandButton& button, HWND parent, const Backdrop& backdrop,
                                     const Scale& scale)
    : ChildPeer(button, backdrop), button_(button) {
  CreateWindowFor(parent, scale, WC_BUTTONW, Widen(button.Caption()),
                  BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP);
}

void CommandButtonPeer::OnCommand(UINT code) {
  if (code == BN_CLICKED && ::IsWindowEnabled(window_)) button_.Click();
}

CheckBoxPeer::CheckBoxPeer(CheckBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(box, backdrop), box_(box) {
  CreateWindowFor(parent, scale, WC_BUTTONW, Widen(box.Caption()),
                  BS_3STATE | WS_TABSTOP | WS_GROUP);
  ShowValue(box.Value());
}

void CheckBoxPeer::ShowValue(int value) {
  // 1 shows checked, 2 indeterminate, and any other value, 0 included, unchecked.
  const WPARAM state = value == 1 ? BST_CHECKED : value == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
  ::SendMessageW(window_, BM_SETCHECK, state, 0);
}

void CheckBoxPeer::OnCommand(UINT code) {
  if (code == BN_CLICKED && ::IsWindowEnabled(window_)) box_.Click();
}

HBRUSH CheckBoxPeer::OnColour(HDC dc) { return OnSurface(dc, backdrop_); }

OptionButtonPeer::OptionButtonPeer(OptionButton& option, HWND parent, const Backdrop& backdrop,
                                   const Scale& scale, bool firstInGroup)
    : ChildPeer(option, backdrop), option_(option) {
  CreateWindowFor(parent, scale, WC_BUTTONW, Widen(option.Caption()),
                  BS_RADIOBUTTON | (firstInGroup ? WS_GROUP | WS_TABSTOP : 0));
  // The control's true or false becomes 1 or 0, the numbers ShowValue takes.
  ShowValue(option.Value() ? 1 : 0);
}

void OptionButtonPeer::ShowValue(int value) {
  ::SendMessageW(window_, BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionButtonPeer::OnCommand(UINT code) {
  if (code == BN_CLICKED && ::IsWindowEnabled(window_)) option_.Click();
}

HBRUSH OptionButtonPeer::OnColour(HDC dc) { return OnSurface(dc, backdrop_); }

}  // namespace muan::win32
