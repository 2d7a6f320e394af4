#pragma once

#include "platform/win32/windows_api.h"
#include "services/registry.h"

namespace muan::win32 {

// The Run key of the user and the gamma range of the machine.
class Win32Registry final : public RegistryService {
 public:
  void SetWindow(HWND window) { window_ = window; }

  std::optional<std::string> SignInCommand() override;
  bool SetSignInCommand(const std::string& commandLine) override;
  bool RemoveSignInCommand() override;
  std::optional<std::uint32_t> GammaRange() override;
  bool ChangeGammaRange(std::optional<std::uint32_t> range) override;

 private:
  HWND window_ = nullptr;
};

// The parameters of reg.exe that set GdiICMGammaRange to `range` or delete it, in the 64-bit
// view of the registry, which the system reads, whatever the program's own bitness.
std::wstring GammaRangeCommand(std::optional<std::uint32_t> range);

}  // namespace muan::win32
