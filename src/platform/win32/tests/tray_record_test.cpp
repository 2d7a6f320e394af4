#include "platform/win32/tray_record.h"

#include <gtest/gtest.h>

#include <string>

namespace muan::win32 {
namespace {

// Handles of no real window or icon: the record only carries them.
const HWND kWindow = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234));
const HICON kIcon = reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x5678));

NOTIFYICONDATAA Record(std::string tip) {
  return MakeNotifyIconData(TrayIconRecord{0, 7, 0x8001, std::move(tip)}, kWindow, kIcon);
}

// The 64 bytes of the tip field as they are handed to the shell.
std::string TipField(const NOTIFYICONDATAA& record) { return std::string(record.szTip, 64); }

TEST(TrayRecord, HasTheFirstLayoutWithTheProgramsValues) {
  const NOTIFYICONDATAA record = Record("岫朗眸安");
  // 88 bytes on 32-bit Windows; the same fields with 64-bit handles on 64-bit Windows.
  EXPECT_EQ(record.cbSize, sizeof(void*) == 4 ? 88u : 104u);
  EXPECT_EQ(record.hWnd, kWindow);
  EXPECT_EQ(record.uID, 0u);
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uCallbackMessage, 0x8001u);
  EXPECT_EQ(record.hIcon, kIcon);
}

// On a Simplified Chinese system the tip is in code page 936, then a NUL, then spaces.
TEST(TrayRecord, TipIsAnsiTextThenNulThenSpaces) {
  if (::GetACP() != 936) GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP();
  const NOTIFYICONDATAA record = Record("岫朗眸安");
  EXPECT_EQ(TipField(record),
            std::string("\xE1\xB6\xC0\xCA\xED\xF8\xB0\xB2") + '\0' + std::string(55, ' '));
}

TEST(TrayRecord, LongTipIsCutAndKeepsItsNul) {
  const std::string field = TipField(Record(std::string(70, 'x')));
  EXPECT_EQ(field, std::string(63, 'x') + '\0');
}

TEST(TrayRecord, LongChineseTipIsCutBetweenCharacters) {
  if (::GetACP() != 936) GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP();
  std::string tip;
  for (int i = 0; i < 40; ++i) tip += "眸";  // two bytes each in code page 936
  std::string expected;
  for (int i = 0; i < 31; ++i) expected += "\xED\xF8";
  EXPECT_EQ(TipField(Record(tip)), expected + '\0' + ' ');
}

}  // namespace
}  // namespace muan::win32
