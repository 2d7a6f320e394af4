#include "view/access_keys.h"

#include "controls/buttons.h"
#include "controls/display_controls.h"
#include "controls/form_view.h"
#include "view/focus_order.h"

namespace muan {

namespace {

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }

// The caption of a control that can press something by its key; nothing for other kinds.
std::optional<std::string_view> PressableCaption(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::CommandButton:
      return static_cast<const CommandButton&>(control).Caption();
    case ControlKind::CheckBox:
      return static_cast<const CheckBox&>(control).Caption();
    case ControlKind::OptionButton:
      return static_cast<const OptionButton&>(control).Caption();
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<char> AccessKeyOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;  // "&&": an ampersand, not a mark
      continue;
    }
    // The keyboard gives ASCII letters and digits; a mark before any other character is no key.
    const auto next = static_cast<unsigned char>(caption[i + 1]);
    if (next >= 0x80) return std::nullopt;
    return Upper(caption[i + 1]);
  }
  return std::nullopt;
}

std::optional<AccessKeyTarget> AccessKeyTargetFor(FormView& window, char letter) {
  const char key = Upper(letter);
  for (Control* control : window.Controls()) {
    if (const auto caption = PressableCaption(*control)) {
      if (TakesFocus(*control) && AccessKeyOf(*caption) == key) {
        return AccessKeyTarget{control, AccessKeyAction::Press};
      }
      continue;
    }
    if (control->Kind() != ControlKind::Label) continue;
    const auto& label = static_cast<const Label&>(*control);
    if (label.buddy == nullptr || !label.Enabled() || !InView(label)) continue;
    if (TakesFocus(*label.buddy) && AccessKeyOf(label.Caption()) == key) {
      return AccessKeyTarget{label.buddy, AccessKeyAction::Focus};
    }
  }
  return std::nullopt;
}

}  // namespace muan
