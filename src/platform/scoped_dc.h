#pragma once

#include "platform/services.h"

namespace muan {

// A device context of a window, given back when the scope ends.
class ScopedDC {
 public:
  ScopedDC(Services& services, Handle window)
      : services_(services), window_(window), dc_(services.GetDC(window)) {}
  ~ScopedDC() { services_.ReleaseDC(window_, dc_); }
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;

  Handle get() const { return dc_; }

 private:
  Services& services_;
  Handle window_;
  Handle dc_;
};

}  // namespace muan
