#include "platform/win32/win32_tray.h"

#include "platform/win32/program_icon.h"
#include "platform/win32/tray_record.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

// The notification area shows small icons at the system's dpi (the taskbar's), whatever the
// window's monitor: the program's icon loaded at that size, not the window's own scaled down.
bool Win32Tray::Notify(TrayRequest request, const TrayIconRecord& record) {
  if (!icon_) icon_ = LoadProgramIcon(::GetModuleHandleW(nullptr), ::GetSystemMetrics(SM_CXSMICON));
  NOTIFYICONDATAA data = MakeNotifyIconData(record, window_, icon_.get());
  return NotifyShell(static_cast<DWORD>(request), data);
}

bool Win32Tray::NotifyShell(DWORD message, NOTIFYICONDATAA& record) {
  return ::Shell_NotifyIconA(message, &record) != FALSE;
}

std::optional<std::size_t> Win32Tray::PopupMenu(const std::vector<MenuEntry>& entries) {
  const UniqueMenu menu(::CreatePopupMenu());
  if (!menu) return std::nullopt;
  UINT_PTR command = 1;
  for (const MenuEntry& entry : entries) {
    const UINT flags = MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED);
    ::AppendMenuW(menu.get(), flags, command++, Widen(entry.caption).c_str());
  }
  POINT pointer{};
  ::GetCursorPos(&pointer);
  // Without the foreground the menu would not close when the user clicks elsewhere.
  ::SetForegroundWindow(window_);
  const BOOL chosen =
      ::TrackPopupMenu(menu.get(), TPM_RETURNCMD, pointer.x, pointer.y, 0, window_, nullptr);
  // Lets the menu's owner switch tasks properly after a notification-area menu.
  ::PostMessageW(window_, WM_NULL, 0, 0);
  if (chosen <= 0) return std::nullopt;
  return static_cast<std::size_t>(chosen) - 1;
}

}  // namespace muan::win32
