// libstdc++'s default terminate handler names the escaping exception's type, which pulls its
// demangler and formatting into the program (about 70 KB of a static build). The program says
// what failed through its own fatal-error report instead. Linked into the executable itself, so
// that it takes the place of the library's handler. Nothing in the program throws (see
// library_failures.cpp): what still ends here is a pure virtual call and the like.
#include "platform/win32/fatal_error.h"

#if defined(__GLIBCXX__)

namespace __gnu_cxx {

void __verbose_terminate_handler() { muan::win32::EndOnFailure("unexpected failure"); }

}  // namespace __gnu_cxx

#endif
