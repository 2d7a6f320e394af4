#pragma once

#include <exception>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// A failure nothing expected: tells the user what failed and ends the program at once, as the
// run time does with an error it cannot recover from.
[[noreturn]] void EndOnFailure(const char* what);

// Runs a message handler; a failure inside it must not unwind through the system's frames.
template <typename Handler>
LRESULT Guarded(Handler&& handler) {
  try {
    return handler();
  } catch (const std::exception& failure) {
    EndOnFailure(failure.what());
  } catch (...) {
    EndOnFailure("unknown failure");
  }
}

}  // namespace muan::win32
