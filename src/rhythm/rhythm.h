#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rhythm/rhythm_choices.h"
#include "services/clock.h"
#include "services/notices.h"
#include "services/presence.h"

namespace muan {

// Where the browser panel is sent by the tick.
enum class PanelPage { MakerPage, HelpDocument };

// One tone of the PC speaker.
struct Tone {
  int frequency = 0;  // Hz
  int milliseconds = 0;

  friend bool operator==(const Tone&, const Tone&) = default;
};

// What one minute tick found, for the window to show in this order: the uptime figure, the
// panel's page, the reminder's text in the hint box, the window brought forward, the chime.
struct TickReport {
  std::int64_t uptimeMinutes = 0;
  std::string uptimeCaption;
  std::optional<std::uint32_t> uptimeColour;  // nothing: the figure keeps its colour
  std::optional<PanelPage> panel;
  std::optional<std::string> reminderText;  // the reminder fired: the hint box shows this
  bool bringForward = false;                // the reminder, the pop-up frequency or a chime
  std::vector<Tone> chime;
  // The window was to come forward while the user must not be disturbed: it waits
  // (Rhythm::ReleaseHeld), the chime's tones are not sounded.
  bool heldBack = false;
};

// What waited while the user was not to be disturbed, shown once that ends.
struct HeldBack {
  std::optional<std::string> reminderText;  // the reminder that fired meanwhile, with its text

  friend bool operator==(const HeldBack&, const HeldBack&) = default;
};

// The rhythm of the day: the uptime figure, the two-hour cycle of ticks that drives the pop-up
// frequency and the browser panel, the chimes on the hour and half hour, and the timed
// reminder. It reads the user's choices, never a control.
class Rhythm {
 public:
  Rhythm(ClockService& clock, PresenceService& presence) : clock_(clock), presence_(presence) {}

  RhythmChoices& Choices() { return choices_; }
  const RhythmChoices& Choices() const { return choices_; }
  // Ticks counted in the current two-hour cycle, 0..119 between ticks.
  int CycleCounter() const { return cycleCounter_; }

  // One tick, every minute and once at start-up. `windowShown`: only a window closed to the
  // tray is brought back at the chosen frequency.
  TickReport Tick(bool windowShown);

  // Arms the reminder at the hour and minute typed. An hour or minute out of range becomes "0";
  // anything else stays as typed, so "07" never matches the clock. Text that is not a number
  // arms nothing.
  Notice Arm();
  // Disarms the reminder and sets its time to 0:0.
  void ResetReminder();

  // Whether something waits to be shown; what it is, once the user may be disturbed again.
  bool Holding() const { return held_.has_value(); }
  std::optional<HeldBack> ReleaseHeld();

  // The session was locked and unlocked again: a lock as long as a natural break is one.
  void SessionLocked();
  void SessionUnlocked();

 private:
  // The user is away now, by the idle time or a long lock.
  bool Away();
  // The pop-up's own count: the cycle's, unless a natural break made it start again.
  void CountPopUp(bool counts);
  // The reminder's text when it fires at this tick.
  std::optional<std::string> CheckReminder();
  std::vector<Tone> Chime();

  ClockService& clock_;
  PresenceService& presence_;
  RhythmChoices choices_;
  std::int16_t cycleCounter_ = 0;
  std::int16_t popUpCounter_ = 0;
  bool inBreak_ = false;
  std::optional<std::int64_t> lockedAtMs_;
  std::optional<HeldBack> held_;
};

}  // namespace muan
