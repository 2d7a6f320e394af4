#pragma once

#include <exception>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// A failure nothing expected: tells the user what failed and ends the program at once, as the
// run time does with an error it cannot recover from.
[[noreturn]] void EndOnFailure(const char* what);

// Runs a message handler; a failure inside it must not unwind through the system's frames. In
// muan.exe nothing throws (the standard library's failure points report at once, see
// library_failures.cpp); where exceptions are on (the 64-bit Windows layer, the tests), whatever
// does throw is caught here and reported.
template <typename Handler>
LRESULT Guarded(Handler&& handler) {
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
  try {
    return handler();
  } catch (const std::exception& failure) {
    EndOnFailure(failure.what());
  } catch (...) {
    EndOnFailure("unknown failure");
  }
#else
  return handler();
#endif
}

}  // namespace muan::win32
