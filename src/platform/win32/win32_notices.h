#pragma once

#include "platform/win32/handles.h"
#include "services/notices.h"

namespace muan::win32 {

// Message boxes owned by the program's window the user is in, and the short notice near the
// notification area: a tooltip that follows no pointer, shown above the taskbar's corner.
class Win32Notices final : public NoticeService {
 public:
  void SetWindow(HWND window) { window_ = window; }
  void InfoBox(const Notice& notice) override;
  bool Ask(const Notice& question) override;
  void Flash(const std::string& text) override;
  void HideFlash() override;

 private:
  HWND Owner() const;

  HWND window_ = nullptr;
  UniqueWindow flash_;
  std::wstring flashText_;
};

}  // namespace muan::win32
