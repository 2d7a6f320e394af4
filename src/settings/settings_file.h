#pragma once

#include <optional>

#include "services/files.h"
#include "services/notices.h"
#include "settings/settings_record.h"

namespace muan {

// The settings file "se.txt" in the program's folder: one line of the nine settings, in the
// files' code page.
class SettingsFile {
 public:
  static constexpr const char* kName = "se.txt";

  explicit SettingsFile(FileService& files) : files_(files) {}

  // How start-up found the file.
  enum class Found { Loaded, Missing, Malformed };
  struct Reading {
    Found found = Found::Missing;
    std::optional<SettingsRecord> record;  // only when Loaded
  };
  // All or nothing. Only a file that is not there at all is the first run: one that cannot be
  // opened (a directory of that name, a file another program holds locked) is malformed too.
  Reading Load();
  // What start-up tells the user, once the window is in view; nothing for the first run.
  static std::optional<Notice> NoticeFor(Found found);

  // Writes the nine settings; the new file replaces the old one in one step, so a failed save
  // leaves the previous settings whole. What the user is told either way.
  Notice Save(const SettingsRecord& record);

 private:
  FileService& files_;
};

}  // namespace muan
