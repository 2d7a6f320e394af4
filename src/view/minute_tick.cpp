#include "help/help_addresses.h"
#include "view/assistant_window.h"

namespace muan {

// The tick's findings, shown in the order they were found; the chime sounds once the window is
// forward.
void AssistantWindow::MinuteTick(bool startingInTray) {
  const TickReport tick = parts_.rhythm.Tick(window.Visible());
  uptimeFigure.SetCaption(tick.uptimeCaption);
  if (tick.uptimeColour) uptimeFigure.SetForeColour(*tick.uptimeColour);
  if (tick.panel == PanelPage::MakerPage) helpPanel.Navigate(MakerPageAddress());
  if (tick.panel == PanelPage::HelpDocument) helpPanel.Navigate(HelpDocument());
  if (tick.reminderText) hintBox.SetText(*tick.reminderText);
  if (tick.bringForward && (!startingInTray || tick.reminderText)) ShowAssistant();
  for (const Tone& tone : tick.chime) {
    parts_.services.system.Beep(tone.frequency, tone.milliseconds);
  }
  // Looked at again on a short timer, only while something waits.
  if (tick.heldBack) parts_.services.clock.StartTimer(TimerId::QuietCheck, kQuietCheckMs);
}

void AssistantWindow::ShowHeldBack() {
  if (!parts_.rhythm.Holding()) {
    parts_.services.clock.StopTimer(TimerId::QuietCheck);
    return;
  }
  const std::optional<HeldBack> held = parts_.rhythm.ReleaseHeld();
  if (!held) return;
  parts_.services.clock.StopTimer(TimerId::QuietCheck);
  if (held->reminderText) hintBox.SetText(*held->reminderText);
  ShowAssistant();
}

}  // namespace muan
