#include "view/access_keys.h"

#include "controls/form_view.h"
#include "view/focus_order.h"

namespace muan {

namespace {

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }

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

CommandButton* ButtonForAccessKey(FormView& window, char letter) {
  for (Control* control : window.Controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button == nullptr || !TakesFocus(*button)) continue;
    if (AccessKeyOf(button->Caption()) == Upper(letter)) return button;
  }
  return nullptr;
}

}  // namespace muan
