#pragma once

#include <string>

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

// A device context made for one display, deleted when the scope ends.
class ScopedDisplayDC {
 public:
  ScopedDisplayDC(Services& services, const std::string& device)
      : services_(services), dc_(services.CreateDisplayDC(device)) {}
  ~ScopedDisplayDC() {
    if (dc_ != 0) services_.DeleteDC(dc_);
  }
  ScopedDisplayDC(const ScopedDisplayDC&) = delete;
  ScopedDisplayDC& operator=(const ScopedDisplayDC&) = delete;

  Handle get() const { return dc_; }

 private:
  Services& services_;
  Handle dc_;
};

}  // namespace muan
