#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "commands.h"

namespace muan_driver {

// The captions by which the program's windows are found.
inline constexpr wchar_t kMainCaption[] = L"岫朗眸安 beta4";
inline constexpr wchar_t kSettingsCaption[] = L"眸安 更多设置";

// Polls until a deadline; every wait of the driver has one.
class Deadline {
 public:
  explicit Deadline(double seconds);
  bool Passed() const;

 private:
  ULONGLONG end_;
};

// One of the program's windows (a visible one when there are several), or nullptr; the
// 更多设置 window exists only once the user has opened it.
HWND FindProgramWindow(ProgramWindow which);
// The window the command is for, or a kExitNoWindow error.
HWND RequireWindow(const Args& args);
// The main window, whatever window the command is for: the timers and the tray icon are its.
HWND RequireMainWindow();
DWORD ProcessOf(HWND window);

// The names of the window's controls, in the order of their identifiers.
std::span<const std::string_view> ControlNames(ProgramWindow which);
// The control's child window, found by its identifier at any depth; a usage error for an unknown
// name, a failure when the program has no such window.
HWND FindControl(HWND window, std::string_view name);
// The control's name for a child window (of either window), or empty when it is none of them.
std::string ControlNameOf(HWND child);
// Whether a control's own window is `child`, not a part of one (a combo box's field): it lies on
// the program's window itself or in one of its frames.
bool IsControlWindow(HWND child, HWND window);

// Images have no window of their own: the window they lie on draws them.
bool IsImage(std::string_view name);
struct DrawnImage {
  HWND on;      // the window it is drawn on (the main window or a frame)
  RECT client;  // its place in that window's client area
  RECT Screen() const;
};
// Where the program draws the image, as it answers kImagePlaceMessage; a usage error for an
// unknown name, a failure when the program draws no such image (its page was never shown).
DrawnImage FindImage(HWND main, std::string_view name);

// A refusal error unless a user could reach the control: enabled and visible.
void RequireUsable(HWND control, std::string_view name);

// Returns once the program has handled the messages posted to it so far (or after a few seconds
// when it is busy): two round trips of a sent message, with a pause between them, since sent
// messages are taken before posted ones.
void Settle(HWND main);

// WM_GETTEXT, which works across processes (CJK included).
std::wstring WindowText(HWND window);
std::wstring ClassOf(HWND window);

// The top-level window of the process with the given class that is visible, or nullptr.
HWND FindProcessWindow(DWORD process, const wchar_t* className);

}  // namespace muan_driver
