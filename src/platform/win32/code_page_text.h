#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan::win32 {

// Between UTF-16 and a Windows code page. Strict conversions fail on input that has no place on
// the other side; Windows accepts that request only for UTF-8 and GB18030 when writing bytes,
// and for most code pages when reading them.
std::optional<std::wstring> FromCodePage(std::string_view bytes, unsigned codePage, bool strict);
std::optional<std::string> ToCodePage(std::wstring_view wide, unsigned codePage, bool strict);

}  // namespace muan::win32
