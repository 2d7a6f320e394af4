/*
 * Turns the frequency text into an interval; the pop-up is due at its multiples.
 */
#include "rhythm/pop_up_frequency.h"

namespace muan {

bool PopUpDue(std::string_view frequency, int counter) {
  int every = 0;
  if (frequency == "30") every = 30;
  if (frequency == "60") every = 60;
  if (frequency == "120") every = 120;
  // With "30", counters 30, 60, 90 and 120 are due.
  return every != 0 && counter > 0 && counter <= kCycleLength && counter % every == 0;
}

}  // namespace muan
