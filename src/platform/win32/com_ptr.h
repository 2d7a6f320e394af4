#pragma once

#include <string>
#include <utility>

#include "platform/win32/windows_api.h"
//
#include <ole2.h>

namespace muan::win32 {

// Holds one reference to a COM object and releases it when it goes.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { reset(); }
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  // Takes over a reference the caller owns.
  static ComPtr Adopt(T* pointer) {
    ComPtr held;
    held.pointer_ = pointer;
    return held;
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // Where a call puts a new reference (an out parameter); anything held before is released.
  T** put() {
    reset();
    return &pointer_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

  void reset() {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }

  // The same object's interface `iid`, or nothing when it has none.
  template <typename U>
  ComPtr<U> As(REFIID iid) const {
    void* other = nullptr;
    if (pointer_ == nullptr || FAILED(pointer_->QueryInterface(iid, &other))) return {};
    return ComPtr<U>::Adopt(static_cast<U*>(other));
  }

 private:
  T* pointer_ = nullptr;
};

// A BSTR, freed when it goes.
class UniqueBstr {
 public:
  explicit UniqueBstr(const std::wstring& text)
      : value_(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~UniqueBstr() { ::SysFreeString(value_); }
  UniqueBstr(const UniqueBstr&) = delete;
  UniqueBstr& operator=(const UniqueBstr&) = delete;

  BSTR get() const { return value_; }

 private:
  BSTR value_;
};

// OLE for this thread while it lives, as in-place activation needs; undone when it goes, on the
// same thread, after every object it served has been released.
class OleSession {
 public:
  OleSession() : result_(::OleInitialize(nullptr)) {}
  ~OleSession() {
    if (SUCCEEDED(result_)) ::OleUninitialize();
  }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;

  bool Ready() const { return SUCCEEDED(result_); }

 private:
  HRESULT result_;
};

}  // namespace muan::win32
