#pragma once

#include <optional>
#include <string>

#include "base/gamma_ramp.h"
#include "light/display_backup_file.h"
#include "services/files.h"

namespace muan {

// The backup of the displays' baselines in the program's folder: "data", the primary's ramp
// alone as every version wrote it, and beside it, only when there are other displays,
// "data-displays.txt" with theirs.
class BackupFiles {
 public:
  static constexpr const char* kPrimaryName = "data";

  explicit BackupFiles(FileService& files) : files_(files) {}

  // An ordinary file named "data" is there: a directory, hidden or system file of that name is
  // not a backup.
  bool Present();

  enum class Written { Both, NotOrdinary, PrimaryFailed, OthersFailed };
  // Replaces the backup, each file in one step. Something named "data" that is not an ordinary
  // file is not the program's to replace; the companion file is written only when `others`
  // names any display.
  Written Write(const GammaRamp& primary, const DisplayRamps& others);

  struct Reading {
    std::optional<GammaRamp> primary;  // nothing when the backup cannot be used
    DisplayRamps others;
    std::string problem;  // what is wrong, as the user reads it, when primary is nothing
  };
  // Reads "data", and the companion file too when `withOthers` (a missing companion file names
  // no display). Any problem leaves primary empty.
  Reading Read(bool withOthers);

 private:
  FileService& files_;
};

}  // namespace muan
