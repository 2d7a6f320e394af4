#pragma once

namespace muan {

// Bitmap resource numbers of the window's pictures, drawn for 96 dpi. 101 to 108 are the tabs and
// the back button (normal, then pointer over); the others belong to one control each.
inline constexpr int kSettingsTab = 101;
inline constexpr int kSettingsTabLit = 102;
inline constexpr int kSystemTab = 103;
inline constexpr int kSystemTabLit = 104;
inline constexpr int kHelpTab = 105;
inline constexpr int kHelpTabLit = 106;
inline constexpr int kBackButton = 107;
inline constexpr int kBackButtonLit = 108;
inline constexpr int kMoonPicture = 111;
inline constexpr int kSunPicture = 112;
inline constexpr int kVolumeDownPicture = 113;
inline constexpr int kVolumeUpPicture = 114;
inline constexpr int kExclamationPicture = 115;
inline constexpr int kIconPicture = 116;
// The program's icon (window, tray and program file).
inline constexpr int kProgramIcon = 1;

// The same pictures drawn for 144 and 192 dpi (drawings 1 and 2 of shell/picture_scaling.h) are
// raw data resources, packed (shell/picture_codec.h), numbered 1000 and 2000 above the bitmap.
constexpr int PackedPictureResource(int picture, int drawing) { return picture + 1000 * drawing; }

}  // namespace muan
