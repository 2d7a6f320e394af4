#include "app/assistant.h"

#include "light/display_status.h"

namespace muan {

Assistant::Assistant(Services& services)
    : services_(services),
      light_(services.displays, services.files),
      rhythm_(services.clock, services.presence),
      settings_(services.files),
      volume_(services.system),
      tray_(services.tray, services.clock),
      hotKeys_(services.hotKeys),
      signIn_(services.registry, services.files),
      moreSettingsFile_(services.files),
      window_(WindowParts{services, light_, rhythm_, settings_, volume_, tray_, warmth_, hotKeys_,
                          signIn_, moreSettingsFile_}),
      moreSettings_(window_, WindowParts{services, light_, rhythm_, settings_, volume_, tray_,
                                         warmth_, hotKeys_, signIn_, moreSettingsFile_}) {
  window_.trayMenu.items[2].onClick = [this] { moreSettings_.Open(); };
  light_.SetReasonFinder([this](const Display& display, bool tookARamp) {
    return LikelyReasonFor(display, tookARamp);
  });
}

// A display that refused names its likely reason: what the system says of it, of the session
// and of the range Windows allows.
std::string Assistant::LikelyReasonFor(const Display& display, bool tookARamp) {
  return LikelyReason(HindranceOf(services_.displays.Limits(display),
                                  services_.displays.RemoteSession(),
                                  services_.registry.GammaRange(), tookARamp));
}

void Assistant::Start(const StartOptions& options) {
  services_.clock.StartTimer(TimerId::Minute, window_.minuteTimer.interval);
  window_.Load(options.trayOnly);
  signIn_.RepairAfterAMove();
}

void Assistant::OnTimer(TimerId timer) {
  switch (timer) {
    case TimerId::Minute:
      window_.MinuteTick();
      break;
    case TimerId::LightRecheck:
      services_.clock.StopTimer(TimerId::LightRecheck);
      window_.ReapplyLight();
      break;
    case TimerId::TrayRetry:
      tray_.RetryDue();
      break;
    case TimerId::Warmth:
      window_.ShowWarmth();
      break;
    case TimerId::QuietCheck:
      window_.ShowHeldBack();
      break;
    case TimerId::LevelNotice:
      window_.HideKeyNotice();
      break;
  }
}

// Every event that may have reset the ramps starts the wait for the later look again.
void Assistant::OnSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::Resumed:
    case SystemEvent::DisplaysChanged:
    case SystemEvent::SessionUnlocked:
      if (event == SystemEvent::SessionUnlocked) rhythm_.SessionUnlocked();
      // The system may have let go of the keys, and one another program held may be free.
      if (event != SystemEvent::DisplaysChanged) hotKeys_.RegisterAgain();
      window_.ReapplyLight();
      services_.clock.StartTimer(TimerId::LightRecheck, kLightRecheckMilliseconds);
      window_.CatchUpWarmth();
      break;
    case SystemEvent::TimeChanged:
      window_.CatchUpWarmth();
      break;
    case SystemEvent::SessionLocked:
      rhythm_.SessionLocked();
      break;
  }
}

void Assistant::OnHotKey(HotKeyId key) { window_.HotKeyPressed(key); }

// The end of the session is the exit from the tray menu: the displays get their ramps back and
// the icon leaves, before Windows has to end the program. A cancelled end changes nothing.
void Assistant::OnEndSession(bool ending) {
  if (ending) window_.ExitProgram();
}

}  // namespace muan
