#pragma once

#include "app/start_options.h"
#include "autostart/sign_in_start.h"
#include "keys/hot_keys.h"
#include "light/light.h"
#include "rhythm/rhythm.h"
#include "services/hotkeys.h"
#include "services/services.h"
#include "services/system_events.h"
#include "settings/more_settings_file.h"
#include "settings/settings_file.h"
#include "sound/volume.h"
#include "tray/tray_icon.h"
#include "view/assistant_window.h"
#include "view/more_settings_window.h"

namespace muan {

// The one application object: the program's parts and its window, made together and wired to
// the services. Everything the platform tells the program comes in here, as plain calls: the
// start, timers, system notifications, tray events, the first drawing of the window and the end
// of the session.
class Assistant {
 public:
  explicit Assistant(Services& services);
  Assistant(const Assistant&) = delete;
  Assistant& operator=(const Assistant&) = delete;

  AssistantWindow& Window() { return window_; }
  MoreSettingsWindow& MoreSettingsView() { return moreSettings_; }
  Light& LightControl() { return light_; }
  Rhythm& RhythmOfDay() { return rhythm_; }
  HotKeys& Keys() { return hotKeys_; }
  SignInStart& StartWithWindows() { return signIn_; }

  // The window exists: its load handler runs, and the minute timer runs from now on.
  void Start(const StartOptions& options = {});
  // Another copy was started and asks this one to show its window.
  void OnShowRequest() { window_.ShowAssistant(); }
  void OnTimer(TimerId timer);
  // What the system tells: after resume, a display change and unlock, what the user applied is
  // loaded again where it was lost, now and once more a little later.
  void OnSystemEvent(SystemEvent event);
  // A global key was pressed.
  void OnHotKey(HotKeyId key);
  // A mouse message over the tray icon.
  void OnTrayEvent(int mouseMessage) { window_.TrayEvent(mouseMessage); }
  // The shell started anew, with an empty tray.
  void OnShellRestarted() { tray_.ShellRestarted(); }
  void OnFirstDrawn() { window_.FirstDrawn(); }
  // Whether the session may end: always, and nothing changes yet, since another program may
  // still cancel the end.
  bool OnQueryEndSession() { return true; }
  // The session ends (true) or its end was cancelled (false).
  void OnEndSession(bool ending);

  // How long after a system event the displays are looked at once more: some systems reset the
  // ramp again a few seconds after resuming.
  static constexpr int kLightRecheckMilliseconds = 5000;

 private:
  std::string LikelyReasonFor(const Display& display, bool tookARamp);

  Services& services_;
  Light light_;
  Rhythm rhythm_;
  SettingsFile settings_;
  Volume volume_;
  TrayIcon tray_;
  WarmLight warmth_;
  HotKeys hotKeys_;
  SignInStart signIn_;
  MoreSettingsFile moreSettingsFile_;
  AssistantWindow window_;
  MoreSettingsWindow moreSettings_;
};

}  // namespace muan
