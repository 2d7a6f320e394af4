// The ramp backup file "data" as Fix reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "light/ramp_backup_file.h"
#include "require.h"

using muan::BackupProblem;
using muan::fuzz::Require;

// Each input is parsed as a backup, and the outcome is checked against what its problem kind
// promises; a broken promise aborts through Require, so the fuzzer keeps that input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const muan::BackupReading reading = muan::ParseRampBackup(text);

  switch (reading.problem) {
    case BackupProblem::None: {
      // A file that reads is a ramp that Protect writes back and Fix reads again.
      const std::string written = muan::FormatRampBackup(reading.ramp);
      // The size window is checked before parsing again, so a formatter that writes too much or
      // too little is reported as a size fault rather than as a read fault.
      Require(written.size() >= 2304 && written.size() <= 6144, "a backup is 2304..6144 bytes");
      const muan::BackupReading again = muan::ParseRampBackup(written);
      Require(again.problem == BackupProblem::None, "a backup written reads");
      // Ramps are compared, not texts, so inputs laid out differently from what FormatRampBackup
      // writes still pass when their values survive.
      Require(again.ramp == reading.ramp, "a backup written reads as the same ramp");
      break;
    }
    case BackupProblem::TooShort:
      // values counts the values read before the text ran out, so a file that is too short must
      // name fewer than kBackupLines of them.
      Require(reading.values >= 0 && reading.values < muan::kBackupLines,
              "a short file names fewer values than a ramp has");
      break;
    case BackupProblem::NotANumber:
    case BackupProblem::OutOfRange:
      // line is 1-based and must point at one of the ramp's own lines.
      Require(reading.line >= 1 && reading.line <= muan::kBackupLines,
              "a bad value is named by one of the ramp's lines");
      break;
    case BackupProblem::ExtraContent:
      // Extra content is only found once all kBackupLines lines have been read, so the line it
      // names lies past them.
      Require(reading.line > muan::kBackupLines, "extra content starts after the ramp's lines");
      break;
    case BackupProblem::NotADisplay:
      // Parsing text alone is expected never to report a missing display, so reaching this case
      // fails the run.
      Require(false, "data, the primary display's backup, names no display");
      break;
  }
  return 0;
}
