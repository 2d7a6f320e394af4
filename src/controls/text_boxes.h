#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace muan {

struct TextBoxSettings {
  bool multiLine = false;
  bool verticalScrollBar = false;
  bool readOnly = false;
  bool centred = false;
  bool border = true;
  int maxLength = 0;         // in UTF-16 units as Windows counts them; 0 = no limit
  std::string refusedChars;  // ASCII characters the user cannot enter
};

class TextBox : public Control {
 public:
  TextBox(std::string name, Control* container, Place place, TextBoxSettings settings,
          std::string text = {});
  const TextBoxSettings& Settings() const { return settings_; }
  const std::string& Text() const { return text_; }
  // From code: taken as given, like any text box's Text property.
  void SetText(std::string text) { Changed(std::move(text), true); }
  // The user changed the text to `typed`. Refused characters and anything past the maximum
  // length are dropped; the box is corrected when something was dropped.
  void UserEdited(const std::string& typed);
  // The text changed, from code or by the user.
  std::function<void()> onChange;

 private:
  void Changed(std::string text, bool show);
  TextBoxSettings settings_;
};

// An editable drop-down combo box: the user may type any text or pick an item.
class ComboBox : public Control {
 public:
  ComboBox(std::string name, Control* container, Place place, std::string text,
           std::string refusedChars = {});
  // A list to choose from only: the user cannot type; the text is the chosen item's.
  bool ChoiceOnly() const { return choiceOnly_; }
  void MakeChoiceOnly() { choiceOnly_ = true; }
  // The chosen item's place in the list, or -1 when the text is none of them.
  int Chosen() const;
  void Choose(int index);
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Changed(std::move(text), true); }
  const std::vector<std::string>& Items() const { return items_; }
  void AddItem(std::string item);
  const std::string& RefusedChars() const { return refusedChars_; }
  // The user typed into the box or picked an item; refused characters are dropped.
  void UserEdited(const std::string& typed);
  // The text changed, from code or by the user.
  std::function<void()> onChange;

 private:
  void Changed(std::string text, bool show);
  std::vector<std::string> items_;
  std::string refusedChars_;
  bool choiceOnly_ = false;
};

// `text` without the refused ASCII characters, cut to at most `maxLength` UTF-16 units (0: no
// limit) without splitting a character.
std::string FilterTyped(const std::string& text, const std::string& refusedChars, int maxLength);

}  // namespace muan
