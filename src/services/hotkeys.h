#pragma once

#include <cstdint>

namespace muan {

// A key combination held for the whole session: modifier flags as RegisterHotKey takes them
// (Alt 1, Ctrl 2, Shift 4, Win 8) and a Windows virtual-key number.
struct HotKey {
  std::uint32_t modifiers = 0;
  std::uint32_t virtualKey = 0;

  friend bool operator==(const HotKey&, const HotKey&) = default;
};

// The program's global keys, each known by its action.
enum class HotKeyId : int { Darker = 1, Lighter = 2, RestoreLight = 3, ToggleWarm = 4 };

// Global keys: pressed anywhere, they reach the program (Assistant::OnHotKey).
class HotKeyService {
 public:
  virtual ~HotKeyService() = default;

  // False when the combination cannot be had, most often because another program holds it.
  virtual bool Register(HotKeyId id, const HotKey& key) = 0;
  virtual void Unregister(HotKeyId id) = 0;
};

}  // namespace muan
