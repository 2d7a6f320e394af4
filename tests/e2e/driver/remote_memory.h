#pragma once

#include <windows.h>

#include <cstddef>

#include "handles.h"

namespace muan_driver {

// Memory inside another process, for messages that pass a pointer the system does not carry
// across processes (common controls' messages): the control writes there, we read it back.
class RemoteMemory {
 public:
  RemoteMemory(DWORD process, std::size_t size);
  ~RemoteMemory();
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
  void Read(void* into, std::size_t size) const;

 private:
  UniqueHandle process_;
  void* address_ = nullptr;
};

}  // namespace muan_driver
