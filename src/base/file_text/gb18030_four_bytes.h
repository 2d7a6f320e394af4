#pragma once

#include <cstdint>
#include <optional>

namespace muan {

// GB18030's four-byte sequences b1 b2 b3 b4 (b1, b3 in 0x81..0xFE; b2, b4 in 0x30..0x39) count
// up from 81 30 81 30: number = ((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 +
// (b4 - 0x30). Numbers 0..39419 are the characters of the Basic Multilingual Plane that the
// two-byte part leaves out, in runs; 189000 on are U+10000.. U+10FFFF in order.
inline constexpr std::uint32_t kFourByteNumbers = 126 * 10 * 126 * 10;

// The character of a four-byte number, or nothing when the number means none.
std::optional<char32_t> CharacterOfFourBytes(std::uint32_t number);
// The four-byte number of a character above U+007F, or nothing when GB18030 writes it in
// fewer bytes (or not at all: a surrogate, anything beyond U+10FFFF).
std::optional<std::uint32_t> FourBytesOfCharacter(char32_t character);

}  // namespace muan
