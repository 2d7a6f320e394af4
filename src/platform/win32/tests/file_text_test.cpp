#include <gtest/gtest.h>

#include "platform/win32/gb18030_text.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_services.h"

namespace muan::win32 {
namespace {

struct FileTextCase {
  const char* utf8;
  const char* gb18030;
};

// Including a character outside the Basic Multilingual Plane, which GB18030 writes as four
// bytes, and the euro sign, where GB18030 and code page 936 differ.
constexpr FileTextCase kBothWays[] = {
    {"", ""},
    {"A\r\n120", "A\r\n120"},
    {"中文", "\xD6\xD0\xCE\xC4"},
    {"岫朗眸安", "\xE1\xB6\xC0\xCA\xED\xF8\xB0\xB2"},
    {"\xF0\xA0\xAE\xB7", "\x95\x34\xB2\x35"},  // U+20BB7
    {"提醒：喝水\xF0\xA0\xAE\xB7。",
     "\xCC\xE1\xD0\xD1\xA3\xBA\xBA\xC8\xCB\xAE\x95\x34\xB2\x35\xA1\xA3"},
    {"€5",
     "\xA2\xE3"
     "5"},
};

TEST(FileText, ConvertsBothWaysThroughGb18030) {
  Win32Services services;
  for (const FileTextCase& c : kBothWays) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(services.ToFileText(c.utf8), std::optional<std::string>(c.gb18030));
    EXPECT_EQ(services.FromFileText(c.gb18030), std::optional<std::string>(c.utf8));
  }
}

TEST(FileText, RefusesWhatCannotBeConverted) {
  Win32Services services;
  EXPECT_EQ(services.FromFileText("\x81"), std::nullopt) << "a lead byte without its trail";
  EXPECT_EQ(services.FromFileText("ab\x95\x34\xB2"), std::nullopt) << "a cut four-byte sequence";
  EXPECT_EQ(services.ToFileText("\xFF"), std::nullopt) << "not UTF-8";
  EXPECT_EQ(services.ToFileText("\xED\xA0\x80"), std::nullopt) << "an encoded surrogate";
}

// Where the system has no code page 54936 (as under Wine) the program makes the same bytes.
TEST(FileText, WithoutCodePage54936TheSameBytesAreMade) {
  for (const FileTextCase& c : kBothWays) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToGb18030Without54936(Widen(c.utf8)), std::optional<std::string>(c.gb18030));
    EXPECT_EQ(FromGb18030Without54936(c.gb18030), std::optional<std::wstring>(Widen(c.utf8)));
  }
  EXPECT_EQ(FromGb18030Without54936("\x81"), std::nullopt);
  EXPECT_EQ(FromGb18030Without54936("\x80"), std::nullopt);
  EXPECT_EQ(FromGb18030Without54936("\x95\x34\xB2"), std::nullopt);
  EXPECT_EQ(FromGb18030Without54936("\xE3\x32\x9A\x36"), std::nullopt) << "beyond U+10FFFF";
  EXPECT_EQ(ToGb18030Without54936(std::wstring(1, static_cast<wchar_t>(0xDC00))), std::nullopt);
}

// Four-byte sequences of characters inside the Basic Multilingual Plane need code page 54936.
TEST(FileText, FourByteCharactersOfTheBasicPlane) {
  const std::wstring yen = L"\u00A5";
  const std::string yenBytes = "\x81\x30\x84\x36";
  EXPECT_EQ(ToGb18030Without54936(yen), std::nullopt);
  EXPECT_EQ(FromGb18030Without54936(yenBytes), std::nullopt);
  if (!::IsValidCodePage(54936)) GTEST_SKIP() << "the system has no code page 54936";
  EXPECT_EQ(ToGb18030(yen), std::optional<std::string>(yenBytes));
  EXPECT_EQ(FromGb18030(yenBytes), std::optional<std::wstring>(yen));
}

TEST(WideText, RoundTripsAndReplacesOrRefusesIllFormedInput) {
  const std::string text = "岫朗眸安 beta4 \xF0\xA0\xAE\xB7";
  EXPECT_EQ(Widen(text), L"岫朗眸安 beta4 \U00020BB7");
  EXPECT_EQ(Narrow(Widen(text)), text);

  const std::wstring loneSurrogate(1, static_cast<wchar_t>(0xD800));
  EXPECT_EQ(Narrow(loneSurrogate), "\xEF\xBF\xBD");
  EXPECT_EQ(NarrowStrict(loneSurrogate), std::nullopt);
  EXPECT_EQ(WidenStrict("a\xFF"), std::nullopt);
  EXPECT_EQ(WidenStrict("a"), std::optional<std::wstring>(L"a"));
}

}  // namespace
}  // namespace muan::win32
