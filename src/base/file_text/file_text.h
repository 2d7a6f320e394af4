#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_text/code_page_936.h"

namespace muan {

// The code page of the program's files: GB18030, whose one- and two-byte part is code page 936,
// with the euro sign as code page 936 has it. The text side is UTF-8.
//
// Reading takes ASCII bytes as they are, 0x80 and GB18030's A2 E3 both as the euro sign, pairs
// with GB18030's meaning where it has one of its own and through code page 936 elsewhere, and
// four-byte sequences by their number. Writing puts the euro sign as 0x80, so a file in code
// page 936 is written back byte for byte as it was read; a character without a pair gets its
// four bytes.
//
// Nothing when the input does not convert: a cut or unknown sequence, ill-formed UTF-8.
std::optional<std::string> FromFileText(std::string_view bytes, CodePage936& codePage);
std::optional<std::string> ToFileText(std::string_view utf8, CodePage936& codePage);

}  // namespace muan
