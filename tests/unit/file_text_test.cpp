#include "base/file_text/file_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>

#include "iconv_code_page_936.h"
#include "base/file_text/gb18030_four_bytes.h"
#include "base/file_text/gb18030_own_pairs.h"
#include "base/file_text/utf8.h"

namespace muan {
namespace {

using testing::IconvCodePage936;

struct TextCase {
  const char* what;
  const char* utf8;
  std::string bytes;
};

// Text that is written as these bytes and read back from them.
const TextCase kBothWays[] = {
    {"nothing", "", ""},
    {"ASCII with a line break", "A\r\n120", "A\r\n120"},
    {"code page 936", "中文", "\xD6\xD0\xCE\xC4"},
    {"the program's name", "岫朗眸安", "\xE1\xB6\xC0\xCA\xED\xF8\xB0\xB2"},
    {"euro sign: code page 936's one byte", "€5",
     "\x80"
     "5"},
    {"euro sign in Chinese text", "花了€3。", "\xBB\xA8\xC1\xCB\x80\x33\xA1\xA3"},
    {"first four-byte character", "\u0080", "\x81\x30\x81\x30"},
    {"yen sign: four bytes", "¥", "\x81\x30\x84\x36"},
    {"GB18030's own pairs", "ḿǹ⿰", "\xA8\xBC\xA8\xBF\xA9\x8A"},
    {"code page 936's private use there: four bytes", "\uE7C7", "\x81\x35\xF4\x37"},
    {"bullet", "• 喝水", "\x81\x36\xA6\x31 \xBA\xC8\xCB\xAE"},
    {"last of the Basic Multilingual Plane", "\uFFFF", "\x84\x31\xA4\x39"},
    {"beyond the Basic Multilingual Plane", "\U00020BB7", std::string("\x95\x34\xB2\x35")},
    {"last character", "\U0010FFFF", "\xE3\x32\x9A\x35"},
    {"a mix", "提醒：喝水\U00020BB7。",
     "\xCC\xE1\xD0\xD1\xA3\xBA\xBA\xC8\xCB\xAE\x95\x34\xB2\x35\xA1\xA3"},
};

TEST(FileText, ConvertsBothWays) {
  IconvCodePage936 codePage;
  for (const TextCase& c : kBothWays) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToFileText(c.utf8, codePage), std::optional<std::string>(c.bytes));
    EXPECT_EQ(FromFileText(c.bytes, codePage), std::optional<std::string>(c.utf8));
  }
}

// A settings file of the earlier program, in code page 936 with the euro sign as 0x80, reads and
// is written back byte for byte; GB18030's own euro sign reads too and is written as 0x80.
TEST(FileText, EuroSignOfBothCodePagesReadsAndIsWrittenAsCodePage936Has) {
  IconvCodePage936 codePage;
  const std::string earlier = "0,0,\"120\",0,-1,\"\xC3\xBF\xD4\xC2\x80\x35\x30\",\"\",\"\",-1\r\n";
  const std::optional<std::string> text = FromFileText(earlier, codePage);
  ASSERT_EQ(text, std::optional<std::string>("0,0,\"120\",0,-1,\"每月€50\",\"\",\"\",-1\r\n"));
  EXPECT_EQ(ToFileText(*text, codePage), std::optional<std::string>(earlier));

  EXPECT_EQ(FromFileText("\xA2\xE3", codePage), std::optional<std::string>("€"));
  EXPECT_EQ(FromFileText("\xA2\xE3\x80", codePage), std::optional<std::string>("€€"));
}

TEST(FileText, RefusesWhatDoesNotConvert) {
  IconvCodePage936 codePage;
  const TextCase unreadable[] = {
      {"a lead byte at the end", "", "ab\x81"},
      {"0xFF", "", "\xFF"},
      {"a lead byte and a space", "", "\x81\x20"},
      {"a lead byte and DEL", "", "\x81\x7F"},
      {"a lead byte and 0xFF", "", "\xB0\xFF"},
      {"a pair code page 936 lacks", "", "\xA2\xA0"},
      {"a cut four-byte sequence", "", "ab\x95\x34\xB2"},
      {"four bytes with a wrong third byte", "", "\x81\x30\x30\x30"},
      {"four bytes with a wrong fourth byte", "", "\x81\x30\x81\x81"},
      {"a number between the two planes", "", "\x84\x31\xA5\x30"},
      {"beyond U+10FFFF", "", "\xE3\x32\x9A\x36"},
      {"the highest number", "", "\xFE\x39\xFE\x39"},
  };
  for (const TextCase& c : unreadable) {
    EXPECT_EQ(FromFileText(c.bytes, codePage), std::nullopt) << c.what;
  }
  const TextCase unwritable[] = {
      {"not UTF-8", "\xFF", ""},
      {"a stray continuation byte", "a\x80", ""},
      {"a cut sequence", "\xE4\xB8", ""},
      {"an overlong form", "\xC0\x80", ""},
      {"an encoded surrogate", "\xED\xA0\x80", ""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", ""},
      {"a five-byte form", "\xF8\x88\x80\x80\x80", ""},
  };
  for (const TextCase& c : unwritable) {
    EXPECT_EQ(ToFileText(c.utf8, codePage), std::nullopt) << c.what;
  }
}

// The system's own GB18030 converter, to read four-byte numbers with.
class SystemGb18030 {
 public:
  SystemGb18030() : cd_(iconv_open("UTF-32LE", "GB18030")) {}
  ~SystemGb18030() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  SystemGb18030(const SystemGb18030&) = delete;
  SystemGb18030& operator=(const SystemGb18030&) = delete;

  std::optional<char32_t> CharacterOfPair(CodePage936::Pair pair) {
    return Read(pair.data(), pair.size());
  }

  std::optional<char32_t> CharacterOf(std::uint32_t number) {
    unsigned char in[4];
    in[3] = static_cast<unsigned char>(0x30 + number % 10);
    number /= 10;
    in[2] = static_cast<unsigned char>(0x81 + number % 126);
    number /= 126;
    in[1] = static_cast<unsigned char>(0x30 + number % 10);
    in[0] = static_cast<unsigned char>(0x81 + number / 10);
    return Read(in, sizeof in);
  }

 private:
  std::optional<char32_t> Read(const unsigned char* in, std::size_t size) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    unsigned char out[8];
    char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(in));
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = size;
    std::size_t outLeft = sizeof out;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        outLeft != 4) {
      return std::nullopt;
    }
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16);
  }

  iconv_t cd_;
};

