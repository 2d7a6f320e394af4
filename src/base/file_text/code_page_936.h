#pragma once

#include <array>
#include <optional>

namespace muan {

// The two-byte characters of code page 936 (GBK), the code page the settings file was first
// kept in. The program asks the system's own table; tests ask iconv's.
class CodePage936 {
 public:
  using Pair = std::array<unsigned char, 2>;

  virtual ~CodePage936() = default;

  // The character of a lead byte (0x81..0xFE) and a trail byte (0x40..0xFE, not 0x7F), or
  // nothing when the code page has none there.
  virtual std::optional<char32_t> Decode(Pair bytes) = 0;
  // The two bytes of a character of the Basic Multilingual Plane, or nothing when the code
  // page has no two-byte sequence for it.
  virtual std::optional<Pair> Encode(char32_t character) = 0;
};

}  // namespace muan
