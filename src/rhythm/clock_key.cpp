/*
 * Builds the two strings the reminder compares: the clock's without leading zeros, the typed one
 * verbatim.
 */
#include "rhythm/clock_key.h"

namespace muan {

std::string ClockKey(LocalTime time) {
  return std::to_string(time.hour) + ":" + std::to_string(time.minute);
}

std::string ReminderKey(const std::string& hour, const std::string& minute) {
  return hour + ":" + minute;
}

}  // namespace muan
