#include "platform/win32/tray_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/handle_cast.h"

namespace muan::win32 {
namespace {

TrayData Tray(std::string tip) {
  TrayData data;
  data.cbSize = 88;
  data.hWnd = 0x1234;
  data.uID = 0;
  data.uFlags = 7;
  data.uCallbackMessage = 0x200;
  data.hIcon = 0x5678;
  data.szTip = std::move(tip);
  return data;
}

// The 64 bytes of the tip field as they are handed to the shell.
std::string TipField(const NOTIFYICONDATAA& record) { return std::string(record.szTip, 64); }

TEST(TrayRecord, HasTheFirstLayoutWithTheProgramsValues) {
  const NOTIFYICONDATAA record = MakeNotifyIconData(Tray("岫朗眸安"));
  // 88 bytes on 32-bit Windows; the same fields with 64-bit handles on 64-bit Windows.
  EXPECT_EQ(record.cbSize, sizeof(void*) == 4 ? 88u : 104u);
  EXPECT_EQ(record.hWnd, FromHandle<HWND>(0x1234));
  EXPECT_EQ(record.uID, 0u);
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uCallbackMessage, 0x200u);
  EXPECT_EQ(record.hIcon, FromHandle<HICON>(0x5678));
}

// On a Simplified Chinese system the tip is in code page 936, then a NUL, then spaces.
TEST(TrayRecord, TipIsAnsiTextThenNulThenSpaces) {
  if (::GetACP() != 936) GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP();
  const NOTIFYICONDATAA record = MakeNotifyIconData(Tray("岫朗眸安"));
  EXPECT_EQ(TipField(record),
            std::string("\xE1\xB6\xC0\xCA\xED\xF8\xB0\xB2") + '\0' + std::string(55, ' '));
}

TEST(TrayRecord, LongTipIsCutAndKeepsItsNul) {
  const std::string field = TipField(MakeNotifyIconData(Tray(std::string(70, 'x'))));
  EXPECT_EQ(field, std::string(63, 'x') + '\0');
}

TEST(TrayRecord, LongChineseTipIsCutBetweenCharacters) {
  if (::GetACP() != 936) GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP();
  std::string tip;
  for (int i = 0; i < 40; ++i) tip += "眸";  // two bytes each in code page 936
  std::string expected;
  for (int i = 0; i < 31; ++i) expected += "\xED\xF8";
  EXPECT_EQ(TipField(MakeNotifyIconData(Tray(tip))), expected + '\0' + ' ');
}

}  // namespace
}  // namespace muan::win32
