#pragma once

#include <utility>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// Owns one handle and gives it back to the system with Release when it goes.
template <typename T, void (*Release)(T)>
class Unique {
 public:
  Unique() = default;
  explicit Unique(T value) : value_(value) {}
  ~Unique() { reset(); }
  Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) reset(std::exchange(other.value_, T{}));
    return *this;
  }
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;

  T get() const { return value_; }
  explicit operator bool() const { return value_ != T{}; }
  void reset(T value = T{}) {
    if (value_ != T{}) Release(value_);
    value_ = value;
  }
  // Forgets the handle without giving it back (it was handed on or is already gone).
  T release() { return std::exchange(value_, T{}); }

 private:
  T value_{};
};

namespace release {
inline void Kernel(HANDLE handle) { ::CloseHandle(handle); }
template <typename T>
void Gdi(T object) {
  ::DeleteObject(object);
}
inline void Dc(HDC dc) { ::DeleteDC(dc); }
inline void Menu(HMENU menu) { ::DestroyMenu(menu); }
inline void Icon(HICON icon) { ::DestroyIcon(icon); }
inline void Window(HWND window) { ::DestroyWindow(window); }
}  // namespace release

// Kernel handles; CreateFile's INVALID_HANDLE_VALUE is kept as empty (see FromCreateFile).
using UniqueHandle = Unique<HANDLE, &release::Kernel>;
using UniqueFont = Unique<HFONT, &release::Gdi<HFONT>>;
using UniqueBrush = Unique<HBRUSH, &release::Gdi<HBRUSH>>;
using UniqueBitmap = Unique<HBITMAP, &release::Gdi<HBITMAP>>;
// A device context that CreateCompatibleDC or CreateDC made.
using UniqueDC = Unique<HDC, &release::Dc>;
using UniqueMenu = Unique<HMENU, &release::Menu>;
using UniqueIcon = Unique<HICON, &release::Icon>;
using UniqueWindow = Unique<HWND, &release::Window>;

inline UniqueHandle FromCreateFile(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// A device context of a window, given back when the scope ends.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
  ~WindowDC() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A window class, registered while its owner lives.
class RegisteredWindowClass {
 public:
  explicit RegisteredWindowClass(const WNDCLASSEXW& windowClass)
      : instance_(windowClass.hInstance), name_(windowClass.lpszClassName) {
    ::RegisterClassExW(&windowClass);
  }
  ~RegisteredWindowClass() { ::UnregisterClassW(name_, instance_); }
  RegisteredWindowClass(const RegisteredWindowClass&) = delete;
  RegisteredWindowClass& operator=(const RegisteredWindowClass&) = delete;

 private:
  HINSTANCE instance_;
  const wchar_t* name_;
};

// Selects an object into a device context for one scope.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
  ~Selected() { ::SelectObject(dc_, old_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace muan::win32
