/*
 * Converts between UTF-8 text and the files' GB18030 bytes. Reading walks the bytes once, taking
 * one, two or four at a time by the first and second bytes. Writing walks the UTF-8 characters and
 * tries, in order, one byte, the euro byte, a two-byte pair, then a four-byte number. Pairs come
 * from GB18030's own table first and from the CodePage936 object only for what that table lacks.
 */
#include "base/file_text/file_text.h"

#include <cstdint>

#include "base/file_text/gb18030_four_bytes.h"
#include "base/file_text/gb18030_own_pairs.h"
#include "base/file_text/utf8.h"

namespace muan {

namespace {

constexpr char32_t kEuro = 0x20AC;
// Code page 936's one byte for the euro sign; GB18030's two (A2 E3) are read but never written.
constexpr unsigned char kEuroByte = 0x80;

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigitByte(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

unsigned char ByteAt(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// Inverts the number formula by repeated division, last byte first: number 0 gives 81 30 81 30,
// and number 10 gives 81 30 82 30.
void AppendFourBytes(std::string& bytes, std::uint32_t number) {
  const auto b4 = static_cast<char>(0x30 + number % 10);
  number /= 10;
  const auto b3 = static_cast<char>(0x81 + number % 126);
  number /= 126;
  const auto b2 = static_cast<char>(0x30 + number % 10);
  const auto b1 = static_cast<char>(0x81 + number / 10);
  bytes += {b1, b2, b3, b4};
}

// A pair of code page 936 that reads back as the same character.
bool IsWritablePair(const CodePage936::Pair& pair) {
  // A pair the own table claims is refused here, so a code page 936 character sharing those bytes
  // goes to its four bytes instead and reads back as itself.
  return IsLeadByte(pair[0]) && IsTrailByte(pair[1]) && !OwnCharacterOfPair(pair);
}

std::optional<CodePage936::Pair> PairOfCharacter(char32_t character, CodePage936& codePage) {
  // Characters above U+FFFF never have a pair and fall through to four bytes.
  if (character > 0xFFFF) return std::nullopt;
  if (std::optional<CodePage936::Pair> own = OwnPairOfCharacter(character)) return own;
  std::optional<CodePage936::Pair> pair = codePage.Encode(character);
  if (pair && !IsWritablePair(*pair)) return std::nullopt;
  return pair;
}

}  // namespace

std::optional<std::string> FromFileText(std::string_view bytes, CodePage936& codePage) {
  std::string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char first = ByteAt(bytes, i);
    if (first < 0x80) {
      text += static_cast<char>(first);
      ++i;
      continue;
    }
    if (first == kEuroByte) {
      AppendUtf8(text, kEuro);
      ++i;
      continue;
    }
    if (!IsLeadByte(first) || i + 1 >= bytes.size()) return std::nullopt;
    const unsigned char second = ByteAt(bytes, i + 1);
    std::optional<char32_t> character;
    if (IsDigitByte(second)) {
      // A digit as second byte marks a four-byte sequence; fewer than four bytes left means a cut
      // sequence and nothing is returned.
      if (i + 3 >= bytes.size()) return std::nullopt;
      const unsigned char third = ByteAt(bytes, i + 2);
      const unsigned char fourth = ByteAt(bytes, i + 3);
      if (!IsLeadByte(third) || !IsDigitByte(fourth)) return std::nullopt;
      const std::uint32_t number =
          ((static_cast<std::uint32_t>(first - 0x81) * 10 + (second - 0x30)) * 126 +
           (third - 0x81)) *
              10 +
          (fourth - 0x30);
      character = CharacterOfFourBytes(number);
      i += 4;
    } else {
      if (!IsTrailByte(second)) return std::nullopt;
      const CodePage936::Pair pair = {first, second};
      character = OwnCharacterOfPair(pair);
      if (!character) character = codePage.Decode(pair);
      // A pair never stands for ASCII: written back, it would be one byte.
      if (character && *character < 0x80) return std::nullopt;
      i += 2;
    }
    // A number that means no character, or a pair neither table knows, ends the read with nothing.
    if (!character || !IsScalarValue(*character)) return std::nullopt;
    AppendUtf8(text, *character);
  }
  return text;
}

std::optional<std::string> ToFileText(std::string_view utf8, CodePage936& codePage) {
  std::string bytes;
  while (!utf8.empty()) {
    const std::optional<Utf8Character> front = FrontCharacter(utf8);
    if (!front) return std::nullopt;
    utf8.remove_prefix(front->length);
    const char32_t character = front->codePoint;
    if (character < 0x80) {
      bytes += static_cast<char>(character);
    } else if (character == kEuro) {
      bytes += static_cast<char>(kEuroByte);
    } else if (const std::optional<CodePage936::Pair> pair = PairOfCharacter(character, codePage)) {
      bytes += {static_cast<char>((*pair)[0]), static_cast<char>((*pair)[1])};
    } else if (const std::optional<std::uint32_t> number = FourBytesOfCharacter(character)) {
      AppendFourBytes(bytes, *number);
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace muan
