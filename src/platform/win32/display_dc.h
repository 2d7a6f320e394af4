#pragma once

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "services/displays.h"

namespace muan::win32 {

// A device context that reaches one display for as long as it lives.
class DisplayDC {
 public:
  explicit DisplayDC(const Display& display) {
    if (display.primary) {
      window_ = ::GetDesktopWindow();
      dc_ = ::GetDC(window_);
    } else {
      made_.reset(::CreateDCW(L"DISPLAY", Widen(display.device).c_str(), nullptr, nullptr));
      dc_ = made_.get();
    }
  }
  ~DisplayDC() {
    if (window_ != nullptr && dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  DisplayDC(const DisplayDC&) = delete;
  DisplayDC& operator=(const DisplayDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_ = nullptr;
  UniqueDC made_;
  HDC dc_ = nullptr;
};

}  // namespace muan::win32
