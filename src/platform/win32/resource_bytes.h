#pragma once

#include <cstdint>
#include <span>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// A resource of the program as bytes, empty when there is none; it stays mapped as long as the
// program runs.
std::span<const std::uint8_t> ResourceBytes(HINSTANCE instance, int number, LPCWSTR type);

}  // namespace muan::win32
