#include "controls/hot_key_box.h"

namespace muan {

namespace {

// RegisterHotKey's modifier flags and the field's, which count them in another order.
constexpr std::uint32_t kModAlt = 1;
constexpr std::uint32_t kModControl = 2;
constexpr std::uint32_t kModShift = 4;
constexpr int kFieldShift = 1;
constexpr int kFieldControl = 2;
constexpr int kFieldAlt = 4;
// The field has no Win key: its fourth flag marks a key of the extended set (Page Down rather
// than the number pad's 3), which is the Windows side's to set and read.

}  // namespace

void HotKeyBox::SetKey(std::optional<HotKey> key) {
  key_ = key;
  if (peer_ != nullptr) peer_->ShowValue(PackedHotKey(key_));
}

void HotKeyBox::UserSet(std::optional<HotKey> key) {
  const bool changed = key != key_;
  key_ = key;
  if (changed && onChange) onChange();
}

int PackedHotKey(const std::optional<HotKey>& key) {
  if (!key || key->virtualKey == 0) return 0;
  int field = 0;
  if ((key->modifiers & kModShift) != 0) field |= kFieldShift;
  if ((key->modifiers & kModControl) != 0) field |= kFieldControl;
  if ((key->modifiers & kModAlt) != 0) field |= kFieldAlt;
  return static_cast<int>(key->virtualKey & 0xFF) | (field << 8);
}

std::optional<HotKey> UnpackHotKey(int packed) {
  const std::uint32_t virtualKey = static_cast<std::uint32_t>(packed) & 0xFF;
  if (virtualKey == 0) return std::nullopt;
  const int field = (packed >> 8) & 0xFF;
  std::uint32_t modifiers = 0;
  if ((field & kFieldShift) != 0) modifiers |= kModShift;
  if ((field & kFieldControl) != 0) modifiers |= kModControl;
  if ((field & kFieldAlt) != 0) modifiers |= kModAlt;
  return HotKey{modifiers, virtualKey};
}

}  // namespace muan
