#pragma once

#include <stdexcept>
#include <string>

namespace muan_driver {

// The driver's exit codes, so that a scenario can tell a refusal from a timeout.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,    // timeout, unexpected state, failed system call
  kExitUsage = 2,     // unknown command, bad arguments, unknown control name
  kExitRefused = 3,   // a user could not do this: the control is disabled or not visible
  kExitNoWindow = 4,  // the program's window does not exist
};

// Ends the command with a message on stderr and the given exit code.
class DriverError : public std::runtime_error {
 public:
  DriverError(ExitCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  ExitCode Code() const { return code_; }

 private:
  ExitCode code_;
};

}  // namespace muan_driver
