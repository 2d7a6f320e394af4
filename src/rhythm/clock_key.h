#pragma once

#include <string>

#include "services/clock.h"

namespace muan {

// The clock as the reminder compares it: hour and minute in decimal without leading zeros,
// "8:5" at 08:05, "23:0" at 23:00.
std::string ClockKey(LocalTime time);

// The reminder's time as the user typed it: hour text + ":" + minute text.
std::string ReminderKey(const std::string& hour, const std::string& minute);

}  // namespace muan
