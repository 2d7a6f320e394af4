/*
 * Finds the resource by number and type, then loads and locks it, and returns a span over its
 * SizeofResource bytes; any failed step gives an empty span.
 */
#include "platform/win32/resource_bytes.h"

namespace muan::win32 {

std::span<const std::uint8_t> ResourceBytes(HINSTANCE instance, int number, LPCWSTR type) {
  const HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(number), type);
  if (found == nullptr) return {};
  const HGLOBAL loaded = ::LoadResource(instance, found);
  const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  if (bytes == nullptr) return {};
  return {static_cast<const std::uint8_t*>(bytes), ::SizeofResource(instance, found)};
}

}  // namespace muan::win32
