#include "platform/win32/system_notifications.h"

#include <gtest/gtest.h>
#include <wtsapi32.h>

#include <algorithm>
#include <set>

#include "light/light_level.h"
#include "light/light_ramp.h"
#include "light/ramp_arithmetic.h"
#include "platform/win32/win32_displays.h"
#include "program_window.h"

namespace muan::win32 {
namespace {

TEST(SystemEvents, ResumeDisplayChangesTheSessionAndTheClockAreTheOnesThatCount) {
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
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, SystemEvent::SessionLocked},
      {WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, std::nullopt},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOGON, std::nullopt},
      {WM_TIMECHANGE, 0, SystemEvent::TimeChanged},
      {WM_TIMER, PBT_APMRESUMEAUTOMATIC, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemEventOf(c.message, c.wParam), c.event) << c.message << " " << c.wParam;
  }
}

// The desktop's primary display read through the screen's device context.
GammaRamp DesktopRamp() {
  GammaRamp ramp;
  const WindowDC screen(nullptr);
  EXPECT_TRUE(::GetDeviceGammaRamp(screen.get(), ramp.words.data()));
  return ramp;
}

// Puts the desktop's ramp back as it was, whatever the test did to it.
class DesktopRampKept {
 public:
  DesktopRampKept() : ramp_(DesktopRamp()) {}
  ~DesktopRampKept() {
    const WindowDC screen(nullptr);
    ::SetDeviceGammaRamp(screen.get(), ramp_.words.data());
  }
  DesktopRampKept(const DesktopRampKept&) = delete;
  DesktopRampKept& operator=(const DesktopRampKept&) = delete;

 private:
  GammaRamp ramp_;
};

std::vector<Display>::const_iterator PrimaryOf(const std::vector<Display>& displays) {
  return std::find_if(displays.begin(), displays.end(), [](const Display& d) { return d.primary; });
}

TEST(Displays, TheDesktopListsOnePrimaryAndEachDisplayIsReachedByItsOwnDevice) {
  Win32Displays service;
  const std::vector<Display> displays = service.List();
  ASSERT_FALSE(displays.empty());
  EXPECT_EQ(
      std::count_if(displays.begin(), displays.end(), [](const Display& d) { return d.primary; }),
      1);
  std::set<std::string> identities;
  for (const Display& display : displays) {
    EXPECT_EQ(display.device.rfind("\\\\.\\", 0), 0u) << display.device;
    EXPECT_TRUE(identities.insert(display.identity).second) << display.identity;
  }

  // The primary through the desktop's device context, and through one made for its device as any
  // other display is reached: both read the ramp the screen carries.
  Display byDevice = *PrimaryOf(displays);
  byDevice.primary = false;
  const GammaRamp desktop = DesktopRamp();
  EXPECT_EQ(service.ReadRamp(*PrimaryOf(displays)), std::optional<GammaRamp>(desktop));
  EXPECT_EQ(service.ReadRamp(byDevice), std::optional<GammaRamp>(desktop));
}

// A ramp loaded into the display is the one the screen then carries (the system rounds it), by
// either way of reaching the display.
TEST(Displays, ALoadedRampIsTheOneTheScreenCarries) {
  const DesktopRampKept kept;
  Win32Displays service;
  const std::vector<Display> displays = service.List();
  ASSERT_NE(PrimaryOf(displays), displays.end());
  const Display primary = *PrimaryOf(displays);
  Display byDevice = primary;
  byDevice.primary = false;

  const GammaRamp before = DesktopRamp();
  const GammaRamp darker = MakeRamp(before, LightAdjustments{OffsetForLevel(-3)});
  ASSERT_FALSE(RampsMatch(darker, before));
  EXPECT_TRUE(service.LoadRamp(byDevice, darker));
  EXPECT_TRUE(RampsMatch(DesktopRamp(), darker));
  EXPECT_TRUE(service.LoadRamp(primary, before));
  EXPECT_TRUE(RampsMatch(DesktopRamp(), before));
}

// The window hands the notifications to the program: with a level applied that the system took
// away again, each one that counts loads it again, at once and once more on the window's timer.
TEST(WindowNotifications, ReachTheLightAndTheDelayedCheckComesThroughTheWindowsTimer) {
  QuietProgram program;
  const HWND window = program.window.Window();
  QuietDisplays& displays = program.services.displays;
  Light& light = program.assistant.LightControl();
  light.Start();
  program.view.lightLevel.SetValue(-3);
  program.view.ApplyLight();
  const Display primary = light.Displays().Primary()->display;
  const std::optional<GammaRamp> applied = displays.Carried(primary);
  ASSERT_TRUE(applied.has_value());
  ASSERT_NE(applied, displays.SystemRamp(primary)) << "the level was applied";
  const std::size_t notices = program.services.notices.shown.size();

  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool loads;
    bool recheckLater;
    std::optional<LRESULT> answer;  // nothing: left to the default procedure
  } cases[] = {
      {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0, true, true, TRUE},
      {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0, true, true, TRUE},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, 0, false, false, std::nullopt},
      {WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 800), true, true, 0},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1, true, true, 0},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1, false, false, 0},
      {WM_TIMER, static_cast<WPARAM>(TimerId::LightRecheck), 0, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.message << " " << c.wParam);
    displays.PutSystemRampsBack();
    displays.loads = 0;
    ::KillTimer(window, static_cast<UINT_PTR>(TimerId::LightRecheck));
    const LRESULT answer = ::SendMessageW(window, c.message, c.wParam, c.lParam);
    if (c.answer) {
      EXPECT_EQ(answer, *c.answer);
    }
    EXPECT_EQ(displays.loads > 0, c.loads);
    EXPECT_EQ(displays.Carried(primary), c.loads ? applied : displays.SystemRamp(primary));
    EXPECT_EQ(::KillTimer(window, static_cast<UINT_PTR>(TimerId::LightRecheck)) != FALSE,
              c.recheckLater);
  }
  EXPECT_EQ(program.services.notices.shown.size(), notices) << "nothing is said";

  // A display that kept what it was given is left alone.
  displays.loads = 0;
  ::SendMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 800));
  EXPECT_EQ(displays.loads, 0);
}

}  // namespace
}  // namespace muan::win32
