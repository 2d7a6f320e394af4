#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autostart/sign_in_start.h"
#include "controls/buttons.h"
#include "controls/display_controls.h"
#include "controls/form_view.h"
#include "controls/form_window.h"
#include "controls/text_boxes.h"
#include "controls/trackbar.h"
#include "keys/hot_keys.h"
#include "light/light.h"
#include "rhythm/rhythm.h"
#include "services/services.h"
#include "settings/more_settings_file.h"
#include "settings/settings_file.h"
#include "sound/volume.h"
#include "tray/tray_icon.h"
#include "warmth/warm_light.h"

namespace muan {

// The parts of the program the window shows and commands.
struct WindowParts {
  Services& services;
  Light& light;
  Rhythm& rhythm;
  SettingsFile& settings;
  Volume& volume;
  TrayIcon& tray;
  WarmLight& warmth;
  HotKeys& hotKeys;
  SignInStart& signIn;
  MoreSettingsFile& moreSettingsFile;
};

// The pages of the window, of which one is in view.
enum class Page { Settings, System, Help };

// The assistant's window as a view: its controls, named for what they are, and the handlers
// that answer them. The handlers pass the user's choices to the parts of the program and show
// what comes back; the state of the light, the rhythm and the tray lives in those parts. Every
// control's place, size and first content, and the name each had in the window's first design,
// are in one table (control_table.cpp).
class AssistantWindow final : public FormView {
 public:
  explicit AssistantWindow(WindowParts parts);
  AssistantWindow(const AssistantWindow&) = delete;
  AssistantWindow& operator=(const AssistantWindow&) = delete;

  FormWindow& Form() override { return window; }
  // Every control, containers before their contents, in the order the window creates them.
  std::vector<Control*> Controls() override;
  // The Tab key's order, first to last (focus_order.cpp).
  std::vector<const Control*> FocusOrder() const override;
  // The pages in turn, Settings, System, Help, and round again.
  bool SwitchPage(bool forward) override;

  // The window itself. Members are declared containers first: they are built in this order.
  FormWindow window;
  Image settingsTab;
  Image systemTab;
  Image helpTab;
  Label uptimeFigure;
  Image backButton;
  Frame panelStrip;  // the lavender strip across the top of the browser panel
  WebBrowser helpPanel;
  Frame settingsPage;
  Frame systemPage;
  Frame helpPage;

  // Settings page.
  Frame lightFrame;
  Image darkerPicture;
  Trackbar lightLevel;
  Image brighterPicture;
  Frame soundFrame;
  Image quieterPicture;
  Trackbar volumeLevel;
  Image louderPicture;
  Frame hintFrame;
  Image hintPicture;
  TextBox hintBox;
  CommandButton applyLightButton;  // 确定: the light level to every display
  CommandButton restoreButton;     // 恢复: light and volume back
  CommandButton protectButton;     // 保护: the displays' ramps become the baselines, backed up

  // System page.
  Frame optionsFrame;
  CheckBox greenBackground;
  Label frequencyLabel;
  ComboBox popUpFrequency;
  Frame chimesFrame;
  OptionButton halfHourChime;
  OptionButton hourChime;
  CheckBox chimesOff;
  Frame reminderFrame;
  TextBox reminderText;
  TextBox reminderHour;
  Label reminderColon;
  TextBox reminderMinute;
  CommandButton resetReminderButton;
  CommandButton clearReminderButton;
  CommandButton armReminderButton;  // disabled while the reminder is armed
  CommandButton saveButton;
  CommandButton fixButton;  // 纠错: the backup's ramps to the displays

  // Help page.
  Frame aboutFrame;
  TextBox aboutText;
  Frame makerFrame;
  Image programPicture;
  Label copyrightLine;
  Label makerAddress;

  Timer minuteTimer;
  Menu trayMenu;

  // Start-up: the window's load handler, run once before the window is first shown. In the
  // tray only (a start with Windows) the window stays hidden and the icon goes in at once.
  void Load(bool trayOnly = false);
  // The window has been drawn for the first time: what the user does not need in the first
  // moment (the tray icon) is done now.
  void FirstDrawn();
  // Brings the window forward, always on the Settings page.
  void ShowAssistant();
  void ShowPage(Page page);
  // The tabs and the back button back to their normal pictures.
  void ResetTabPictures();

  // The minute tick (minuteTimer), every 60000 ms and once at start-up. A start in the tray (with
  // Windows) stays there for the hour's chime, which still sounds: only a reminder due at that
  // minute brings the window up.
  void MinuteTick(bool startingInTray = false);
  // What the tick held back while the user was not to be disturbed comes once that ends
  // (TimerId::QuietCheck, every kQuietCheckMs while something waits).
  void ShowHeldBack();
  static constexpr int kQuietCheckMs = 5000;

  // Light control.
  void ApplyLight();
  void RestoreLightAndSound();
  void ProtectBaselines();
  void FixLight();
  // The displays' light after the system may have reset it, now and on the re-check timer.
  void ReapplyLight();
  // Whether the light slider, OK and Fix can be used (a backup is there), Protect the reverse.
  void ShowLightAvailability(bool backupPresent);

  // Sound control: the volume slider's press and the end of its move.
  void PressVolume();
  void StepVolume();

  // System page.
  void ApplyGreenBackground();
  void GreyChimeIntervals();
  void OpenMakerHomePage();
  void ArmReminder();
  void ResetReminder();
  void ClearReminder();
  void SaveSettings();

  // Warm light: what the displays show now, and the wake-up for the next change (TimerId::Warmth).
  void ShowWarmth();
  // The displays may no longer show the warmth of the moment (start-up, sleep, a clock change):
  // it comes with the short fade.
  void CatchUpWarmth();
  // "暖色护眼" in the tray menu: warm now, or not warm now, until the schedule next changes.
  void ToggleWarmth();

  // A global key: a light level darker or lighter, the light back, warmth on or off. The light's
  // keys do nothing while the light commands cannot be used (no backup yet), as the slider.
  void HotKeyPressed(HotKeyId key);
  // The short notice of what a key did goes (TimerId::LevelNotice).
  void HideKeyNotice();
  static constexpr int kKeyNoticeMs = 1500;

  // "开机启动" in the tray menu: the program starts with Windows, in the tray, or no longer.
  void ToggleSignInStart();

  // The settings of muan.ini in use: warm light, the keys, the quiet rule and natural breaks.
  const MoreSettings& MoreSettingsInUse() const { return moreSettings_; }
  void UseMoreSettings(const MoreSettings& settings);

  // Tray and lifecycle.
  void TrayEvent(int mouseMessage);
  // The close box: the window only hides, the icon brings it back. Always true: the close is
  // cancelled.
  bool CloseToTray();
  void ExitProgram();

 private:
  void BindEvents();
  // The controls' values as the settings file gave them, in the file's order.
  void ShowSettings(const SettingsRecord& record);
  SettingsRecord CurrentSettings() const;
  // The reminder's state in its controls.
  void ShowReminder();
  void ShowLevel(std::optional<int> level);
  // The user's choices that the rhythm of the day reads, kept up to date by the controls.
  RhythmChoices& Choices();
  // The help document's address, the browser panel's usual page.
  std::string HelpDocument() const;

  WindowParts parts_;
  MoreSettings moreSettings_;
  bool trayWanted_ = false;
  bool trayAdded_ = false;
  // Shows what a key did near the tray for a moment.
  void FlashKeyNotice(const std::string& text);
};

}  // namespace muan
