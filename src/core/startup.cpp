#include "core/form1.h"
#include "platform/scoped_dc.h"

namespace muan {

// The window's load handler: runs once, before the window is first shown.
void Form1::Form_Load() {
  services.MakeTopmost(window.WindowHandle());
  {
    ScopedDC dc(services, window.WindowHandle());
    CaptureSavedRamp(dc.get());
  }
  TrackDisplays();
  const SettingsOutcome settings = LoadSettings();
  UpdateLightControlState();
  if (!Command8.Enabled()) {
    Text3.SetEnabled(false);
    Text5.SetEnabled(false);
  }
  MinuteTick();
  ApplyWindowColour();
  sm();
  Combo1.AddItem("30");
  Combo1.AddItem("60");
  Combo1.AddItem("120");
  AddTrayIcon();
  ShowHelpPage();
  ShowAssistant();
  // Told once the window is in view, so that the user sees what the message is about.
  ReportSettingsOutcome(settings);
}

// Brings the window forward, always on the Settings page.
void Form1::ShowAssistant() {
  window.SetVisible(true);
  window.SetState(WindowState::Normal);
  Frame1.SetVisible(true);
  Frame4.SetVisible(false);
  Frame5.SetVisible(false);
}

}  // namespace muan
