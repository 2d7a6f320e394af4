#include "platform/win32/win32_services.h"

#include <utility>

#include "platform/win32/handle_cast.h"
#include "platform/win32/handles.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/tray_record.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

static_assert(sizeof(GammaRamp::words) == 3 * 256 * sizeof(WORD),
              "the ramp is the WORD[3][256] buffer of the gamma calls");

Handle Win32Services::GetDesktopWindow() { return ToHandle(::GetDesktopWindow()); }

Handle Win32Services::GetDC(Handle window) { return ToHandle(::GetDC(FromHandle<HWND>(window))); }

void Win32Services::ReleaseDC(Handle window, Handle dc) {
  ::ReleaseDC(FromHandle<HWND>(window), FromHandle<HDC>(dc));
}

bool Win32Services::GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) {
  return ::GetDeviceGammaRamp(FromHandle<HDC>(dc), ramp.words.data()) != FALSE;
}

bool Win32Services::SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) {
  // The call only reads the buffer; its prototype is older than const.
  GammaRamp copy = ramp;
  return ::SetDeviceGammaRamp(FromHandle<HDC>(dc), copy.words.data()) != FALSE;
}

void Win32Services::SendMessage(Handle window, std::uint32_t message, std::uint32_t wParam,
                                std::uint32_t lParam) {
  ::SendMessageA(FromHandle<HWND>(window), message, wParam, static_cast<LPARAM>(lParam));
}

// Setting a colour tells every window of the session: not when the colour is already so.
void Win32Services::SetSysColor(int index, std::uint32_t colour) {
  if (::GetSysColor(index) == colour) return;
  const INT elements[] = {index};
  const COLORREF colours[] = {colour};
  ::SetSysColors(1, elements, colours);
}

// Without the activation, which the window gets when it is shown: activating a window that is
// still hidden only costs time.
void Win32Services::MakeTopmost(Handle window) {
  ::SetWindowPos(FromHandle<HWND>(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Win32Services::ShellNotifyIcon(std::uint32_t message, const TrayData& data) {
  if (holdingTrayAdd_ && message == kNimAdd) {
    heldTrayAdd_ = data;
    return true;
  }
  if (holdingTrayAdd_ && message == kNimDelete && heldTrayAdd_) {
    // Never added: there is nothing to take out.
    heldTrayAdd_.reset();
    return true;
  }
  return NotifyShell(message, data);
}

bool Win32Services::NotifyShell(std::uint32_t message, const TrayData& data) {
  NOTIFYICONDATAA record = MakeNotifyIconData(data);
  return ::Shell_NotifyIconA(message, &record) != FALSE;
}

std::optional<bool> Win32Services::ReleaseTrayAdd() {
  holdingTrayAdd_ = false;
  if (!heldTrayAdd_) return std::nullopt;
  const TrayData data = *std::exchange(heldTrayAdd_, std::nullopt);
  return NotifyShell(kNimAdd, data);
}

// The notification area shows small icons at the system's dpi (the taskbar's), whatever the
// window's monitor: the program's icon loaded at that size, not the window's own scaled down.
Handle Win32Services::WindowIcon(Handle /*window*/) {
  if (!trayIcon_) {
    trayIcon_ = LoadProgramIcon(::GetModuleHandleW(nullptr), ::GetSystemMetrics(SM_CXSMICON));
  }
  return ToHandle(trayIcon_.get());
}

std::int64_t Win32Services::TickCount64() { return static_cast<std::int64_t>(::GetTickCount64()); }

LocalTime Win32Services::Now() {
  SYSTEMTIME time{};
  ::GetLocalTime(&time);
  return LocalTime{time.wHour, time.wMinute};
}

void Win32Services::Beep(int frequency, int milliseconds) {
  ::Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(milliseconds));
}

void Win32Services::RunHidden(const std::string& commandLine) {
  std::wstring command = Widen(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
    // Nothing waits for it: both handles go at once.
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
  }
}

void Win32Services::InfoBox(const std::string& text, const std::string& title) {
  ::MessageBoxW(mainWindow_, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

int Win32Services::PopupMenu(const std::vector<std::string>& captions) {
  const UniqueMenu menu(::CreatePopupMenu());
  if (!menu) return -1;
  UINT_PTR command = 1;
  for (const std::string& caption : captions) {
    ::AppendMenuW(menu.get(), MF_STRING, command++, Widen(caption).c_str());
  }
  POINT pointer{};
  ::GetCursorPos(&pointer);
  // Without the foreground the menu would not close when the user clicks elsewhere.
  ::SetForegroundWindow(mainWindow_);
  const BOOL chosen =
      ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, pointer.x, pointer.y, 0, mainWindow_, nullptr);
  // Lets the menu's owner switch tasks properly after a notification-area menu.
  ::PostMessageW(mainWindow_, WM_NULL, 0, 0);
  return chosen > 0 ? static_cast<int>(chosen) - 1 : -1;
}

// Returns at once: the page loads while the program goes on.
void Win32Services::Navigate(const std::string& address) {
  if (browserPanel_ != nullptr) browserPanel_->Navigate(address);
}

void Win32Services::EndProgram() {
  // Destroying the window posts the quit message; the message loop ends with it.
  if (mainWindow_ != nullptr) ::DestroyWindow(mainWindow_);
}

}  // namespace muan::win32
