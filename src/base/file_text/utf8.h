#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan {

// One character of well-formed UTF-8 at the front of `text`: its code point and its length.
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// The character at the front, or nothing when the text is empty or does not start with a
// well-formed sequence (a stray or missing continuation byte, an overlong form, a surrogate,
// anything beyond U+10FFFF).
std::optional<Utf8Character> FrontCharacter(std::string_view text);

// Appends a Unicode scalar value (not a surrogate, at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& text, char32_t codePoint);

// A Unicode scalar value: a code point that UTF-8 and UTF-16 can carry.
constexpr bool IsScalarValue(char32_t codePoint) {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace muan
