#pragma once

#include <string>

namespace muan {

// The timed reminder as the user set it.
struct ReminderChoices {
  std::string text;    // copied into the hint box when it fires
  std::string hour;    // as typed: "7", not "07", matches the clock
  std::string minute;  // likewise
  bool armed = false;
};

// The user's current choices for the rhythm of the day. The window keeps them up to date as the
// user changes its controls, so a frequency typed into the box counts at the next tick, saved or
// not.
struct RhythmChoices {
  std::string popUpFrequency = "120";  // the frequency box's text; only "30", "60", "120" pop up
  int chimesOff = 0;                   // the chimes-off box's value: any but 0 silences them
  bool halfHourChime = false;
  bool hourChime = true;
  ReminderChoices reminder;
  // Nothing comes forward while a full-screen program, a presentation or the system's quiet time
  // is in front; it comes once that ends.
  bool quietWhenFullScreen = true;
  // After the user has been away this many minutes the pop-up frequency counts again from their
  // return; 0: the frequency counts from the start, breaks or not.
  int naturalBreakMinutes = 0;
};

}  // namespace muan
