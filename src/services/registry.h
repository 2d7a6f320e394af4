#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace muan {

// The few values of the system's registry the program reads and writes.
class RegistryService {
 public:
  virtual ~RegistryService() = default;

  // The command line the per-user Run key starts at sign-in under the program's name ("muan");
  // nothing when there is none.
  virtual std::optional<std::string> SignInCommand() = 0;
  // Writes or deletes that value; false when the registry refused.
  virtual bool SetSignInCommand(const std::string& commandLine) = 0;
  virtual bool RemoveSignInCommand() = 0;

  // GdiICMGammaRange under HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM: how far a
  // gamma ramp may stray from the identity; nothing when it is not set.
  virtual std::optional<std::uint32_t> GammaRange() = 0;
  // Sets it to `range`, or deletes it (nothing), through the system's elevation prompt: it is
  // every user's and needs an administrator. Returns when the change has run; false when it
  // could not run or the user declined the prompt.
  virtual bool ChangeGammaRange(std::optional<std::uint32_t> range) = 0;
};

}  // namespace muan
