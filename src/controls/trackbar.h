#pragma once

#include "controls/control.h"

namespace muan {

// A horizontal slider with an integer range. onPress runs when a mouse button goes down on it,
// before the thumb moves; onChange runs once the user has finished moving it.
class Trackbar : public Control {
 public:
  Trackbar(std::string name, Control* container, Place place, int min, int max, int value);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // From code; clamped to the range. Raises no event.
  void SetValue(int value);
  // Positions that a click beside the thumb moves it by; a tick mark every `ticks` positions
  // (0: none).
  int TickEvery() const { return tickEvery_; }
  void SetTickEvery(int ticks) { tickEvery_ = ticks; }

  // The user pressed a mouse button on the slider (any button).
  void UserPress();
  // The thumb now stands at `value` (while the user moves it).
  void UserMoved(int value);
  // The user has finished a move.
  void UserChanged();

  std::function<void()> onPress;
  std::function<void()> onChange;
  // The thumb moved while the user drags it (or moves it by keys), before the move ends.
  std::function<void()> onMove;

 private:
  int Clamp(int value) const;
  int min_;
  int max_;
  int value_;
  int tickEvery_ = 0;
};

}  // namespace muan
