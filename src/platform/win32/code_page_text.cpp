/*
 * Converts between bytes in a code page and UTF-16 with the two-pass Windows calls: one to size
 * the buffer, one to fill it. On any failure the result is nothing rather than a partial string.
 */
#include "platform/win32/code_page_text.h"

#include <climits>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

std::optional<std::wstring> FromCodePage(std::string_view bytes, unsigned codePage, bool strict) {
  // Empty input returns at once, since a zero length makes the Windows call fail.
  if (bytes.empty()) return std::wstring();
  // The calls take an int length, so longer input is refused rather than cut.
  if (bytes.size() > INT_MAX) return std::nullopt;
  // With strict, an invalid sequence fails the call; otherwise it is replaced.
  const DWORD flags = strict ? MB_ERR_INVALID_CHARS : 0;
  const int length = static_cast<int>(bytes.size());
  const int needed = ::MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  if (::MultiByteToWideChar(codePage, flags, bytes.data(), length, wide.data(), needed) != needed) {
    return std::nullopt;
  }
  return wide;
}

std::optional<std::string> ToCodePage(std::wstring_view wide, unsigned codePage, bool strict) {
  if (wide.empty()) return std::string();
  if (wide.size() > INT_MAX) return std::nullopt;
  const DWORD flags = strict ? WC_ERR_INVALID_CHARS : 0;
  const int length = static_cast<int>(wide.size());
  const int needed =
      ::WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(needed), '\0');
  if (::WideCharToMultiByte(codePage, flags, wide.data(), length, bytes.data(), needed, nullptr,
                            nullptr) != needed) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace muan::win32
