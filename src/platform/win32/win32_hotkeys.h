#pragma once

#include "platform/win32/windows_api.h"
#include "services/hotkeys.h"

namespace muan::win32 {

// RegisterHotKey for the main window: each key's WM_HOTKEY carries its HotKeyId.
class Win32HotKeys final : public HotKeyService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  bool Register(HotKeyId id, const HotKey& key) override;
  void Unregister(HotKeyId id) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace muan::win32
