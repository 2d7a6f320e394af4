#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "light/gamma_ramp.h"

namespace muan {

// Window and device-context handles, carried as opaque numbers so that portable code never
// needs <windows.h>.
using Handle = std::uintptr_t;

struct LocalTime {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
};

// The tray icon's description, as the program fills it. The Windows side turns it into a
// NOTIFYICONDATAA with the tip in the system's ANSI code page.
struct TrayData {
  std::uint32_t cbSize = 0;
  Handle hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  Handle hIcon = 0;
  std::string szTip;  // UTF-8
};

// A display attached to the desktop.
struct Display {
  std::string device;    // the system's name for it ("\\.\DISPLAY2"), valid while it is attached
  std::string identity;  // the same display in every run: the monitor's device id, else the name
  bool primary = false;
};

// Message numbers and flags the program passes to the system.
inline constexpr std::uint32_t kWmAppCommand = 0x319;
inline constexpr std::uint32_t kNimAdd = 0;
inline constexpr std::uint32_t kNimModify = 1;
inline constexpr std::uint32_t kNimDelete = 2;
inline constexpr int kColorWindow = 5;

// Every operation the assistant asks of the system. The program's Windows implementation calls
// the real API; the unit tests use a recording fake.
class Services {
 public:
  virtual ~Services() = default;

  // Display gamma ramp.
  virtual Handle GetDesktopWindow() = 0;
  virtual Handle GetDC(Handle window) = 0;
  virtual void ReleaseDC(Handle window, Handle dc) = 0;
  virtual bool GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) = 0;
  virtual bool SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) = 0;
  // The displays attached to the desktop, the primary among them; empty when none can be listed.
  virtual std::vector<Display> Displays() = 0;
  // A device context of one display (CreateDC), 0 when none can be made; DeleteDC gives it back.
  virtual Handle CreateDisplayDC(const std::string& device) = 0;
  virtual void DeleteDC(Handle dc) = 0;

  // A timer of the window's own: its event comes every `milliseconds` until it is stopped.
  // Starting a running timer starts its interval again.
  virtual void StartTimer(unsigned id, int milliseconds) = 0;
  virtual void StopTimer(unsigned id) = 0;

  // SendMessageA(window, message, wParam, lParam); used for the volume application commands.
  virtual void SendMessage(Handle window, std::uint32_t message, std::uint32_t wParam,
                           std::uint32_t lParam) = 0;
  // SetSysColors with one element; nothing when the colour is already that one.
  virtual void SetSysColor(int index, std::uint32_t colour) = 0;
  // SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE).
  virtual void MakeTopmost(Handle window) = 0;
  virtual bool ShellNotifyIcon(std::uint32_t message, const TrayData& data) = 0;
  // The window's icon at the notification area's size, for the tray record.
  virtual Handle WindowIcon(Handle window) = 0;

  // Milliseconds since the system started, without the 49.7-day wrap.
  virtual std::int64_t TickCount64() = 0;
  virtual LocalTime Now() = 0;
  virtual void Beep(int frequency, int milliseconds) = 0;
  // Starts a command line with a hidden window and does not wait for it.
  virtual void RunHidden(const std::string& commandLine) = 0;

  // Files. Paths are UTF-8 and absolute.
  virtual std::string ProgramDirectory() = 0;
  // True for an ordinary file: not a directory, not hidden, not a system file.
  virtual bool IsOrdinaryFile(const std::string& path) = 0;
  // True when anything of that name is there, a file of any kind or a directory, and when the
  // system cannot tell: something that cannot be read is not taken for nothing.
  virtual bool Exists(const std::string& path) = 0;
  // The whole file, or nothing when it is missing or cannot be read.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // Writes a new file beside the old one and puts it in the old one's place in one step; on any
  // failure the old file stays as it was and the result is false.
  virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;

  // Text in the files' code page: GB18030 over the system's code page 936, the euro sign as code
  // page 936 has it (platform/file_text/file_text.h). Nothing when the input cannot be converted.
  virtual std::optional<std::string> ToFileText(std::string_view utf8) = 0;
  virtual std::optional<std::string> FromFileText(std::string_view bytes) = 0;

  // A modal message box with the information icon and one OK button.
  virtual void InfoBox(const std::string& text, const std::string& title) = 0;
  // Pops up a menu of the given captions at the pointer; the chosen index, or -1.
  virtual int PopupMenu(const std::vector<std::string>& captions) = 0;
  // Sends the browser panel to an address (a file path or a web address).
  virtual void Navigate(const std::string& address) = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;
};

// Program directory + "\" + name, joined as they are.
inline std::string ProgramFile(Services& services, std::string_view name) {
  return services.ProgramDirectory() + "\\" + std::string(name);
}

}  // namespace muan
