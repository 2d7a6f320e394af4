/*
 * Handles text entry for text boxes and editable combo boxes. A user edit goes through
 * FilterTyped, which drops refused ASCII characters and, for a text box, cuts the text to a UTF-16
 * length. The peer is given the new text only when filtering changed what was typed, because the
 * window already shows the typed text. Text set from code is stored and shown as given. Both kinds
 * run onChange only when the stored text differs.
 */
#include "controls/text_boxes.h"

#include <utility>

namespace muan {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A continuation byte or an invalid lead byte counts as a one-byte character, so the loop always
  // moves forward.
  return 1;
}

}  // namespace

std::string FilterTyped(const std::string& text, const std::string& refusedChars, int maxLength) {
  std::string kept;
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    const std::string character = text.substr(i, length);
    i += length;
    // Only single-byte characters can be refused.
    if (length == 1 && refusedChars.find(character[0]) != std::string::npos) continue;
    // A four-byte UTF-8 character takes a surrogate pair in UTF-16, and every shorter one takes a
    // single unit. With maxLength 3, "ab😀" would need 4 units, so "ab" is kept.
    const int characterUnits = length == 4 ? 2 : 1;
    // This breaks instead of skipping. Once one character does not fit, everything after it is
    // dropped, even shorter characters.
    if (maxLength > 0 && units + characterUnits > maxLength) break;
    units += characterUnits;
    kept += character;
  }
  return kept;
}

TextBox::TextBox(std::string name, Control* container, Place place, TextBoxSettings settings,
                 std::string text)
    : Control(std::move(name), ControlKind::TextBox, container, place),
      settings_(std::move(settings)) {
  text_ = std::move(text);
}

// The box already shows what the user typed: it is corrected only when something was dropped.
void TextBox::UserEdited(const std::string& typed) {
  std::string kept = FilterTyped(typed, settings_.refusedChars, settings_.maxLength);
  const bool dropped = kept != typed;
  Changed(std::move(kept), dropped);
}

void TextBox::Changed(std::string text, bool show) {
  const bool changed = text != text_;
  if (show) {
    StoreText(std::move(text));
  } else {
    // The peer is not told, because it already shows this text.
    text_ = std::move(text);
  }
  if (changed && onChange) onChange();
}

ComboBox::ComboBox(std::string name, Control* container, Place place, std::string text,
                   std::string refusedChars)
    : Control(std::move(name), ControlKind::ComboBox, container, place),
      refusedChars_(std::move(refusedChars)) {
  text_ = std::move(text);
}

int ComboBox::Chosen() const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Matching is exact. When items repeat, the first match gives the lower index.
    if (items_[i] == text_) return static_cast<int>(i);
  }
  return -1;
}

void ComboBox::Choose(int index) {
  // Out-of-range indexes, -1 included, are ignored.
  if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
    SetText(items_[static_cast<std::size_t>(index)]);
  }
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  if (peer_ != nullptr) peer_->ShowNewItem(items_.back());
}

void ComboBox::UserEdited(const std::string& typed) {
  // A limit of 0 means typed combo text has no length limit.
  std::string kept = FilterTyped(typed, refusedChars_, 0);
  const bool dropped = kept != typed;
  Changed(std::move(kept), dropped);
}

void ComboBox::Changed(std::string text, bool show) {
  const bool changed = text != text_;
  if (show) {
    StoreText(std::move(text));
  } else {
    text_ = std::move(text);
  }
  if (changed && onChange) onChange();
}

}  // namespace muan