// Every four-byte number of the Basic Multilingual Plane reads as the system's GB18030 reads it
// and is written back as the same number. GB18030-2022 gave two small runs to two-byte
// sequences that code page 936 keeps for private use; there the 2005 edition's characters stay.
TEST(FileText, FourByteNumbersOfTheBasicPlaneAgreeWithTheSystemsGb18030) {
  struct Kept {
    std::uint32_t first, last;
    char32_t character;
  };
  const Kept keptFrom2005[] = {{19057, 19064, 0x9FB4}, {39076, 39085, 0xFE10}};
  SystemGb18030 system;
  std::set<char32_t> seen;
  for (std::uint32_t number = 0; number < 39420; ++number) {
    const std::optional<char32_t> character = CharacterOfFourBytes(number);
    ASSERT_TRUE(character.has_value()) << number;
    std::optional<char32_t> expected = system.CharacterOf(number);
    for (const Kept& kept : keptFrom2005) {
      if (number >= kept.first && number <= kept.last) {
        expected = kept.character + (number - kept.first);
      }
    }
    ASSERT_EQ(character, expected) << number;
    ASSERT_EQ(FourBytesOfCharacter(*character), std::optional<std::uint32_t>(number)) << number;
    ASSERT_TRUE(seen.insert(*character).second) << number;
  }
  EXPECT_EQ(CharacterOfFourBytes(39420), std::nullopt);
  EXPECT_EQ(CharacterOfFourBytes(188999), std::nullopt);
  EXPECT_EQ(CharacterOfFourBytes(189000), std::optional<char32_t>(0x10000));
  EXPECT_EQ(CharacterOfFourBytes(189000 + 0x100000), std::nullopt);
  EXPECT_EQ(CharacterOfFourBytes(kFourByteNumbers - 1), std::nullopt);
}

std::string Utf8Of(char32_t character) {
  std::string text;
  AppendUtf8(text, character);
  return text;
}

std::string FourBytes(std::uint32_t number) {
  std::string bytes(4, '\0');
  bytes[3] = static_cast<char>(0x30 + number % 10);
  number /= 10;
  bytes[2] = static_cast<char>(0x81 + number % 126);
  number /= 126;
  bytes[1] = static_cast<char>(0x30 + number % 10);
  bytes[0] = static_cast<char>(0x81 + number / 10);
  return bytes;
}

// Every character of the Basic Multilingual Plane that is written reads back as itself, and
// every pair and four-byte sequence that reads is written back as it was, but GB18030's euro
// sign: a character has one way into the file.
TEST(FileText, EveryCharacterAndEverySequenceRoundTrips) {
  IconvCodePage936 codePage;
  for (char32_t character = 0x80; character <= 0xFFFF; ++character) {
    if (!IsScalarValue(character)) continue;
    const std::string text = Utf8Of(character);
    if (const std::optional<std::string> bytes = ToFileText(text, codePage)) {
      ASSERT_EQ(FromFileText(*bytes, codePage), text) << static_cast<std::uint32_t>(character);
    }
  }
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
      if (const std::optional<std::string> text = FromFileText(bytes, codePage)) {
        const std::string expected = bytes == "\xA2\xE3" ? "\x80" : bytes;
        ASSERT_EQ(ToFileText(*text, codePage), expected) << lead << " " << trail;
      }
    }
  }
  for (std::uint32_t number = 0; number < 39420; ++number) {
    const std::string bytes = FourBytes(number);
    const std::optional<std::string> text = FromFileText(bytes, codePage);
    ASSERT_TRUE(text.has_value()) << number;
    ASSERT_EQ(ToFileText(*text, codePage), bytes) << number;
  }
}

// Where GB18030 has a pair of its own, it reads as the system's GB18030 reads it.
TEST(FileText, GB18030sOwnPairsReadAsTheSystemsGb18030ReadsThem) {
  SystemGb18030 system;
  IconvCodePage936 codePage;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const CodePage936::Pair pair = {static_cast<unsigned char>(lead),
                                      static_cast<unsigned char>(trail)};
      const std::optional<char32_t> character = OwnCharacterOfPair(pair);
      if (!character) continue;
      EXPECT_EQ(system.CharacterOfPair(pair), character) << lead << " " << trail;
      EXPECT_EQ(OwnPairOfCharacter(*character), pair);
      EXPECT_EQ(codePage.Decode(pair), std::nullopt) << "code page 936 reads it otherwise";
    }
  }
}

}  // namespace
}  // namespace muan
