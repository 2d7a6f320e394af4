#include "settings/more_settings_values.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace muan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

constexpr int kMaxWholeDigits = 6;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

}  // namespace

std::optional<int> ReadWholeNumber(std::string_view text) {
  const std::size_t digits = DigitsAt(text, 0);
  if (digits == 0 || digits != text.size() || digits > kMaxWholeDigits) return std::nullopt;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

std::optional<int> ReadClockTime(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const std::optional<int> hour = ReadWholeNumber(text.substr(0, 2));
  const std::optional<int> minute = ReadWholeNumber(text.substr(3, 2));
  if (!hour || !minute || *hour >= kHoursPerDay || *minute >= kMinutesPerHour) return std::nullopt;
  return *hour * kMinutesPerHour + *minute;
}

std::string FormatClockTime(int minuteOfDay) {
  const int hour = minuteOfDay / kMinutesPerHour;
  const int minute = minuteOfDay % kMinutesPerHour;
  const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(hour) + ":" + twoDigits(minute);
}

std::optional<double> ReadDecimal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = DigitsAt(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = DigitsAt(text, at + 1);
    at += 1 + fraction;
  }
  if (whole + fraction == 0 || at != text.size()) return std::nullopt;

  // from_chars reads no "+" and, unlike strtod, does not depend on the locale's decimal point.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (read.ec != std::errc()) return std::nullopt;
  return value;
}

std::string FormatDecimal(double value) {
  char digits[64];
  const std::to_chars_result written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
  if (written.ec != std::errc()) return {};
  std::string text(digits, written.ptr);
  // Four decimals always follow the point; keep at least two of them.
  while (text.size() > 3 && text.back() == '0' && text[text.size() - 3] != '.') text.pop_back();
  return text;
}

}  // namespace muan
