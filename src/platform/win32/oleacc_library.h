#pragma once

#include "platform/win32/com_ptr.h"
#include "platform/win32/windows_api.h"
//
#include <oleacc.h>

namespace muan::win32 {

// The system's accessibility library, oleacc.dll, loaded only once a screen reader first asks
// the program something: a program nobody reads aloud never loads it. Each holder keeps it
// loaded while it lives, so that the objects it made for a reader stay callable as long as the
// reader holds them.
class OleaccLibrary {
 public:
  OleaccLibrary();
  ~OleaccLibrary();
  OleaccLibrary(const OleaccLibrary&) = delete;
  OleaccLibrary& operator=(const OleaccLibrary&) = delete;

  bool Loaded() const { return createStandard_ != nullptr && lresultFrom_ != nullptr; }
  // The system's own accessible object for the window's client area; nothing when it cannot be
  // made.
  ComPtr<IAccessible> StandardClient(HWND window) const;
  // The answer to WM_GETOBJECT that hands `object` to the asker; 0 (the system's answer) when it
  // cannot be handed.
  LRESULT Handing(IAccessible* object, WPARAM wParam) const;

 private:
  HMODULE module_;
  decltype(&::CreateStdAccessibleObject) createStandard_ = nullptr;
  decltype(&::LresultFromObject) lresultFrom_ = nullptr;
};

// COM for this thread while it lives, as handing an object to a screen reader needs; undone when
// it goes. A thread that has COM in another form already keeps it.
class ComApartment {
 public:
  ComApartment() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};

}  // namespace muan::win32
