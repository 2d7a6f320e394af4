// The other displays' backup file, as Fix reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "light/display_backup_file.h"
#include "require.h"

using muan::BackupProblem;
using muan::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const muan::DisplayBackupReading reading = muan::ParseDisplayBackup(text);

  if (reading.problem == BackupProblem::None) {
    // What reads is written as Protect writes it, and that reads again as it was written.
    const std::string written = muan::FormatDisplayBackup(reading.ramps);
    const muan::DisplayBackupReading again = muan::ParseDisplayBackup(written);
    Require(again.problem == BackupProblem::None, "a backup written reads");
    // Displays whose names a line cannot hold are left out; the rest read back as written.
    Require(again.ramps.size() <= reading.ramps.size(), "a backup written adds no display");
    Require(muan::FormatDisplayBackup(again.ramps) == written,
            "a backup written reads as the same displays and ramps");
  } else {
    Require(reading.line >= 1, "a problem names the line where it is");
  }
  return 0;
}
