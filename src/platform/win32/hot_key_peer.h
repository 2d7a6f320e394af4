#pragma once

#include "controls/hot_key_box.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// The system's hot-key field: the user presses a combination into it.
class HotKeyPeer final : public ChildPeer {
 public:
  HotKeyPeer(HotKeyBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale);
  void ShowValue(int packed) override;
  void OnCommand(UINT code) override;

 private:
  HotKeyBox& box_;
};

}  // namespace muan::win32
