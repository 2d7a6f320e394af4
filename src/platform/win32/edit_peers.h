#pragma once

#include "controls/text_boxes.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// A text box: every change the user makes is reported to the control, which may correct it.
class TextBoxPeer final : public ChildPeer {
 public:
  TextBoxPeer(TextBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale);
  ~TextBoxPeer() override;
  void ShowText(const std::string& text) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;

 private:
  // A multi-line box leaves Tab to the dialog keys, which move the focus on.
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  TextBox& box_;
};

// A drop-down combo box: typing and picking an item are both the user's edits. A list to choose
// from only has no field to type into; its text is the chosen item's.
class ComboBoxPeer final : public ChildPeer {
 public:
  ComboBoxPeer(ComboBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale);
  void ShowText(const std::string& text) override;
  void ShowNewItem(const std::string& item) override;
  void OnCommand(UINT code) override;

 private:
  void Fit(UINT dpi) override;
  ComboBox& box_;
};

}  // namespace muan::win32
