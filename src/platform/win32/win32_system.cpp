#include "platform/win32/win32_system.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// WM_APPCOMMAND's wParam as the assistant has always sent it, and lParam with the command in the
// high word: APPCOMMAND_VOLUME_UP (10) or APPCOMMAND_VOLUME_DOWN (9).
constexpr WPARAM kVolumeCommandWParam = 0x30292;
constexpr LPARAM kVolumeUpCommand = 0xA0000;
constexpr LPARAM kVolumeDownCommand = 0x90000;

}  // namespace

// Setting a colour tells every window of the session: not when the colour is already so.
void Win32System::SetWindowColour(std::uint32_t colour) {
  if (::GetSysColor(COLOR_WINDOW) == colour) return;
  const INT elements[] = {COLOR_WINDOW};
  const COLORREF colours[] = {colour};
  ::SetSysColors(1, elements, colours);
}

// The window's default processing hands the command to the system: one volume step.
void Win32System::StepVolume(VolumeStep step) {
  ::SendMessageA(window_, WM_APPCOMMAND, kVolumeCommandWParam,
                 step == VolumeStep::Up ? kVolumeUpCommand : kVolumeDownCommand);
}

void Win32System::Beep(int frequency, int milliseconds) {
  ::Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(milliseconds));
}

void Win32System::RunHidden(const std::string& commandLine) {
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

}  // namespace muan::win32
