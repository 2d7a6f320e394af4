/*
 * Keeps the slider's value clamped to the range on every path. A value set from code goes to the
 * peer with no event. A user move stores the value without telling the peer and runs onMove only
 * on an actual change. A disabled slider still records the moved value but raises no events.
 */
#include "controls/trackbar.h"

#include <algorithm>
#include <utility>

namespace muan {

Trackbar::Trackbar(std::string name, Control* container, Place place, int min, int max, int value)
    : Control(std::move(name), ControlKind::Trackbar, container, place),
      min_(min),
      max_(max),
      value_(std::clamp(value, min, max)) {}

int Trackbar::Clamp(int value) const { return std::clamp(value, min_, max_); }

void Trackbar::SetValue(int value) {
  value_ = Clamp(value);
  if (peer_ != nullptr) peer_->ShowValue(value_);
}

void Trackbar::UserPress() {
  if (Enabled() && onPress) onPress();
}

void Trackbar::UserMoved(int value) {
  const int moved = Clamp(value);
  const bool changed = moved != value_;
  value_ = moved;
  if (changed && Enabled() && onMove) onMove();
}

void Trackbar::UserChanged() {
  if (Enabled() && onChange) onChange();
}

}  // namespace muan
