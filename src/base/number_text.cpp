/*
 * Checks the whole shape of the text by hand and passes only the checked span, without its
 * surrounding spaces, to strtod for the value. The digit helpers below advance an index past a run
 * of ASCII digits.
 */
#include "base/number_text.h"

#include <cstdlib>
#include <string>

namespace muan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;

  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t wholeEnd = SkipDigits(text, at);
  // Whole and fraction digits are counted together, so "5.", ".5" and "5" pass, but a lone "." or
  // "-" gives nothing.
  std::size_t digits = wholeEnd - at;
  at = wholeEnd;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, at + 1);
    digits += fractionEnd - (at + 1);
    at = fractionEnd;
  }
  if (digits == 0) return std::nullopt;

  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    // An exponent needs a digit after its optional sign: "1e" and "1e+" give nothing.
    if (exponentEnd == exponent) return std::nullopt;
    at = exponentEnd;
  }
  // For "  -1.5e3 ", start is 2 and end is 8, so strtod sees "-1.5e3" and gives -1500.
  const std::size_t end = at;

  while (at < text.size() && text[at] == ' ') ++at;
  // Only spaces may trail. A tab or "12a" makes the whole text invalid.
  if (at != text.size()) return std::nullopt;

  // The text is checked above; strtod only computes the value (huge exponents give infinity).
  const std::string number(text.substr(start, end - start));
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace muan
