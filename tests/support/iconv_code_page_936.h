#pragma once

#include <iconv.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "base/file_text/code_page_936.h"

namespace muan::testing {

// Code page 936 through iconv's CP936, for the tests and fuzzers that run on Linux. iconv's
// table has the euro sign at 0x80 as Windows has, but not Windows' private-use characters of
// the user-defined areas.
class IconvCodePage936 : public CodePage936 {
 public:
  IconvCodePage936();

  std::optional<char32_t> Decode(Pair bytes) override;
  std::optional<Pair> Encode(char32_t character) override;

 private:
  struct Close {
    void operator()(iconv_t cd) const { iconv_close(cd); }
  };
  using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, Close>;

  Converter toUnicode_;
  Converter fromUnicode_;
};

}  // namespace muan::testing
