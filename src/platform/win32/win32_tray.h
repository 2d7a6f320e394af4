#pragma once

#include "platform/win32/handles.h"
#include "services/tray.h"

namespace muan::win32 {

// The notification area through Shell_NotifyIconA, for the main window and with the program's
// icon; the pop-up menu at the pointer.
class Win32Tray : public TrayService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  bool Notify(TrayRequest request, const TrayIconRecord& record) override;
  std::optional<std::size_t> PopupMenu(const std::vector<MenuEntry>& entries) override;

 protected:
  // Shell_NotifyIconA itself (the tests put a shell of their own in its place).
  virtual bool NotifyShell(DWORD message, NOTIFYICONDATAA& record);

 private:
  HWND window_ = nullptr;
  UniqueIcon icon_;
};

}  // namespace muan::win32
