#pragma once

#include <exception>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// A failure nothing expected: does the last wish, tells the user what failed and ends the program
// at once, as the run time does with an error it cannot recover from.
[[noreturn]] void EndOnFailure(const char* what);

// What must still happen when the program ends on a failure: every display gets its baseline
// back, so that no screen stays dark or tinted. Set once, by wWinMain, for the application object
// it made; done at most once, also when the wish itself fails.
void SetLastWish(void (*wish)(void* context), void* context);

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
