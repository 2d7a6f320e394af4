// The standard library's own failure points: an allocation that fails, a string or vector grown
// past its largest size, an index out of range in at() or substr, an empty std::function called.
// libstdc++ throws from them, and throwing takes its exception classes (with a second,
// reference-counted string type) and the whole unwinding machinery with their tables: about
// 125 KB of a static build. The program catches none of them anyway: each ends in the fatal-error
// report. Linked into the executable itself, these take the place of the library's (operator new
// is replaceable by design) and report at once, with the library's own text, so that nothing in
// the program throws.
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "platform/win32/fatal_error.h"

#if defined(__GLIBCXX__)

namespace {

// The library's texts carry %zu, %s and %% (its own formatter knows no more); anything else is
// copied as it stands. Cut at the buffer's end.
void Format(char* out, std::size_t room, const char* format, va_list arguments) {
  char* const end = out + room - 1;
  const auto put = [&](char c) {
    if (out < end) *out++ = c;
  };
  for (const char* at = format; *at != '\0'; ++at) {
    if (at[0] == '%' && at[1] == 'z' && at[2] == 'u') {
      char digits[24];
      int count = 0;
      std::size_t value = va_arg(arguments, std::size_t);
      do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
      } while (value != 0);
      while (count > 0) put(digits[--count]);
      at += 2;
    } else if (at[0] == '%' && at[1] == 's') {
      for (const char* text = va_arg(arguments, const char*); *text != '\0'; ++text) put(*text);
      ++at;
    } else if (at[0] == '%' && at[1] == '%') {
      put('%');
      ++at;
    } else {
      put(*at);
    }
  }
  *out = '\0';
}

// As the library's operator new: the new-handler, when there is one, may make room and try again.
void* Allocate(std::size_t size) noexcept {
  for (;;) {
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) return nullptr;
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* memory = Allocate(size);
  if (memory == nullptr) muan::win32::EndOnFailure("std::bad_alloc");
  return memory;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

namespace std {

using muan::win32::EndOnFailure;

void __throw_bad_exception() { EndOnFailure("std::bad_exception"); }
void __throw_bad_alloc() { EndOnFailure("std::bad_alloc"); }
void __throw_bad_array_new_length() { EndOnFailure("std::bad_array_new_length"); }
void __throw_bad_cast() { EndOnFailure("std::bad_cast"); }
void __throw_bad_typeid() { EndOnFailure("std::bad_typeid"); }
void __throw_logic_error(const char* what) { EndOnFailure(what); }
void __throw_domain_error(const char* what) { EndOnFailure(what); }
void __throw_invalid_argument(const char* what) { EndOnFailure(what); }
void __throw_length_error(const char* what) { EndOnFailure(what); }
void __throw_out_of_range(const char* what) { EndOnFailure(what); }
void __throw_runtime_error(const char* what) { EndOnFailure(what); }
void __throw_range_error(const char* what) { EndOnFailure(what); }
void __throw_overflow_error(const char* what) { EndOnFailure(what); }
void __throw_underflow_error(const char* what) { EndOnFailure(what); }
void __throw_bad_function_call() { EndOnFailure("bad_function_call"); }

void __throw_out_of_range_fmt(const char* format, ...) {
  char what[512];
  va_list arguments;
  va_start(arguments, format);
  Format(what, sizeof what, format, arguments);
  va_end(arguments);
  EndOnFailure(what);
}

}  // namespace std

#endif
