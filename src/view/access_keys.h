#pragma once

#include <optional>
#include <string_view>

namespace muan {

class Control;
class FormView;

// The access key of a caption: the letter after the first single "&" ("&&" is an ampersand
// shown as such), upper-cased; nothing when the caption has none.
std::optional<char> AccessKeyOf(std::string_view caption);

// What an access key does, as in a dialog: a button, check box or option button is pressed (and
// takes the focus); a label gives the focus to the control it names (its buddy).
enum class AccessKeyAction { Press, Focus };

struct AccessKeyTarget {
  Control* control;  // the control pressed or given the focus
  AccessKeyAction action;
};

// What the access key `letter` (either case) reaches: the first control, in the window's order,
// whose caption marks that letter and that the user can reach, enabled and on the page in view; a
// label answers only while its buddy can take the focus. Nothing otherwise.
std::optional<AccessKeyTarget> AccessKeyTargetFor(FormView& window, char letter);

}  // namespace muan
