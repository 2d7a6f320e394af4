#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "light/ramp_backup_file.h"

namespace muan {

// The backup of the displays besides the primary, kept beside "data" (which stays the primary's
// alone, as every version wrote it). For each display a line "display " followed by its identity,
// then its ramp as "data" holds one: 768 lines, CR LF.
inline constexpr const char* kDisplayBackupName = "data-displays.txt";

using DisplayRamps = std::vector<std::pair<std::string, GammaRamp>>;

// Identities that a line could not hold (empty, or with a line break) are left out.
std::string FormatDisplayBackup(const DisplayRamps& ramps);

struct DisplayBackupReading {
  BackupProblem problem = BackupProblem::None;
  int line = 0;    // 1-based line of the problem in the file
  int values = 0;  // lines holding values in the short block, when TooShort
  DisplayRamps ramps;
};

// Reads what FormatDisplayBackup writes and forgives what ParseRampBackup forgives, a tab for
// the space after "display" too. Anything before the first "display" line is NotADisplay; a
// display named twice keeps its first ramp.
DisplayBackupReading ParseDisplayBackup(std::string_view text);

}  // namespace muan
