/*
 * Builds three button kinds on Control. Each keeps its caption in the shared text field and shows
 * value changes through the peer when one is attached. A check box runs its handler only on a real
 * change. An option button first clears every selected sibling in its container and then stores
 * its own value.
 */
#include "controls/buttons.h"

#include <utility>

namespace muan {

CommandButton::CommandButton(std::string name, Control* container, Place place, std::string caption)
    : Control(std::move(name), ControlKind::CommandButton, container, place) {
  text_ = std::move(caption);
}

void CommandButton::Click() {
  if (Enabled() && onClick) onClick();
}

CheckBox::CheckBox(std::string name, Control* container, Place place, std::string caption)
    : Control(std::move(name), ControlKind::CheckBox, container, place) {
  text_ = std::move(caption);
}

bool CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) return false;
  // Returns true without telling the peer or running onClick.
  if (value == value_) return true;
  value_ = value;
  if (peer_ != nullptr) peer_->ShowValue(value_);
  if (onClick) onClick();
  return true;
}

void CheckBox::Click() {
  // A greyed box (2) also becomes checked, because only 1 turns into 0.
  if (Enabled()) SetValue(value_ == 1 ? 0 : 1);
}

OptionButton::OptionButton(std::string name, Control* container, Place place, std::string caption)
    : Control(std::move(name), ControlKind::OptionButton, container, place) {
  text_ = std::move(caption);
}

void OptionButton::SetValue(bool value) {
  if (value && Container() != nullptr) {
    for (Control* sibling : Container()->Children()) {
      auto* option = dynamic_cast<OptionButton*>(sibling);
      // Siblings are cleared through Store rather than SetValue, so the clearing does not recurse.
      // Each cleared sibling runs its own onChange before this button runs its own.
      if (option != nullptr && option != this && option->value_) option->Store(false);
    }
  }
  Store(value);
}

void OptionButton::Store(bool value) {
  const bool changed = value != value_;
  value_ = value;
  // The peer is told even when nothing changed. onChange runs only on a real change.
  if (peer_ != nullptr) peer_->ShowValue(value_ ? 1 : 0);
  if (changed && onChange) onChange();
}

}  // namespace muan
