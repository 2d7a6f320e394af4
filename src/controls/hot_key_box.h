#pragma once

#include <functional>
#include <optional>

#include "controls/control.h"
#include "services/hotkeys.h"

namespace muan {

// The system's hot-key field: it shows a key combination and the user sets one by pressing it.
class HotKeyBox : public Control {
 public:
  HotKeyBox(std::string name, Control* container, Place place)
      : Control(std::move(name), ControlKind::HotKeyBox, container, place) {}

  // Nothing: no combination (the key is off).
  const std::optional<HotKey>& Key() const { return key_; }
  // From code: shown, no event.
  void SetKey(std::optional<HotKey> key);
  // The user pressed a combination into the field (or cleared it).
  void UserSet(std::optional<HotKey> key);
  std::function<void()> onChange;

 private:
  std::optional<HotKey> key_;
};

// The combination packed as the field holds it: the virtual key in the low byte, the modifiers
// (HOTKEYF_SHIFT 1, HOTKEYF_CONTROL 2, HOTKEYF_ALT 4) in the next; 0 for none. The field has no
// Win key, so Win is not packed, and its flag 8 (an extended key, not a modifier) is not read.
int PackedHotKey(const std::optional<HotKey>& key);
std::optional<HotKey> UnpackHotKey(int packed);

}  // namespace muan
