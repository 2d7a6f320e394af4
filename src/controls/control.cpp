/*
 * Keeps each control's state and passes every change to the attached peer, if there is one. The
 * constructor appends the control to its container's child list, in creation order, and the list
 * holds only a pointer to it.
 */
#include "controls/control.h"

#include <utility>

namespace muan {

Control::Control(std::string name, ControlKind kind, Control* container, Place place)
    : name_(std::move(name)), kind_(kind), container_(container), place_(place) {
  if (container_ != nullptr) container_->children_.push_back(this);
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (peer_ != nullptr) peer_->ShowEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (peer_ != nullptr) peer_->ShowVisible(visible);
}

void Control::StoreText(std::string text) {
  text_ = std::move(text);
  if (peer_ != nullptr) peer_->ShowText(text_);
}

}  // namespace muan
