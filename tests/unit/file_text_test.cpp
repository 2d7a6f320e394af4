#include "base/file_text/file_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/file_text/gb18030_four_bytes.h"
#include "base/file_text/gb18030_own_pairs.h"
#include "base/file_text/utf8.h"
#include "iconv_code_page_936.h"

namespace muan {
namespace {

using testing::IconvCodePage936;

// Code page 936 as Windows' own table has it: iconv's, and besides it the private-use characters
// Windows gives pairs to: the three user-defined areas (AA A1..AF FE, F8 A1..FE FE and
// A1 40..A7 A0 hold U+E000..U+E765 in order), A8 BC and A8 BF, and FE 50..FE A0 (U+E815..
// U+E864). Where GB18030 has a character of its own on such a pair, the private-use character
// has four bytes there.
class WindowsCodePage936 : public CodePage936 {
 public:
  WindowsCodePage936() {
    char32_t next = 0xE000;
    auto area = [&](int firstLead, int lastLead, int firstTrail, int lastTrail) {
      for (int lead = firstLead; lead <= lastLead; ++lead) {
        for (int trail = firstTrail; trail <= lastTrail; ++trail) {
          if (trail != 0x7F) Put(lead, trail, next++);
        }
      }
    };
    area(0xAA, 0xAF, 0xA1, 0xFE);
    area(0xF8, 0xFE, 0xA1, 0xFE);
    area(0xA1, 0xA7, 0x40, 0xA0);
    Put(0xA8, 0xBC, 0xE7C7);
    Put(0xA8, 0xBF, 0xE7C8);
    next = 0xE815;
    area(0xFE, 0xFE, 0x50, 0xA0);
  }

  std::optional<char32_t> Decode(Pair bytes) override {
    for (const auto& [pair, character] : privateUse_) {
      if (pair == bytes) return character;
    }
    return iconv_.Decode(bytes);
  }
  std::optional<Pair> Encode(char32_t character) override {
    for (const auto& [pair, own] : privateUse_) {
      if (own == character) return pair;
    }
    return iconv_.Encode(character);
  }

  const std::vector<std::pair<Pair, char32_t>>& PrivateUse() const { return privateUse_; }

 private:
  void Put(int lead, int trail, char32_t character) {
    privateUse_.push_back(
        {Pair{static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)}, character});
  }

  IconvCodePage936 iconv_;
  std::vector<std::pair<Pair, char32_t>> privateUse_;
};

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

// The system's own GB18030 converter, to read four-byte numbers with and to write characters.
class SystemGb18030 {
 public:
  SystemGb18030()
      : toUnicode_(iconv_open("UTF-32LE", "GB18030")),
        fromUnicode_(iconv_open("GB18030", "UTF-32LE")) {}
  ~SystemGb18030() {
    for (iconv_t cd : {toUnicode_, fromUnicode_}) {
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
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

  // The bytes of one character; nothing when the system's table has none for it.
  std::optional<std::string> BytesOf(char32_t character) {
    unsigned char in[4] = {static_cast<unsigned char>(character),
                           static_cast<unsigned char>(character >> 8),
                           static_cast<unsigned char>(character >> 16), 0};
    char out[8];
    std::size_t outLeft = sizeof out;
    if (!Convert(fromUnicode_, in, sizeof in, out, outLeft)) return std::nullopt;
    return std::string(out, sizeof out - outLeft);
  }

 private:
  static bool Convert(iconv_t cd, const unsigned char* in, std::size_t size, char* out,
                      std::size_t& outLeft) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(in));
    std::size_t inLeft = size;
    return iconv(cd, &inPtr, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
           inLeft == 0;
  }

  std::optional<char32_t> Read(const unsigned char* in, std::size_t size) {
    unsigned char out[8];
    std::size_t outLeft = sizeof out;
    if (!Convert(toUnicode_, in, size, reinterpret_cast<char*>(out), outLeft) || outLeft != 4) {
      return std::nullopt;
    }
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16);
  }

  iconv_t toUnicode_;
  iconv_t fromUnicode_;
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
// sign: a character has one way into the file. So with iconv's table and with Windows' own.
void ExpectEveryCharacterAndEverySequenceRoundTrips(CodePage936& codePage) {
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

TEST(FileText, EveryCharacterAndEverySequenceRoundTrips) {
  IconvCodePage936 iconvTable;
  ExpectEveryCharacterAndEverySequenceRoundTrips(iconvTable);
  WindowsCodePage936 windowsTable;
  ExpectEveryCharacterAndEverySequenceRoundTrips(windowsTable);
}

// Windows' table gives a pair to private-use characters where GB18030 has characters of its
// own (ḿ at A8 BC, the radicals at FE 50 …): those are written in GB18030's four bytes, so that
// the pair keeps GB18030's meaning. The user-defined areas are pairs in GB18030 too.
TEST(FileText, PrivateUseCharactersOfWindowsTableAreWrittenAsGb18030WritesThem) {
  WindowsCodePage936 codePage;
  const TextCase cases[] = {
      {"first of the user-defined areas", "\uE000", "\xAA\xA1"},
      {"end of the first area", "\uE233", "\xAF\xFE"},
      {"second area", "\uE234", "\xF8\xA1"},
      {"third area", "\uE4C6", "\xA1\x40"},
      {"last of the user-defined areas", "\uE765", "\xA7\xA0"},
      {"A8 BC, where GB18030 has \u1E3F", "\uE7C7", "\x81\x35\xF4\x37"},
      {"A8 BF, where GB18030 has \u01F9", "\uE7C8", "\x83\x36\xC8\x30"},
      {"FE 50, where GB18030 has \u2E81", "\uE815", "\x83\x36\xC9\x34"},
      {"FE 54, where GB18030 has \u2E84", "\uE819", "\x83\x36\xC9\x35"},
      {"FE 80, where GB18030 has \u4723", "\uE844", "\x83\x36\xCD\x30"},
      {"FE 51, private use in GB18030-2005 too", "\uE816", "\xFE\x51"},
      {"among other text", "a\uE7C7\u4E2D\uE000", "a\x81\x35\xF4\x37\xD6\xD0\xAA\xA1"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToFileText(c.utf8, codePage), std::optional<std::string>(c.bytes));
    EXPECT_EQ(FromFileText(c.bytes, codePage), std::optional<std::string>(c.utf8));
  }
  // The pairs themselves keep GB18030's meaning.
  EXPECT_EQ(FromFileText("\xA8\xBC\xFE\x50", codePage), std::optional<std::string>("\u1E3F\u2E81"));
  EXPECT_EQ(ToFileText("\u1E3F\u2E81", codePage), std::optional<std::string>("\xA8\xBC\xFE\x50"));

  // Every private-use character of the table as the system's GB18030 writes it, where it writes
  // one (its 2022 edition gave some of FE 51..FE A0 to other characters).
  SystemGb18030 system;
  for (const auto& [pair, character] : codePage.PrivateUse()) {
    if (const std::optional<std::string> expected = system.BytesOf(character)) {
      EXPECT_EQ(ToFileText(Utf8Of(character), codePage), expected)
          << static_cast<std::uint32_t>(character);
    }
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
