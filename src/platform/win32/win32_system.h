#pragma once

#include "platform/win32/windows_api.h"
#include "services/system.h"

namespace muan::win32 {

// The window colour of every program, the master volume through the main window's application
// commands, the PC speaker, and other programs started hidden.
class Win32System final : public SystemService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  void SetWindowColour(std::uint32_t colour) override;
  void StepVolume(VolumeStep step) override;
  void Beep(int frequency, int milliseconds) override;
  void RunHidden(const std::string& commandLine) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace muan::win32
