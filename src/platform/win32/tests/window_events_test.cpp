// What reaches the program through its window: start-up, its timers, the tray icon and the
// shell, and the end of the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_messages.h"
#include "program_window.h"
#include "tray/tray_icon.h"

namespace muan::win32 {
namespace {

class WindowEvents : public ProgramWindow {
 protected:
  void Timer(UINT_PTR timer) { ::SendMessageW(mainWindow, WM_TIMER, timer, 0); }
  void Timer(TimerId timer) { Timer(static_cast<UINT_PTR>(timer)); }
  // Whether the window has the timer running; the answer stops it.
  bool TakeTimer(UINT_PTR timer) { return ::KillTimer(mainWindow, timer) != FALSE; }
  bool TakeTimer(TimerId timer) { return TakeTimer(static_cast<UINT_PTR>(timer)); }

  // The primary display as the program knows it, and the ramp it carries.
  const DisplayLight& Primary() { return *program.assistant.LightControl().Displays().Primary(); }
  std::optional<GammaRamp> PrimaryCarries() { return services.displays.Carried(Primary().display); }
};

// Start-up shows the window, centred and on top, and runs the minute on the window's timer; the
// tray icon waits until the window has been drawn.
TEST_F(WindowEvents, StartUpShowsTheWindowOnTopAndRunsItsTimers) {
  program.assistant.Start();
  EXPECT_TRUE(::IsWindowVisible(mainWindow));
  EXPECT_FALSE(::IsIconic(mainWindow));
  EXPECT_NE(::GetWindowLongW(mainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(mainWindow, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer;
  ::GetWindowRect(mainWindow, &outer);
  EXPECT_NEAR(outer.left + outer.right, monitor.rcWork.left + monitor.rcWork.right, 1);
  EXPECT_NEAR(outer.top + outer.bottom, monitor.rcWork.top + monitor.rcWork.bottom, 1);

  EXPECT_TRUE(TakeTimer(TimerId::Minute)) << "the clock's timers are the window's";
  EXPECT_TRUE(services.tray.requests.empty());
  EXPECT_TRUE(TakeTimer(kFirstShownTimerId)) << "the first drawing is still to come";
}

// Each timer reaches its own part of the program: only the minute timer ticks.
TEST_F(WindowEvents, OnlyTheMinuteTimerTicks) {
  const HWND uptime = Of(view.uptimeFigure);
  view.uptimeFigure.SetCaption("-");
  const struct {
    UINT_PTR timer;
    bool ticks;
  } cases[] = {
      {static_cast<UINT_PTR>(TimerId::LightRecheck), false},
      {static_cast<UINT_PTR>(TimerId::TrayRetry), false},
      {kFirstShownTimerId + 1, false},
      {static_cast<UINT_PTR>(TimerId::Minute), true},
  };
  for (const auto& c : cases) {
    Timer(c.timer);
    EXPECT_EQ(view.uptimeFigure.Caption() != "-", c.ticks) << c.timer;
  }
  wchar_t shown[64] = {};
  ::GetWindowTextW(uptime, shown, 64);
  EXPECT_EQ(Narrow(shown), view.uptimeFigure.Caption()) << "the tick's uptime is shown";
}

// The tray icon waits for the window: start-up asks for it, and the shell hears of it once the
// window has been shown and drawn. A refusal then starts the retries on the window's timer.
TEST_F(WindowEvents, TheTrayIconIsAddedOnceTheWindowHasBeenDrawnAndARefusalIsRetried) {
  QuietTray& tray = services.tray;
  tray.shellFailures = 2;  // the add and the check that the icon is there
  program.assistant.Start();
  EXPECT_TRUE(tray.requests.empty()) << "nothing before the window has been drawn";

  Timer(kFirstShownTimerId);
  EXPECT_EQ(tray.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
  for (const ShellRequest& request : tray.requests) {
    EXPECT_EQ(request.record.hWnd, mainWindow);
    EXPECT_EQ(request.record.uID, 0u);
    EXPECT_EQ(request.record.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(request.record.uCallbackMessage, kTrayMessage);
    EXPECT_NE(request.record.hIcon, nullptr);
  }
  EXPECT_TRUE(TakeTimer(TimerId::TrayRetry)) << "the retry waits on the window's timer";

  tray.requests.clear();
  Timer(TimerId::TrayRetry);
  EXPECT_EQ(tray.Messages(), std::vector<DWORD>{NIM_ADD});

  tray.requests.clear();
  Timer(kFirstShownTimerId);
  EXPECT_TRUE(tray.requests.empty()) << "added once, however often the timer comes";
}

// A shell that started anew has an empty tray: the icon goes back in at once.
TEST_F(WindowEvents, TheShellsRestartBringsTheIconBack) {
  program.assistant.Start();
  Timer(kFirstShownTimerId);
  services.tray.requests.clear();
  ::SendMessageW(mainWindow, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  ASSERT_EQ(services.tray.Messages(), std::vector<DWORD>{NIM_ADD});
  EXPECT_EQ(services.tray.requests[0].record.hWnd, mainWindow);
}

// Asked whether the session may end, the program says yes and changes nothing, nor after a
// cancelled end. When the session ends the displays get their ramps back and the icon leaves
// the tray while the window still exists; then the window goes and the message loop ends.
TEST_F(WindowEvents, TheEndOfTheSessionPutsTheLightBackTakesTheIconOutAndEnds) {
  program.assistant.Start();
  Timer(kFirstShownTimerId);
  view.lightLevel.SetValue(-3);
  view.ApplyLight();
  const std::optional<GammaRamp> applied = PrimaryCarries();
  ASSERT_TRUE(applied.has_value());
  ASSERT_NE(*applied, *services.displays.SystemRamp(Primary().display)) << "a level is applied";
  services.tray.requests.clear();

  EXPECT_EQ(::SendMessageW(mainWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_EQ(::SendMessageW(mainWindow, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF), 0);
  EXPECT_TRUE(services.tray.requests.empty()) << "nothing changes while the end may be cancelled";
  EXPECT_EQ(PrimaryCarries(), applied);
  EXPECT_TRUE(::IsWindow(mainWindow));

  ::SendMessageW(mainWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(PrimaryCarries(), services.displays.SystemRamp(Primary().display));
  ASSERT_EQ(services.tray.Messages(), std::vector<DWORD>{NIM_DELETE});
  EXPECT_TRUE(services.tray.requests[0].windowAlive) << "the icon goes before the window";
  EXPECT_FALSE(::IsWindow(mainWindow));
  EXPECT_TRUE(TakeQuitMessage());
  EXPECT_TRUE(services.files.replaced.empty()) << "nothing is saved";
}

// An icon that start-up asked for but the window never showed (the session ended first) is not
// taken out of a tray that never had it, nor added afterwards.
TEST_F(WindowEvents, AnIconTakenAwayBeforeTheWindowWasDrawnNeverReachesTheShell) {
  program.assistant.Start();
  ::SendMessageW(mainWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_FALSE(::IsWindow(mainWindow));
  EXPECT_TRUE(TakeQuitMessage());
  Timer(kFirstShownTimerId);
  EXPECT_TRUE(services.tray.requests.empty());
}

}  // namespace
}  // namespace muan::win32
