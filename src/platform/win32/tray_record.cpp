#include "platform/win32/tray_record.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/code_page_text.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// The tip field of the first layout.
constexpr std::size_t kTipBytes = 64;

static_assert(sizeof(void*) != 4 || NOTIFYICONDATAA_V1_SIZE == 88);
static_assert(NOTIFYICONDATAA_V1_SIZE == offsetof(NOTIFYICONDATAA, szTip) + kTipBytes);

// The tip in the ANSI code page, shortened by whole characters until it leaves room for its NUL.
std::string AnsiTip(const std::string& utf8) {
  std::wstring wide = Widen(utf8);
  for (;;) {
    std::string ansi = ToCodePage(wide, CP_ACP, false).value_or("");
    if (ansi.size() < kTipBytes || wide.empty()) return ansi;
    wide.pop_back();
    if (!wide.empty() && IS_HIGH_SURROGATE(wide.back())) wide.pop_back();
  }
}

}  // namespace

NOTIFYICONDATAA MakeNotifyIconData(const TrayIconRecord& data, HWND window, HICON icon) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = window;
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  record.hIcon = icon;
  const std::string tip = AnsiTip(data.tip);
  std::fill_n(record.szTip, kTipBytes, ' ');
  std::memcpy(record.szTip, tip.data(), tip.size());
  record.szTip[tip.size()] = '\0';
  return record;
}

}  // namespace muan::win32
