#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan::win32 {

// UTF-8 <-> UTF-16 for the API's wide strings. Ill-formed input becomes U+FFFD: these carry the
// program's own texts and the user's typing.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The same conversions that refuse ill-formed input (a stray byte, an unpaired surrogate).
std::optional<std::wstring> WidenStrict(std::string_view utf8);
std::optional<std::string> NarrowStrict(std::wstring_view utf16);

}  // namespace muan::win32
