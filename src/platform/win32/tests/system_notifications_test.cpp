#include "platform/win32/system_notifications.h"

#include <gtest/gtest.h>
#include <wtsapi32.h>

#include <algorithm>
#include <set>

#include "core/form1.h"
#include "platform/win32/main_window.h"
#include "quiet_services.h"
#include "view/control_table.h"

namespace muan::win32 {
namespace {

TEST(SystemEvents, ResumeDisplayChangesAndAReturningSessionAreTheOnesThatCount) {
  const struct {
    UINT message;
    WPARAM wParam;
    std::optional<SystemEvent> event;
  } cases[] = {
      {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, SystemEvent::Resumed},
      {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, SystemEvent::Resumed},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, std::nullopt},
      {WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, std::nullopt},
      {WM_DISPLAYCHANGE, 32, SystemEvent::DisplaysChanged},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, SystemEvent::SessionUnlocked},
      {WM_WTSSESSION_CHANGE, WTS_CONSOLE_CONNECT, SystemEvent::SessionUnlocked},
      {WM_WTSSESSION_CHANGE, WTS_REMOTE_CONNECT, SystemEvent::SessionUnlocked},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, std::nullopt},
      {WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, std::nullopt},
      {WM_TIMER, PBT_APMRESUMEAUTOMATIC, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemEventOf(c.message, c.wParam), c.event) << c.message << " " << c.wParam;
  }
}

TEST(Displays, TheDesktopListsOnePrimaryAndEachDisplayHasAContextOfItsOwn) {
  Win32Services services;
  const std::vector<Display> displays = services.Displays();
  ASSERT_FALSE(displays.empty());
  EXPECT_EQ(
      std::count_if(displays.begin(), displays.end(), [](const Display& d) { return d.primary; }),
      1);
  std::set<std::string> identities;
  for (const Display& display : displays) {
    EXPECT_EQ(display.device.rfind("\\\\.\\", 0), 0u) << display.device;
    EXPECT_TRUE(identities.insert(display.identity).second) << display.identity;
  }

  // The primary's own device context reads the ramp the desktop's does.
  const auto primary =
      std::find_if(displays.begin(), displays.end(), [](const Display& d) { return d.primary; });
  const Handle dc = services.CreateDisplayDC(primary->device);
  ASSERT_NE(dc, 0u);
  GammaRamp own;
  GammaRamp desktop;
  EXPECT_TRUE(services.GetDeviceGammaRamp(dc, own));
  services.DeleteDC(dc);
  const HDC screen = ::GetDC(nullptr);
  EXPECT_TRUE(services.GetDeviceGammaRamp(reinterpret_cast<Handle>(screen), desktop));
  ::ReleaseDC(nullptr, screen);
  EXPECT_EQ(own, desktop);
}

// The window hands the notifications to Form1: with a level applied that the display does not
// carry (these services load nothing), each one tries to load it again.
TEST(WindowNotifications, ReachTheLightAndTheDelayedCheckComesThroughTheWindowsTimer) {
  QuietServices services;
  Form1 form{services};
  MainWindow window{form, services, ::GetModuleHandleW(nullptr)};
  services.SetMainWindow(window.Window());
  form.SavedRampCaptured = true;
  form.displays.primaryApplied = GammaRamp{};  // all zeros: no display carries it

  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool loads;
    std::optional<LRESULT> answer;  // nothing: left to the default procedure
  } cases[] = {
      {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0, true, TRUE},
      {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0, true, TRUE},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, 0, false, std::nullopt},
      {WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 800), true, 0},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1, true, 0},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1, false, 0},
      {WM_TIMER, kLightRecheckTimerId, 0, true, 0},
  };
  for (const auto& c : cases) {
    services.calls.clear();
    const LRESULT answer = ::SendMessageW(window.Window(), c.message, c.wParam, c.lParam);
    if (c.answer) {
      EXPECT_EQ(answer, *c.answer) << c.message << " " << c.wParam;
    }
    const bool loaded =
        std::count(services.calls.begin(), services.calls.end(), "SetDeviceGammaRamp") > 0;
    EXPECT_EQ(loaded, c.loads) << c.message << " " << c.wParam;
    EXPECT_TRUE(
        std::none_of(services.calls.begin(), services.calls.end(),
                     [](const std::string& call) { return call.rfind("InfoBox", 0) == 0; }));
  }
}

}  // namespace
}  // namespace muan::win32
