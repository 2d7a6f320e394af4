#pragma once

#include <optional>

#include "services/files.h"
#include "services/notices.h"
#include "settings/ini_document.h"
#include "settings/more_settings.h"

namespace muan {

// The settings file "muan.ini" in the program's folder, beside se.txt: UTF-8 INI text that the
// user may edit. It keeps the document it read, so that a save changes only the lines of the
// settings that changed and adds the missing ones, and leaves everything else as the user wrote
// it.
class MoreSettingsFile {
 public:
  explicit MoreSettingsFile(FileService& files) : files_(files) {}

  struct Reading {
    MoreSettings settings;
    std::optional<Notice> notice;  // what start-up tells the user about the file, if anything
  };
  // A missing file is the defaults and nothing to tell. A file that is there but cannot be read
  // is the defaults too, and the user is told. Lines that cannot be used are listed in one
  // notice, each with its line and what it accepts; every other key counts. Never writes.
  Reading Load();

  // Writes the settings that differ from those in use since the last load or save, and the keys
  // the file lacks; the new file replaces the old one in one step. Nothing when it was saved (or
  // nothing needed writing), else what the user is told; the old file then stays as it was.
  std::optional<Notice> Save(const MoreSettings& settings);

 private:
  FileService& files_;
  IniDocument document_;
  MoreSettings inUse_;       // as read or last saved
  bool unreadable_ = false;  // it was there at the load but could not be read
};

}  // namespace muan
