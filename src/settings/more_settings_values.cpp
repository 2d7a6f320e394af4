#include "settings/more_settings_values.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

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

  // Worked out here rather than by the library: its decimal conversions bring large tables into
  // the program, and strtod would follow the locale's decimal point.
  const bool negative = text.front() == '-';
  std::int64_t mantissa = 0;
  int scale = 0;
  int significant = 0;
  bool afterPoint = false;
  for (char c : text) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (c < '0' || c > '9') continue;
    // Beyond 17 digits a double holds nothing more.
    if (significant < 17) {
      mantissa = mantissa * 10 + (c - '0');
      if (mantissa != 0) ++significant;
      if (afterPoint) ++scale;
    } else if (!afterPoint) {
      --scale;
    }
  }
  // One multiplication or division by an exact power of ten rounds only once.
  double power = 1;
  for (int i = scale < 0 ? -scale : scale; i > 0; --i) power *= 10;
  const double value =
      scale >= 0 ? static_cast<double>(mantissa) / power : static_cast<double>(mantissa) * power;
  return negative ? -value : value;
}

// In ten-thousandths, rounded, then the point put in: two to four decimals.
std::string FormatDecimal(double value) {
  constexpr double kLargest = 9e13;  // far beyond any degree, and still exact in ten-thousandths
  if (!(value > -kLargest && value < kLargest)) return {};
  const std::int64_t units = std::llround(value * 10000);
  const std::uint64_t magnitude =
      units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
  std::string fraction = std::to_string(magnitude % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
  std::string text = units < 0 ? "-" : "";
  text += std::to_string(magnitude / 10000);
  text += '.';
  return text += fraction;
}

}  // namespace muan
