// se.txt as start-up reads it: the file's bytes to text, the text to the nine settings.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "iconv_code_page_936.h"
#include "base/file_text/file_text.h"
#include "require.h"
#include "settings/settings_line.h"

using muan::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static muan::testing::IconvCodePage936 codePage;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::optional<std::string> text = muan::FromFileText(bytes, codePage);
  if (!text) return 0;
  const std::optional<muan::SettingsRecord> record = muan::ParseSettingsLine(*text);
  if (!record) return 0;

  const auto isCheckValue = [](int value) { return value >= 0 && value <= 2; };
  Require(isCheckValue(record->greenBackground) && isCheckValue(record->chimesOff),
          "check-box values read are 0, 1 or 2");

  // What was read is saved and read again by the next start-up: the same nine values.
  const std::string line = muan::FormatSettingsLine(*record);
  const std::optional<std::string> saved = muan::ToFileText(line, codePage);
  Require(saved.has_value(), "settings read can be saved");
  const std::optional<std::string> savedText = muan::FromFileText(*saved, codePage);
  Require(savedText == line, "the saved file reads as the line written");
  const std::optional<muan::SettingsRecord> reread = muan::ParseSettingsLine(line);
  Require(reread == record, "a saved file reads back the same settings");
  Require(muan::FormatSettingsLine(*reread) == line, "saving again writes the same line");
  return 0;
}
