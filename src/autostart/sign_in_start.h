#pragma once

#include <optional>
#include <string>

#include "services/files.h"
#include "services/registry.h"

namespace muan {

// Starting with Windows: the per-user Run value that starts this copy at sign-in, in the tray.
class SignInStart {
 public:
  SignInStart(RegistryService& registry, FileService& files) : registry_(registry), files_(files) {}

  // The command line the Run value holds for this copy: its quoted path and --tray.
  std::string CommandForThisCopy();
  // Whether the Run value starts this copy (another copy's path is not this one's).
  bool Enabled();
  // Writes the value for this copy, or deletes it; false when the registry refused.
  bool Set(bool enabled);
  // At start-up: a value that names a muan.exe that is no longer there, while this copy runs
  // from elsewhere, is made to name this copy (a portable folder was moved). Nothing is written
  // otherwise. True when the value was pointed here.
  bool RepairAfterAMove();

 private:
  RegistryService& registry_;
  FileService& files_;
};

// The program a command line starts: its first quoted part, or all up to the first blank.
std::string ProgramOfCommand(const std::string& commandLine);

// Whether two Windows paths name the same file: the same letters, whatever their case.
bool SamePath(const std::string& a, const std::string& b);

}  // namespace muan
