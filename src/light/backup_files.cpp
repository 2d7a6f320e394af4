/*
 * Writes and reads the baseline backup through the file service: "data" holds the primary's ramp
 * and the companion file holds the other displays' ramps. Write returns which step failed, and
 * Read returns either a usable primary or a problem text meant for the user.
 */
#include "light/backup_files.h"

#include "light/light_texts.h"
#include "light/ramp_backup_file.h"

namespace muan {

bool BackupFiles::Present() { return files_.IsOrdinaryFile(ProgramFile(files_, kPrimaryName)); }

BackupFiles::Written BackupFiles::Write(const GammaRamp& primary, const DisplayRamps& others) {
  const std::string path = ProgramFile(files_, kPrimaryName);
  // The check comes before any write, so nothing is touched when "data" exists as something else.
  if (files_.Exists(path) && !files_.IsOrdinaryFile(path)) return Written::NotOrdinary;
  // The primary goes first; if it fails, the companion is not attempted.
  if (!files_.ReplaceFile(path, FormatRampBackup(primary))) return Written::PrimaryFailed;
  // With no other displays the companion is neither written nor removed, so a companion file
  // already there stays as it was.
  if (!others.empty() &&
      !files_.ReplaceFile(ProgramFile(files_, kDisplayBackupName), FormatDisplayBackup(others))) {
    return Written::OthersFailed;
  }
  return Written::Both;
}

BackupFiles::Reading BackupFiles::Read(bool withOthers) {
  Reading reading;
  const std::optional<std::string> text = files_.ReadFile(ProgramFile(files_, kPrimaryName));
  // Any empty result from ReadFile is reported with the missing-backup text.
  if (!text) {
    reading.problem = kBackupMissing;
    return reading;
  }
  const BackupReading primary = ParseRampBackup(*text);
  if (primary.problem != BackupProblem::None) {
    reading.problem =
        DescribeBackupProblem(kPrimaryName, primary.problem, primary.line, primary.values);
    return reading;
  }
  if (withOthers) {
    if (const std::optional<std::string> others =
            files_.ReadFile(ProgramFile(files_, kDisplayBackupName))) {
      DisplayBackupReading othersReading = ParseDisplayBackup(*others);
      if (othersReading.problem != BackupProblem::None) {
        reading.problem = DescribeBackupProblem(kDisplayBackupName, othersReading.problem,
                                                othersReading.line, othersReading.values);
        // A faulty companion discards the primary too, because primary is set only after both
        // files parse.
        return reading;
      }
      reading.others = std::move(othersReading.ramps);
    }
  }
  reading.primary = primary.ramp;
  return reading;
}

}  // namespace muan
