/*
 * Opens the target process with rights to allocate, read and write its memory, then commits a
 * read-write block there. The block is freed when the object is destroyed. Read copies from the
 * block's start and throws unless every requested byte arrives.
 */
#include "remote_memory.h"

#include "driver_error.h"

namespace muan_driver {

RemoteMemory::RemoteMemory(DWORD process, std::size_t size)
    : process_(
          OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process)) {
  if (!process_) throw DriverError(kExitFailed, "cannot open the program's process");
  address_ =
      VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (address_ == nullptr) {
    throw DriverError(kExitFailed, "cannot allocate memory in the program's process");
  }
}

RemoteMemory::~RemoteMemory() { VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE); }

void RemoteMemory::Read(void* into, std::size_t size) const {
  SIZE_T read = 0;
  // A partial copy throws just like a failed call, so callers need not compare byte counts.
  if (!ReadProcessMemory(process_.get(), address_, into, size, &read) || read != size) {
    throw DriverError(kExitFailed, "cannot read the program's memory");
  }
}

}  // namespace muan_driver
