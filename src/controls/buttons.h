#pragma once

#include "controls/control.h"

namespace muan {

// A push button; its caption marks the access key with "&".
class CommandButton : public Control {
 public:
  CommandButton(std::string name, Control* container, Place place, std::string caption);
  const std::string& Caption() const { return text_; }
  // The user pressed the button (pointer, Space, Enter or its access key).
  void Click();
  std::function<void()> onClick;
};

// Check box value: 0 unchecked, 1 checked, 2 greyed.
class CheckBox : public Control {
 public:
  CheckBox(std::string name, Control* container, Place place, std::string caption);
  const std::string& Caption() const { return text_; }
  int Value() const { return value_; }
  // Setting a new value, from code or by the user, runs the click handler; setting the value it
  // already has does nothing. Values outside 0..2 are refused (false).
  bool SetValue(int value);
  // The user clicked the box: checked becomes unchecked, anything else checked.
  void Click();
  std::function<void()> onClick;

 private:
  int value_ = 0;
};

// Option buttons with the same container form one group: selecting one clears the others.
class OptionButton : public Control {
 public:
  OptionButton(std::string name, Control* container, Place place, std::string caption);
  const std::string& Caption() const { return text_; }
  bool Value() const { return value_; }
  void SetValue(bool value);
  void Click() { SetValue(true); }
  // The value changed, from code, by the user or because another of the group was selected.
  std::function<void()> onChange;

 private:
  void Store(bool value);
  bool value_ = false;
};

}  // namespace muan
