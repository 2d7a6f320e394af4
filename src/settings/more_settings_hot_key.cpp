/*
 * Converts between hot-key texts and HotKey values using two name tables plus the letter, digit
 * and function-key ranges. ParseHotKey splits at each "+", reads every part before the last as a
 * modifier and the last as the key. FormatHotKey walks the modifier table in its order, so the
 * output is always Ctrl, Alt, Shift, Win in the tables' spelling. Names compare case-insensitively
 * for ASCII letters only, so "ctrl+alt+pageup" reads as Ctrl+Alt+PageUp.
 */
#include "settings/more_settings_hot_key.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace muan {

namespace {

// A spelling and what it stands for: a modifier flag or a virtual-key number.
struct Name {
  std::string_view spelling;
  std::uint32_t code;
};

// In the order they are written.
constexpr std::array<Name, 4> kModifiers{{
    {"Ctrl", kHotKeyControl},
    {"Alt", kHotKeyAlt},
    {"Shift", kHotKeyShift},
    {"Win", kHotKeyWin},
}};

constexpr std::array<Name, 10> kNamedKeys{{
    {"PageUp", kKeyPageUp},
    {"PageDown", kKeyPageDown},
    {"Home", kKeyHome},
    {"End", kKeyEnd},
    {"Insert", kKeyInsert},
    {"Delete", kKeyDelete},
    {"Up", kKeyUp},
    {"Down", kKeyDown},
    {"Left", kKeyLeft},
    {"Right", kKeyRight},
}};

// The count of function keys from kKeyF1 on: F1..F24.
constexpr int kFunctionKeys = 24;

// Only a..z change; any other byte, UTF-8 included, must match exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiUpper(x) == AsciiUpper(y);
         });
}

// Only spaces and tabs are trimmed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Linear search for the first case-insensitive match; the auto parameter takes either table.
std::optional<std::uint32_t> FindName(const auto& names, std::string_view text) {
  for (const Name& name : names) {
    if (SameName(name.spelling, text)) return name.code;
  }
  return std::nullopt;
}

// "F1".."F24": the number without leading zeros.
std::optional<std::uint32_t> FunctionKey(std::string_view text) {
  // Two or three characters, and a second character other than '0', so "F0", "F01" and "F" itself
  // never read; the number is then at least 1. E.g. "f13" gives 13, so kKeyF1 + 12.
  if (text.size() < 2 || text.size() > 3 || AsciiUpper(text[0]) != 'F' || text[1] == '0') {
    return std::nullopt;
  }
  int number = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number > kFunctionKeys) return std::nullopt;
  return kKeyF1 + static_cast<std::uint32_t>(number - 1);
}

std::optional<std::uint32_t> KeyCode(std::string_view text) {
  // A single character is a letter or digit; so "F" alone is the letter F, not a function key.
  if (text.size() == 1) {
    const char c = AsciiUpper(text[0]);
    if (c >= 'A' && c <= 'Z') return kKeyLetterA + static_cast<std::uint32_t>(c - 'A');
    if (c >= '0' && c <= '9') return kKeyDigit0 + static_cast<std::uint32_t>(c - '0');
    return std::nullopt;
  }
  if (const std::optional<std::uint32_t> named = FindName(kNamedKeys, text)) return named;
  return FunctionKey(text);
}

// The inverse of KeyCode; empty for any code outside these ranges and the named keys.
std::string KeyName(std::uint32_t code) {
  if (code >= kKeyLetterA && code < kKeyLetterA + 26) {
    return std::string(1, static_cast<char>('A' + (code - kKeyLetterA)));
  }
  if (code >= kKeyDigit0 && code < kKeyDigit0 + 10) {
    return std::string(1, static_cast<char>('0' + (code - kKeyDigit0)));
  }
  if (code >= kKeyF1 && code < kKeyF1 + kFunctionKeys) {
    return "F" + std::to_string(code - kKeyF1 + 1);
  }
  for (const Name& name : kNamedKeys) {
    if (name.code == code) return std::string(name.spelling);
  }
  return {};
}

}  // namespace

std::optional<HotKey> ParseHotKey(std::string_view text) {
  HotKey key;
  for (;;) {
    const std::size_t plus = text.find('+');
    // The trimmed text up to the next "+", or all that is left when there is none.
    const std::string_view part = Trimmed(text.substr(0, plus));
    if (plus == std::string_view::npos) {
      const std::optional<std::uint32_t> code = KeyCode(part);
      // An empty last part fails here, so "Ctrl+" and "" give nothing.
      if (!code) return std::nullopt;
      key.virtualKey = *code;
      break;
    }
    const std::optional<std::uint32_t> modifier = FindName(kModifiers, part);
    // A key name used as a modifier, or a repeat such as "Ctrl+ctrl+A", fails.
    if (!modifier || (key.modifiers & *modifier) != 0) return std::nullopt;
    key.modifiers |= *modifier;
    text.remove_prefix(plus + 1);
  }
  // E.g. "Shift+A": modifiers 0x4, and 0x4 & 0xB is 0, so it fails.
  if ((key.modifiers & (kHotKeyControl | kHotKeyAlt | kHotKeyWin)) == 0) return std::nullopt;
  return key;
}

std::string FormatHotKey(const HotKey& key) {
  const std::string name = KeyName(key.virtualKey);
  // An unknown key gives empty text even when modifiers are set.
  if (name.empty()) return {};
  std::string text;
  // E.g. modifiers 0x3 (Alt and Control) give "Ctrl+Alt+" whichever order the bits were set in.
  for (const Name& modifier : kModifiers) {
    if ((key.modifiers & modifier.code) != 0) text += std::string(modifier.spelling) + "+";
  }
  return text + name;
}

}  // namespace muan
