#pragma once

#include <cstdint>
#include <string>

namespace muan {

// The nine settings kept in se.txt, in the file's order.
struct SettingsRecord {
  int greenBackground = 0;             // Check2 value: 0, 1 or 2 (greyed)
  int chimesOff = 0;                   // Check4 value: 0, 1 or 2
  std::string popUpFrequency = "120";  // Combo1 text
  bool halfHourChime = false;          // Option1
  bool hourChime = true;               // Option2
  std::string reminderText;            // Text2, may hold CR LF
  std::string reminderHour;            // Text3
  std::string reminderMinute;          // Text5
  bool reminderNotArmed = true;        // Command8 enabled

  bool operator==(const SettingsRecord&) const = default;
};

}  // namespace muan
