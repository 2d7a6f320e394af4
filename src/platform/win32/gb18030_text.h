#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan::win32 {

// Text in GB18030, the code page of the program's files, through the system's code page 54936.
// Nothing when a character has no place on the other side.
std::optional<std::string> ToGb18030(std::wstring_view text);
std::optional<std::wstring> FromGb18030(std::string_view bytes);

// The same for systems without code page 54936 (Wine has none): the one- and two-byte part of
// GB18030 is code page 936, and the four-byte sequences of the characters beyond the Basic
// Multilingual Plane follow from their code points. The four-byte sequences of characters
// inside that plane are not known here and are refused.
std::optional<std::string> ToGb18030Without54936(std::wstring_view text);
std::optional<std::wstring> FromGb18030Without54936(std::string_view bytes);

}  // namespace muan::win32
