#include "settings/settings_line.h"

namespace muan {

namespace {

// The format has no escape for a double quote: one would end the string early at the next read.
// The boxes refuse it at entry; should one get in anyway, it is left out here.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c != '"') quoted += c;
  }
  return quoted + "\"";
}

std::string Flag(bool value) { return value ? "-1" : "0"; }

}  // namespace

std::string FormatSettingsLine(const SettingsRecord& record) {
  return std::to_string(record.greenBackground) + "," + std::to_string(record.chimesOff) + "," +
         Quoted(record.popUpFrequency) + "," + Flag(record.halfHourChime) + "," +
         Flag(record.hourChime) + "," + Quoted(record.reminderText) + "," +
         Quoted(record.reminderHour) + "," + Quoted(record.reminderMinute) + "," +
         Flag(record.reminderNotArmed) + "\r\n";
}

}  // namespace muan
