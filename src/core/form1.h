#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "light/displays.h"
#include "light/gamma_ramp.h"
#include "platform/controls/buttons.h"
#include "platform/controls/display_controls.h"
#include "platform/controls/form_window.h"
#include "platform/controls/text_boxes.h"
#include "platform/controls/trackbar.h"
#include "platform/services.h"
#include "shell/tray_retry.h"

namespace muan {

// How start-up found the settings file.
enum class SettingsOutcome { Loaded, Missing, Malformed };

// The assistant's one window: its controls hold the user's settings and the visible state, five
// window-level variables hold the rest, and the handlers answer every event. The constructor
// (the window's layout) is in shell/; each subsystem's folder defines its own handlers.
class Form1 {
 public:
  explicit Form1(Services& services);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Every control, containers before their contents, in the order the window creates them.
  std::vector<Control*> Controls();
  // The Tab key's order, first to last (shell/focus_order.cpp).
  std::vector<const Control*> FocusOrder() const;

  Services& services;

  // The window itself. Members are declared containers first: they are built in this order.
  FormWindow window;
  Image Image1;
  Image Image2;
  Image Image3;
  Label Label1;
  Image Image4;
  Frame Frame10;
  WebBrowser WebBrowser1;
  Frame Frame1;  // Settings page
  Frame Frame4;  // System page
  Frame Frame5;  // Help page

  // Settings page.
  Frame Frame2;
  Image Image7;
  Trackbar Slider1;
  Image Image8;
  Frame Frame3;
  Image Image5;
  Trackbar Slider2;
  Image Image6;
  Frame Frame11;
  Image Image10;
  TextBox Text1;
  CommandButton Command1;
  CommandButton Command2;
  CommandButton Command5;

  // System page.
  Frame Frame9;
  CheckBox Check2;
  Label Label5;
  ComboBox Combo1;
  Frame Frame7;
  OptionButton Option1;
  OptionButton Option2;
  CheckBox Check4;
  Frame Frame12;
  TextBox Text2;
  TextBox Text3;
  Label Label2;
  TextBox Text5;
  CommandButton Command7;
  CommandButton Command6;
  CommandButton Command8;
  CommandButton Command4;
  CommandButton Command3;

  // Help page.
  Frame Frame8;
  TextBox Text4;
  Frame Frame6;
  Image Image9;
  Label Label8;
  Label Label9;

  Timer Timer1;
  Menu system;

  // Window-level variables.
  GammaRamp SavedRamp;
  bool SavedRampCaptured = false;  // SavedRamp was read from the display, at start-up or later
  GammaRamp WorkRamp;
  std::int16_t PrevVolume = 0;
  TrayData trayData;
  std::int16_t CycleCounter = 0;

  // The light of every display besides what SavedRamp and WorkRamp hold (light/).
  LightDisplays displays;

  // Start-up and showing (core/startup.cpp).
  void Form_Load();
  void ShowAssistant();

  // Minute tick (core/minute_tick.cpp).
  void MinuteTick();

  // Timed reminder (core/reminder.cpp): Command8, Command7, Command6, and the tick's check.
  void Arm();
  void Reset();
  void Clear();
  void ReminderCheck();

  // Settings file (settings/): start-up's read and the Save command (Command4).
  SettingsOutcome LoadSettings();
  void ReportSettingsOutcome(SettingsOutcome outcome);
  void Save();

  // Light control (light/): SG loads into every display the ramp its baseline and the three
  // offsets make (WorkRamp is the primary's) and tells how the displays took it.
  LightResult SG(std::int16_t r, std::int16_t g, std::int16_t b);
  void CaptureSavedRamp(Handle dc);
  void UpdateLightControlState();
  void RestoreSavedRamp();
  void OK();       // Command1
  void Restore();  // Command2
  void Protect();  // Command5
  void Fix();      // Command3
  // The displays the system lists now: new ones have their baselines captured.
  void TrackDisplays();
  // The system may have reset the displays' ramps: what the user applied is loaded again where
  // it was lost, now and once more a little later (LightRecheck, on the re-check timer).
  void OnSystemEvent(SystemEvent event);
  void LightRecheck();
  void ReapplyLight();

  // Sound control (sound/).
  void sm();
  void VolumeUp(int n);
  void VolumeDown(int n);
  void Slider2_MouseDown();
  void Slider2_Change();

  // Window shell (shell/).
  void ResetTabImages();
  void ShowPage(int page);  // 0 Settings, 1 System, 2 Help
  void AddTrayIcon();
  void TaskbarCreated();  // the shell started anew: the icon goes back into its tray
  void RetryTrayIcon();   // the retry timer that a failed add started (kTrayRetryTimerId)
  // An add of the icon failed after all: the platform made it later than asked and had reported
  // it as done.
  void TrayAddFailed();
  void Form_MouseMove();
  void TrayEvent(int message);
  bool Form_Unload();  // true: the close is cancelled
  void ExitProgram();
  // End of the Windows session (shell/session_end.cpp): whether it may end, and that it ends
  // (true) or that its end was cancelled (false).
  bool QueryEndSession();
  void EndSession(bool ending);
  void ShowHelpPage();
  void ShowMakerPage();
  void ApplyWindowColour();
  void gbnz();
  void OpenMakerHomePage();

 private:
  void BindEvents();
  void PutIconInTray();
  void RemoveTrayIcon();

  TrayRetry trayRetry_;
};

}  // namespace muan
