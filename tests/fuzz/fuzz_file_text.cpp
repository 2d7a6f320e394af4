// The files' text conversion: any bytes read as a file, any bytes taken as UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "iconv_code_page_936.h"
#include "base/file_text/file_text.h"
#include "require.h"

using muan::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static muan::testing::IconvCodePage936 codePage;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (const std::optional<std::string> text = muan::FromFileText(input, codePage)) {
    const std::optional<std::string> written = muan::ToFileText(*text, codePage);
    Require(written.has_value(), "text read from a file can be written");
    Require(muan::FromFileText(*written, codePage) == text, "what is written reads back");
    // Only GB18030's own euro sign (A2 E3) is written otherwise: as 0x80.
    if (text->find("€") == std::string::npos) {
      Require(*written == input, "a file without a euro sign is written back as it was");
    }
  }

  if (const std::optional<std::string> written = muan::ToFileText(input, codePage)) {
    Require(muan::FromFileText(*written, codePage) == input, "UTF-8 text written reads back");
  }
  return 0;
}
