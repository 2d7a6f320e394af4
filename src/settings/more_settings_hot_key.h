#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/hotkeys.h"

namespace muan {

// The modifier flags as the system's hot-key registration takes them.
inline constexpr std::uint32_t kHotKeyAlt = 0x1;
inline constexpr std::uint32_t kHotKeyControl = 0x2;
inline constexpr std::uint32_t kHotKeyShift = 0x4;
inline constexpr std::uint32_t kHotKeyWin = 0x8;

// Windows virtual-key numbers of the keys a combination may end in.
inline constexpr std::uint32_t kKeyPageUp = 0x21;
inline constexpr std::uint32_t kKeyPageDown = 0x22;
inline constexpr std::uint32_t kKeyEnd = 0x23;
inline constexpr std::uint32_t kKeyHome = 0x24;
inline constexpr std::uint32_t kKeyLeft = 0x25;
inline constexpr std::uint32_t kKeyUp = 0x26;
inline constexpr std::uint32_t kKeyRight = 0x27;
inline constexpr std::uint32_t kKeyDown = 0x28;
inline constexpr std::uint32_t kKeyInsert = 0x2D;
inline constexpr std::uint32_t kKeyDelete = 0x2E;
inline constexpr std::uint32_t kKeyDigit0 = 0x30;   // '0'..'9' follow in order
inline constexpr std::uint32_t kKeyLetterA = 0x41;  // 'A'..'Z' follow in order
inline constexpr std::uint32_t kKeyF1 = 0x70;       // F1..F24 follow in order

// The combination a text names: modifiers (Ctrl, Alt, Shift, Win) and one key (A-Z, 0-9, F1-F24,
// PageUp, PageDown, Home, End, Insert, Delete, Up, Down, Left, Right) joined with "+", in any
// case, blanks around the parts allowed. Nothing when the text names no such combination, names a
// modifier twice, or holds none of Ctrl, Alt and Win: a key with Shift alone is typing, not a
// global hot key.
std::optional<HotKey> ParseHotKey(std::string_view text);

// "Ctrl+Alt+Shift+Win+Key", the modifiers that are set, in that order, each name spelled as
// ParseHotKey's list has it; empty for a virtual-key number that list does not hold.
std::string FormatHotKey(const HotKey& key);

}  // namespace muan
