// What reaches every window of the session (the system's window colour) or the program's own
// window before it shows (topmost).
#include <gtest/gtest.h>

#include "platform/win32/handles.h"
#include "platform/win32/win32_system.h"
#include "quiet_services.h"

namespace muan::win32 {
namespace {

// A top-level window of the test that counts the colour changes the system tells it of.
class ColourListener {
 public:
  ColourListener() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MuanColourListener";
    ::RegisterClassW(&windowClass);
    window_.reset(::CreateWindowExW(0, L"MuanColourListener", L"", WS_OVERLAPPED, 0, 0, 10, 10,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  }
  ~ColourListener() {
    window_.reset();
    ::UnregisterClassW(L"MuanColourListener", ::GetModuleHandleW(nullptr));
  }
  static int changes;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE) ++changes;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  UniqueWindow window_;
};
int ColourListener::changes = 0;

// Puts the session's window colour back, whatever the test did to it.
class WindowColourKept {
 public:
  WindowColourKept() : colour_(::GetSysColor(COLOR_WINDOW)) {}
  ~WindowColourKept() {
    const INT element = COLOR_WINDOW;
    ::SetSysColors(1, &element, &colour_);
  }

 private:
  COLORREF colour_;
};

// Every window of the session is told of a new colour; the colour it already has tells none.
TEST(WindowColour, IsSetOnlyWhenItDiffersFromTheSystems) {
  const WindowColourKept kept;
  const ColourListener listener;
  Win32System system;
  const COLORREF now = ::GetSysColor(COLOR_WINDOW);
  const COLORREF other = now == RGB(218, 231, 209) ? RGB(255, 255, 255) : RGB(218, 231, 209);

  ColourListener::changes = 0;
  system.SetWindowColour(now);
  EXPECT_EQ(ColourListener::changes, 0);
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), now);

  system.SetWindowColour(other);
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), other);
  EXPECT_EQ(ColourListener::changes, 1);
}

// Start-up makes the window topmost while it is still hidden: it becomes topmost, but neither
// active nor shown by that.
TEST(Topmost, TheHiddenWindowBecomesTopmostWithoutBeingActivated) {
  QuietProgram program;
  const HWND window = program.window.Window();
  const UniqueWindow other(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0,
                                             10, 10, nullptr, nullptr, nullptr, nullptr));
  ::SetActiveWindow(other.get());
  ASSERT_EQ(::GetActiveWindow(), other.get());

  program.view.window.MakeTopmost();
  EXPECT_NE(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(::GetActiveWindow(), other.get());
  EXPECT_FALSE(::IsWindowVisible(window));
}

}  // namespace
}  // namespace muan::win32
