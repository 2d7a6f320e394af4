#pragma once

#include <optional>
#include <string_view>

namespace muan {

// The value of a text that reads as an ordinary number: optional spaces, an optional sign,
// digits with an optional "." fraction, an optional exponent ("e" or "E", optional sign,
// digits), optional spaces. Nothing for any other text, the empty text included.
std::optional<double> ToNumber(std::string_view text);

}  // namespace muan
