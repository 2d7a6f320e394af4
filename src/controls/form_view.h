#pragma once

#include <vector>

#include "controls/buttons.h"
#include "controls/control.h"
#include "controls/form_window.h"

namespace muan {

// A window of the program as the Windows side hosts it: its controls, containers before their
// contents, and the keys that move among them.
class FormView {
 public:
  virtual ~FormView() = default;

  virtual FormWindow& Form() = 0;
  // Every control, containers before their contents, in the order the window creates them.
  virtual std::vector<Control*> Controls() = 0;
  // The Tab key's order, first to last.
  virtual std::vector<const Control*> FocusOrder() const = 0;
  // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp: the next or previous page, with the
  // focus on its first control. False for a window without pages.
  virtual bool SwitchPage(bool /*forward*/) { return false; }
  // The buttons Enter and Escape press, as a dialog's; nothing for neither.
  virtual CommandButton* DefaultButton() { return nullptr; }
  virtual CommandButton* CancelButton() { return nullptr; }
};

}  // namespace muan
