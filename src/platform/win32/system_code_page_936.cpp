#include "platform/win32/system_code_page_936.h"

#include "platform/win32/windows_api.h"

namespace muan::win32 {

namespace {

constexpr UINT kCodePage936 = 936;

}  // namespace

std::optional<char32_t> SystemCodePage936::Decode(Pair bytes) {
  const char in[2] = {static_cast<char>(bytes[0]), static_cast<char>(bytes[1])};
  wchar_t out[2] = {};
  // A pair the code page does not define fails instead of becoming a default character.
  const int length = ::MultiByteToWideChar(kCodePage936, MB_ERR_INVALID_CHARS, in, 2, out, 2);
  if (length != 1 || IS_HIGH_SURROGATE(out[0]) || IS_LOW_SURROGATE(out[0])) return std::nullopt;
  return static_cast<char32_t>(out[0]);
}

std::optional<CodePage936::Pair> SystemCodePage936::Encode(char32_t character) {
  if (character > 0xFFFF) return std::nullopt;
  const wchar_t in = static_cast<wchar_t>(character);
  char out[4] = {};
  BOOL defaulted = FALSE;
  // No best fit: a character the code page lacks is refused, not replaced by a look-alike.
  const int length = ::WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, &in, 1, out,
                                           sizeof out, nullptr, &defaulted);
  if (length != 2 || defaulted) return std::nullopt;
  return Pair{static_cast<unsigned char>(out[0]), static_cast<unsigned char>(out[1])};
}

}  // namespace muan::win32
