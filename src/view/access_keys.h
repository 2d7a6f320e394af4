#pragma once

#include <optional>
#include <string_view>

namespace muan {

class CommandButton;
class FormView;

// The access key of a caption: the letter after the first single "&" ("&&" is an ampersand
// shown as such), upper-cased; nothing when the caption has none.
std::optional<char> AccessKeyOf(std::string_view caption);

// The button that the access key `letter` (either case) presses: one whose caption marks that
// letter and that the user can reach, enabled and on the page in view. Nothing otherwise.
CommandButton* ButtonForAccessKey(FormView& window, char letter);

}  // namespace muan
