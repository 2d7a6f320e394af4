// libstdc++'s default terminate handler names the escaping exception's type, which pulls its
// demangler and formatting into the program (about 70 KB of a static build). The program says
// what failed through its own fatal-error report instead. Linked into the executable itself, so
// that it takes the place of the library's handler.
#include "platform/win32/fatal_error.h"

#if defined(__GLIBCXX__)

namespace __gnu_cxx {

void __verbose_terminate_handler() { muan::win32::EndOnFailure("unexpected failure"); }

}  // namespace __gnu_cxx

#endif
