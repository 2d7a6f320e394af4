#pragma once

#include "controls/buttons.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// A push button: a press (pointer, keyboard, access key or BM_CLICK) is the button's click.
class CommandButtonPeer final : public ChildPeer {
 public:
  CommandButtonPeer(CommandButton& button, HWND parent, const Backdrop& backdrop,
                    const Scale& scale);
  void OnCommand(UINT code) override;

 private:
  CommandButton& button_;
};

// A three-state check box that does not change itself: the control decides its new value.
class CheckBoxPeer final : public ChildPeer {
 public:
  CheckBoxPeer(CheckBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale);
  void ShowValue(int value) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;

 private:
  CheckBox& box_;
};

// An option button that does not select itself: the control selects it and clears the others of
// its group. The group is one Tab stop, as in a dialog; the arrow keys move within it.
class OptionButtonPeer final : public ChildPeer {
 public:
  OptionButtonPeer(OptionButton& option, HWND parent, const Backdrop& backdrop, const Scale& scale,
                   bool firstInGroup);
  void ShowValue(int value) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;

 private:
  OptionButton& option_;
};

}  // namespace muan::win32
