/*
 * Reads and writes se.txt's single line through FileService: the bytes are converted from and to
 * the file's code page with FromFileText and ToFileText, then parsed or formatted as a settings
 * line. Load classifies what it found, NoticeFor turns that into the start-up notice, and Save
 * reports its outcome as a notice either way.
 */
#include "settings/settings_file.h"

#include <string>

#include "settings/settings_line.h"

namespace muan {

namespace {

constexpr const char* kSaveTitle = "数据保存";
constexpr const char* kSaved = "保存完毕";
constexpr const char* kNotSaved =
    "设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。";
constexpr const char* kReadTitle = "数据读取";
constexpr const char* kUnreadable =
    "设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。";

}  // namespace

SettingsFile::Reading SettingsFile::Load() {
  const std::string path = ProgramFile(files_, kName);
  const std::optional<std::string> bytes = files_.ReadFile(path);
  // A read that fails on a path that exists is Malformed, not the first run.
  if (!bytes) return {files_.Exists(path) ? Found::Malformed : Found::Missing, std::nullopt};
  const std::optional<std::string> text = files_.FromFileText(*bytes);
  // Bytes that do not convert from the code page are Malformed too.
  if (!text) return {Found::Malformed, std::nullopt};
  std::optional<SettingsRecord> record = ParseSettingsLine(*text);
  if (!record) return {Found::Malformed, std::nullopt};
  return {Found::Loaded, std::move(record)};
}

std::optional<Notice> SettingsFile::NoticeFor(Found found) {
  if (found != Found::Malformed) return std::nullopt;
  return Notice{kUnreadable, kReadTitle};
}

Notice SettingsFile::Save(const SettingsRecord& record) {
  const std::optional<std::string> bytes = files_.ToFileText(FormatSettingsLine(record));
  // When conversion fails, ReplaceFile is not tried and the save counts as failed.
  const bool saved = bytes.has_value() && files_.ReplaceFile(ProgramFile(files_, kName), *bytes);
  return {saved ? kSaved : kNotSaved, kSaveTitle};
}

}  // namespace muan
