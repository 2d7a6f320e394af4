#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/file_text/utf8.h"
#include "platform/win32/system_code_page_936.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_files.h"

namespace muan::win32 {
namespace {

struct FileTextCase {
  const char* utf8;
  std::string bytes;
};

// Through the system's own code page 936: Chinese text, the euro sign as code page 936 has it,
// GB18030's own pairs, four-byte characters inside and beyond the Basic Multilingual Plane.
const FileTextCase kBothWays[] = {
    {"", ""},
    {"A\r\n120", "A\r\n120"},
    {"中文", "\xD6\xD0\xCE\xC4"},
    {"岫朗眸安", "\xE1\xB6\xC0\xCA\xED\xF8\xB0\xB2"},
    {"€5",
     "\x80"
     "5"},
    {"¥", "\x81\x30\x84\x36"},
    {"ḿǹ⿰", "\xA8\xBC\xA8\xBF\xA9\x8A"},
    {"\uE7C7", "\x81\x35\xF4\x37"},
    {"\U00020BB7", "\x95\x34\xB2\x35"},
    {"提醒：喝水\U00020BB7。", "\xCC\xE1\xD0\xD1\xA3\xBA\xBA\xC8\xCB\xAE\x95\x34\xB2\x35\xA1\xA3"},
};

TEST(FileText, ConvertsBothWaysThroughTheSystemsCodePage936) {
  Win32Files files;
  for (const FileTextCase& c : kBothWays) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(files.ToFileText(c.utf8), std::optional<std::string>(c.bytes));
    EXPECT_EQ(files.FromFileText(c.bytes), std::optional<std::string>(c.utf8));
  }
  EXPECT_EQ(files.FromFileText("\xA2\xE3"), std::optional<std::string>("€"));
}

TEST(FileText, RefusesWhatCannotBeConverted) {
  Win32Files files;
  EXPECT_EQ(files.FromFileText("\x81"), std::nullopt) << "a lead byte without its trail";
  EXPECT_EQ(files.FromFileText("\x81\x20"), std::nullopt) << "a lead byte and a space";
  EXPECT_EQ(files.FromFileText("ab\x95\x34\xB2"), std::nullopt) << "a cut four-byte sequence";
  EXPECT_EQ(files.FromFileText("\xFF"), std::nullopt);
  EXPECT_EQ(files.ToFileText("\xFF"), std::nullopt) << "not UTF-8";
  EXPECT_EQ(files.ToFileText("\xED\xA0\x80"), std::nullopt) << "an encoded surrogate";
}

// Every pair that reads is written back as it was (GB18030's euro sign as code page 936's), and
// every character of the system's table reads back as itself once written, the private-use
// characters at GB18030's own pairs included.
TEST(FileText, EveryPairOfTheSystemsTableRoundTrips) {
  Win32Files files;
  SystemCodePage936 codePage;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
      if (const std::optional<std::string> text = files.FromFileText(bytes)) {
        const std::string expected = bytes == "\xA2\xE3" ? "\x80" : bytes;
        ASSERT_EQ(files.ToFileText(*text), expected) << lead << " " << trail;
      }
      const CodePage936::Pair pair = {static_cast<unsigned char>(lead),
                                      static_cast<unsigned char>(trail)};
      if (const std::optional<char32_t> character = codePage.Decode(pair)) {
        std::string text;
        AppendUtf8(text, *character);
        const std::optional<std::string> written = files.ToFileText(text);
        ASSERT_TRUE(written.has_value()) << lead << " " << trail;
        ASSERT_EQ(files.FromFileText(*written), text) << lead << " " << trail;
      }
    }
  }
}

}  // namespace
}  // namespace muan::win32
