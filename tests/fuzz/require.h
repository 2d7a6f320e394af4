#pragma once

#include <cstdio>
#include <cstdlib>

namespace muan::fuzz {

// Ends the run when a property does not hold; libFuzzer then keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\n", property);
  std::abort();
}

}  // namespace muan::fuzz
