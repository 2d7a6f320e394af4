#include "platform/win32/hot_key_peer.h"

namespace muan::win32 {

HotKeyPeer::HotKeyPeer(HotKeyBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(box, backdrop), box_(box) {
  CreateWindowFor(parent, scale, HOTKEY_CLASSW, L"", WS_TABSTOP | WS_BORDER);
  // A key without Ctrl, Alt or Win is typing, not a global key: the field adds Ctrl+Alt to it.
  ::SendMessageW(window_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
                 MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  ShowValue(PackedHotKey(box.Key()));
}

void HotKeyPeer::ShowValue(int packed) {
  ::SendMessageW(window_, HKM_SETHOTKEY, static_cast<WPARAM>(packed), 0);
}

// The field tells of a change by EN_CHANGE, as an edit box does.
void HotKeyPeer::OnCommand(UINT code) {
  if (code != EN_CHANGE) return;
  const auto packed = static_cast<int>(::SendMessageW(window_, HKM_GETHOTKEY, 0, 0));
  box_.UserSet(UnpackHotKey(packed & 0xFFFF));
}

}  // namespace muan::win32
