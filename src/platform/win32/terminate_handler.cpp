// libstdc++'s default terminate handler names the escaping exception's type, which pulls its
// demangler and formatting into the program (about 70 KB of a static build). The program says
// what failed through its own fatal-error report instead. Linked into the executable itself, so
// that it takes the place of the library's handler, and built with exceptions, so that it can
// read the failure that found no handler (the run time holds it as caught while it terminates).
#include <cxxabi.h>

#include <exception>

#include "platform/win32/fatal_error.h"

#if defined(__GLIBCXX__)

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  if (abi::__cxa_current_exception_type() != nullptr) {
    try {
      throw;
    } catch (const std::exception& failure) {
      muan::win32::EndOnFailure(failure.what());
    } catch (...) {
    }
  }
  muan::win32::EndOnFailure("unexpected failure");
}

}  // namespace __gnu_cxx

#endif
