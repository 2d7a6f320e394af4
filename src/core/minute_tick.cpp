#include "core/form1.h"
#include "core/pop_up_frequency.h"
#include "core/uptime.h"

namespace muan {

namespace {

constexpr std::int16_t kMakerPageAt = 28;
constexpr std::int16_t kHelpPageAt = 32;

}  // namespace

// Timer1's handler, every 60000 ms, and once at start-up.
void Form1::MinuteTick() {
  const std::int64_t minutes = UptimeMinutes(services.TickCount64());
  Label1.SetCaption(UptimeCaption(minutes));
  // In the first minute after the system starts the cycle stands still.
  if (minutes >= 1) CycleCounter = static_cast<std::int16_t>(CycleCounter + 1);
  if (const auto colour = UptimeColour(minutes)) Label1.SetForeColour(*colour);

  if (CycleCounter == kMakerPageAt) ShowMakerPage();
  if (CycleCounter == kHelpPageAt) ShowHelpPage();

  if (!Command8.Enabled()) ReminderCheck();

  // Only a window closed to the tray is brought back at the chosen frequency.
  if (!window.Visible() && PopUpDue(Combo1.Text(), CycleCounter)) ShowAssistant();
  if (CycleCounter == kCycleLength) CycleCounter = 0;

  if (Check4.Value() != 0) return;  // chimes off

  // The clock is read afresh for each test: a beep holds the thread for a while.
  if (Option1.Value()) {
    if (services.Now().minute == 30) {
      ShowAssistant();
      services.Beep(3100, 150);
      services.Beep(3200, 150);
    }
    if (services.Now().minute == 0) {
      ShowAssistant();
      services.Beep(3100, 150);
      services.Beep(3200, 100);
      services.Beep(3100, 150);
    }
  }
  if (Option2.Value() && services.Now().minute == 0) {
    ShowAssistant();
    services.Beep(3100, 150);
    services.Beep(3200, 100);
    services.Beep(3100, 150);
  }
}

}  // namespace muan
