#pragma once

#include <optional>

#include "base/file_text/code_page_936.h"

namespace muan {

// The two-byte sequences where GB18030 has a character of its own while code page 936 has a
// private-use character there (or, at A2 E3, none): the euro sign, ḿ, ǹ, 〾, the ideographic
// description characters and the radicals and ideographs at FE 50..FE 9F. Files are read and
// written with GB18030's meaning there; the private-use characters go to their four bytes.
std::optional<char32_t> OwnCharacterOfPair(CodePage936::Pair pair);
std::optional<CodePage936::Pair> OwnPairOfCharacter(char32_t character);

}  // namespace muan
