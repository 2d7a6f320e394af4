/*
 * Each conversion goes through the code-page routines with CP_UTF8; the lenient pair turn a failed
 * conversion into an empty string, while the strict pair hand the empty optional to the caller.
 */
#include "platform/win32/wide_text.h"

#include "platform/win32/code_page_text.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

std::wstring Widen(std::string_view utf8) {
  return FromCodePage(utf8, CP_UTF8, false).value_or(L"");
}

std::string Narrow(std::wstring_view utf16) {
  return ToCodePage(utf16, CP_UTF8, false).value_or("");
}

std::optional<std::wstring> WidenStrict(std::string_view utf8) {
  return FromCodePage(utf8, CP_UTF8, true);
}

std::optional<std::string> NarrowStrict(std::wstring_view utf16) {
  return ToCodePage(utf16, CP_UTF8, true);
}

}  // namespace muan::win32
