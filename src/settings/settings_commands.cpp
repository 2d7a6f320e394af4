#include "core/form1.h"
#include "settings/settings_line.h"

namespace muan {

namespace {

constexpr const char* kSettingsFile = "se.txt";
constexpr const char* kSaveTitle = "数据保存";
constexpr const char* kSaved = "保存完毕";
constexpr const char* kNotSaved =
    "设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。";
constexpr const char* kReadTitle = "数据读取";
constexpr const char* kUnreadable =
    "设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。";

}  // namespace

// Start-up: applies se.txt to the controls in the file's order, all or nothing. A missing file
// (the first run) or one that does not read leaves the design-time values in place, and the file
// stays untouched until the user saves. Only a file that is not there at all is the first run:
// one that cannot be opened (a directory of that name, a file another program holds locked) is
// reported as unreadable.
SettingsOutcome Form1::LoadSettings() {
  const std::string path = ProgramFile(services, kSettingsFile);
  const std::optional<std::string> bytes = services.ReadFile(path);
  if (!bytes) return services.Exists(path) ? SettingsOutcome::Malformed : SettingsOutcome::Missing;
  const std::optional<std::string> text = services.FromFileText(*bytes);
  if (!text) return SettingsOutcome::Malformed;
  const std::optional<SettingsRecord> record = ParseSettingsLine(*text);
  if (!record) return SettingsOutcome::Malformed;

  // A changed check-box value runs its click handler: green background, chime options greyed.
  Check2.SetValue(record->greenBackground);
  Check4.SetValue(record->chimesOff);
  Combo1.SetText(record->popUpFrequency);
  Option1.SetValue(record->halfHourChime);
  Option2.SetValue(record->hourChime);
  Text2.SetText(record->reminderText);
  Text3.SetText(record->reminderHour);
  Text5.SetText(record->reminderMinute);
  Command8.SetEnabled(record->reminderNotArmed);
  return SettingsOutcome::Loaded;
}

// Told once, after the window is shown. The first run has no file, and that is no news.
void Form1::ReportSettingsOutcome(SettingsOutcome outcome) {
  if (outcome == SettingsOutcome::Malformed) services.InfoBox(kUnreadable, kReadTitle);
}

// Command4: writes the nine settings. The new file replaces the old one in one step, so a failed
// save leaves the previous settings whole.
void Form1::Save() {
  SettingsRecord record;
  record.greenBackground = Check2.Value();
  record.chimesOff = Check4.Value();
  record.popUpFrequency = Combo1.Text();
  record.halfHourChime = Option1.Value();
  record.hourChime = Option2.Value();
  record.reminderText = Text2.Text();
  record.reminderHour = Text3.Text();
  record.reminderMinute = Text5.Text();
  record.reminderNotArmed = Command8.Enabled();

  const std::optional<std::string> bytes = services.ToFileText(FormatSettingsLine(record));
  const bool saved =
      bytes.has_value() && services.ReplaceFile(ProgramFile(services, kSettingsFile), *bytes);
  services.InfoBox(saved ? kSaved : kNotSaved, kSaveTitle);
}

}  // namespace muan
