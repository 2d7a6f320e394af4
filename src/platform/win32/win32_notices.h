#pragma once

#include "platform/win32/windows_api.h"
#include "services/notices.h"

namespace muan::win32 {

// Message boxes owned by the main window.
class Win32Notices final : public NoticeService {
 public:
  void SetWindow(HWND window) { window_ = window; }
  void InfoBox(const Notice& notice) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace muan::win32
