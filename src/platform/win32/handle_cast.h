#pragma once

#include "platform/services.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The portable code carries handles as plain numbers.
template <typename T>
T FromHandle(Handle handle) {
  return reinterpret_cast<T>(handle);
}

template <typename T>
Handle ToHandle(T* pointer) {
  return reinterpret_cast<Handle>(pointer);
}

}  // namespace muan::win32
