#pragma once

#include <cstdint>
#include <string>

namespace muan {

// The nine settings kept in se.txt, in the file's order.
struct SettingsRecord {
  int greenBackground = 0;             // check-box value: 0, 1 or 2 (greyed)
  int chimesOff = 0;                   // check-box value: 0, 1 or 2
  std::string popUpFrequency = "120";  // the frequency box's text
  bool halfHourChime = false;
  bool hourChime = true;
  std::string reminderText;  // may hold CR LF
  std::string reminderHour;
  std::string reminderMinute;
  bool reminderNotArmed = true;

  bool operator==(const SettingsRecord&) const = default;
};

}  // namespace muan
