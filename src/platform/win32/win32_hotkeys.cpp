#include "platform/win32/win32_hotkeys.h"

namespace muan::win32 {

namespace {

// A key held down sends one press, not a stream (Windows 7 and later).
constexpr UINT kNoRepeat = 0x4000;

}  // namespace

// A combination the program already holds for this id is given up first, so that the same key
// can be registered again (after resume) and a changed one replaces it.
bool Win32HotKeys::Register(HotKeyId id, const HotKey& key) {
  ::UnregisterHotKey(window_, static_cast<int>(id));
  return ::RegisterHotKey(window_, static_cast<int>(id), key.modifiers | kNoRepeat,
                          key.virtualKey) != FALSE;
}

void Win32HotKeys::Unregister(HotKeyId id) { ::UnregisterHotKey(window_, static_cast<int>(id)); }

}  // namespace muan::win32
