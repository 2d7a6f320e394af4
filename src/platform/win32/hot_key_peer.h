#pragma once

#include "controls/hot_key_box.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// The system's hot-key field: the user presses a combination into it. Page Down and the other keys
// of the extended set show by their own names, not as the number pad's; the field has no Win
// key, so a combination with Win shows without it.
class HotKeyPeer final : public ChildPeer {
 public:
  HotKeyPeer(HotKeyBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale);
  void ShowValue(int packed) override;
  void OnCommand(UINT code) override;

 private:
  HotKeyBox& box_;
};

}  // namespace muan::win32
