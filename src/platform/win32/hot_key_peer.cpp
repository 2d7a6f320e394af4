#include "platform/win32/hot_key_peer.h"

namespace muan::win32 {

namespace {

// The field's HOTKEYF_EXT is no modifier: it marks a key of the extended set, which shares its
// virtual key with a key of the number pad (Page Down, not Num 3). The keys a global key may end
// in that are such keys: Page Up and Down, End, Home, the arrows, Insert and Delete.
bool IsExtendedKey(int virtualKey) {
  return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT ||
         virtualKey == VK_DELETE;
}

constexpr int kExtendedFlag = HOTKEYF_EXT << 8;

// The field's value for a combination packed as the control holds it; the field has no Win key.
WPARAM FieldValue(int packed) {
  int value = packed & ~kExtendedFlag;
  if (IsExtendedKey(value & 0xFF)) value |= kExtendedFlag;
  return static_cast<WPARAM>(value);
}

}  // namespace

HotKeyPeer::HotKeyPeer(HotKeyBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(box, backdrop), box_(box) {
  // The field gives itself the sunken edge of a text box: a border besides would take two pixels
  // more from its line.
  CreateWindowFor(parent, scale, HOTKEY_CLASSW, L"", WS_TABSTOP);
  // A key without Ctrl, Alt or Win is typing, not a global key: the field adds Ctrl+Alt to it.
  ::SendMessageW(window_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
                 MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  ShowValue(PackedHotKey(box.Key()));
}

void HotKeyPeer::ShowValue(int packed) {
  ::SendMessageW(window_, HKM_SETHOTKEY, FieldValue(packed), 0);
}

// The field tells of a change by EN_CHANGE, as an edit box does.
void HotKeyPeer::OnCommand(UINT code) {
  if (code != EN_CHANGE) return;
  const auto packed = static_cast<int>(::SendMessageW(window_, HKM_GETHOTKEY, 0, 0));
  box_.UserSet(UnpackHotKey(packed & 0xFFFF & ~kExtendedFlag));
}

}  // namespace muan::win32
