/*
 * Loads muan.ini into a kept IniDocument plus the settings read from it, and saves by writing only
 * changed or missing keys into a copy of that document. Load resets the document, the in-use
 * settings and the unreadable flag before it reads. A file that exists but cannot be read sets the
 * flag, and Save then rereads it before writing. Save commits document_, inUse_ and the flag only
 * after ReplaceFile succeeds, so a failed save leaves the object as it was.
 */
#include "settings/more_settings_file.h"

#include <string>
#include <utility>

#include "settings/more_settings_texts.h"

namespace muan {

namespace {

// One notice: the intro, then one line per problem with the file name, its line number and its
// accepted text; the problem's key is not shown.
Notice ProblemsNotice(const std::vector<MoreSettingsProblem>& problems) {
  std::string text = kMoreSettingsProblemsIntro;
  for (const MoreSettingsProblem& problem : problems) {
    text += "\n" + std::string(kMoreSettingsName) + " 第 " + std::to_string(problem.line) +
            " 行：" + problem.accepted;
  }
  return {text, kMoreSettingsReadTitle};
}

}  // namespace

MoreSettingsFile::Reading MoreSettingsFile::Load() {
  const std::string path = ProgramFile(files_, kMoreSettingsName);
  // Reset first, so a second Load forgets what the previous one read.
  document_ = IniDocument();
  inUse_ = MoreSettings();
  unreadable_ = false;

  const std::optional<std::string> bytes = files_.ReadFile(path);
  if (!bytes) {
    // A missing file gives the defaults and no notice; unreadable_ stays false, so Save builds a
    // new file from the empty document.
    if (!files_.Exists(path)) return {};
    unreadable_ = true;
    return {MoreSettings(), Notice{kMoreSettingsUnreadable, kMoreSettingsReadTitle}};
  }
  document_ = IniDocument::Parse(*bytes);
  // Problems do not stop the other keys from counting.
  MoreSettingsReading reading = ReadMoreSettings(document_);
  inUse_ = reading.settings;
  if (reading.problems.empty()) return {std::move(reading.settings), std::nullopt};
  return {std::move(reading.settings), ProblemsNotice(reading.problems)};
}

std::optional<Notice> MoreSettingsFile::Save(const MoreSettings& settings) {
  const std::string path = ProgramFile(files_, kMoreSettingsName);
  // A copy, so a failed write leaves document_ as it was.
  IniDocument document = document_;
  if (unreadable_) {
    // Start-up could not read it: read it now, so that what it holds is kept. While it still
    // cannot be read it is not replaced, since that would lose the user's other lines.
    const std::optional<std::string> bytes = files_.ReadFile(path);
    if (bytes) {
      document = IniDocument::Parse(*bytes);
    } else if (files_.Exists(path)) {
      return Notice{kMoreSettingsNotReadForSave, kMoreSettingsSaveTitle};
    }
  }

  // When nothing changed, no file is written and no notice is given.
  if (!WriteMoreSettings(document, settings, inUse_)) return std::nullopt;
  if (!files_.ReplaceFile(path, document.Render())) {
    return Notice{kMoreSettingsNotWritten, kMoreSettingsSaveTitle};
  }
  document_ = std::move(document);
  inUse_ = settings;
  unreadable_ = false;
  return std::nullopt;
}

}  // namespace muan
