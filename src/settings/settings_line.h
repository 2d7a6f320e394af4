#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_record.h"

namespace muan {

// se.txt holds one line of nine comma-separated items. Integers are 16-bit decimal; booleans are
// integers with true = -1 and false = 0 (any non-zero integer reads as true); strings stand
// between double quotes, verbatim, and may hold commas and line breaks. The text here is UTF-8;
// the file's code page is the caller's business.

// The line ended by CR LF, e.g. 1,0,"60",-1,0,"","7","5",0
std::string FormatSettingsLine(const SettingsRecord& record);

// The nine items, or nothing when the text is not such a line: all or nothing. A quoted item is
// the text between its quotes; an unquoted string runs to the next comma or line end; spaces
// before an item are skipped. A check-box value other than 0, 1 or 2 does not read.
std::optional<SettingsRecord> ParseSettingsLine(std::string_view text);

}  // namespace muan
