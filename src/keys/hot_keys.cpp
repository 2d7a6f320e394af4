/*
 * Keeps the chosen combinations and what the hot-key service answered for each in step: Use
 * replaces the set, RegisterAgain asks again, Release lets go.
 */
#include "keys/hot_keys.h"

namespace muan {

void HotKeys::Use(const std::map<HotKeyId, std::optional<HotKey>>& keys) {
  Release();
  chosen_ = keys;
  RegisterAgain();
}

void HotKeys::RegisterAgain() {
  for (const auto& [id, key] : chosen_) {
    if (!key) continue;
    // A refused key is stored as false, so HeldElsewhere can report it.
    held_[id] = service_.Register(id, *key);
  }
}

void HotKeys::Release() {
  for (const auto& [id, holds] : held_) {
    // Only keys the service granted are unregistered.
    if (holds) service_.Unregister(id);
  }
  held_.clear();
}

std::vector<HotKeyId> HotKeys::HeldElsewhere() const {
  std::vector<HotKeyId> elsewhere;
  for (const auto& [id, holds] : held_) {
    if (!holds) elsewhere.push_back(id);
  }
  return elsewhere;
}

}  // namespace muan
