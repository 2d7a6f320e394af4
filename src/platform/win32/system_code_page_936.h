#pragma once

#include "base/file_text/code_page_936.h"

namespace muan::win32 {

// The system's own code page 936, one character at a time.
class SystemCodePage936 : public CodePage936 {
 public:
  std::optional<char32_t> Decode(Pair bytes) override;
  std::optional<Pair> Encode(char32_t character) override;
};

}  // namespace muan::win32
