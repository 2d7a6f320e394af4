#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan {

// The forms of muan.ini's values, read strictly: a value is the whole text, nothing around it.

// Decimal digits only (no sign), at most six of them.
std::optional<int> ReadWholeNumber(std::string_view text);

// "HH:MM", two digits each, 00:00..23:59: the minute of the day.
std::optional<int> ReadClockTime(std::string_view text);
std::string FormatClockTime(int minuteOfDay);

// An optional sign, digits, and an optional "." with digits after it (e.g. -33.87, 151, +0.5).
std::optional<double> ReadDecimal(std::string_view text);
// Two to four decimals, trailing zeros beyond the second left out: 39.90, 39.9042.
std::string FormatDecimal(double value);

}  // namespace muan
