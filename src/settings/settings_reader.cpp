#include <cstdint>

#include "settings/settings_line.h"

namespace muan {

namespace {

// Reads the items of one settings line from the front; each read answers false on a fault.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  bool Integer(int& value) {
    SkipSpaces();
    const bool negative = Peek() == '-';
    if (negative) ++at_;
    const std::size_t digitsStart = at_;
    int magnitude = 0;
    while (IsDigit(Peek())) {
      magnitude = magnitude * 10 + (text_[at_] - '0');
      // 32768 is allowed only as -32768.
      if (magnitude > 32768) return false;
      ++at_;
    }
    if (at_ == digitsStart) return false;
    if (!negative && magnitude > INT16_MAX) return false;
    value = negative ? -magnitude : magnitude;
    return true;
  }

  bool Flag(bool& value) {
    int number = 0;
    if (!Integer(number)) return false;
    value = number != 0;
    return true;
  }

  bool CheckValue(int& value) { return Integer(value) && value >= 0 && value <= 2; }

  bool String(std::string& value) {
    SkipSpaces();
    if (Peek() == '"') {
      const std::size_t close = text_.find('"', at_ + 1);
      if (close == std::string_view::npos) return false;
      value = std::string(text_.substr(at_ + 1, close - at_ - 1));
      at_ = close + 1;
      return true;
    }
    const std::size_t end = text_.find_first_of(",\r\n", at_);
    const std::string_view item =
        text_.substr(at_, end == std::string_view::npos ? end : end - at_);
    // A quote inside an unquoted item is no text this program writes.
    if (item.find('"') != std::string_view::npos) return false;
    value = std::string(item);
    at_ += item.size();
    return true;
  }

  // The comma between two items, after optional spaces.
  bool Comma() {
    SkipSpaces();
    if (Peek() != ',') return false;
    ++at_;
    return true;
  }

  // After the ninth item: the line ends, and nothing but blank lines follows.
  bool End() { return text_.find_first_not_of(" \t\r\n", at_) == std::string_view::npos; }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void SkipSpaces() {
    while (Peek() == ' ') ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<SettingsRecord> ParseSettingsLine(std::string_view text) {
  ItemReader in(text);
  SettingsRecord record;
  const bool read =
      in.CheckValue(record.greenBackground) && in.Comma() && in.CheckValue(record.chimesOff) &&
      in.Comma() && in.String(record.popUpFrequency) && in.Comma() &&
      in.Flag(record.halfHourChime) && in.Comma() && in.Flag(record.hourChime) && in.Comma() &&
      in.String(record.reminderText) && in.Comma() && in.String(record.reminderHour) &&
      in.Comma() && in.String(record.reminderMinute) && in.Comma() &&
      in.Flag(record.reminderNotArmed) && in.End();
  if (!read) return std::nullopt;
  return record;
}

}  // namespace muan
