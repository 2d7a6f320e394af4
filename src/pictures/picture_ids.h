#pragma once

#include <array>

namespace muan {

// Resource numbers of the window's pictures, drawn for 96 dpi. 101 to 108 are the tabs and the
// back button (normal, then pointer over), bitmaps; the others belong to one control each and
// are raw data resources, packed (pictures/picture_codec.h).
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
// The program's icon for the shell (the program file's icon).
inline constexpr int kProgramIcon = 1;

// The same pictures drawn for 144 and 192 dpi (drawings 1 and 2 of pictures/picture_scaling.h) are
// raw data resources, packed, numbered 1000 and 2000 above the picture; drawing 0 is the picture
// itself.
constexpr int PackedPictureResource(int picture, int drawing) { return picture + 1000 * drawing; }

// The sides at which the program's icon is drawn, packed: the sizes the system asks for from 96 to
// 192 dpi (small and large icons). 32, 48 and 64 are the icon picture's three drawings; the
// others are raw data resources numbered 3000 + side.
inline constexpr std::array<int, 7> kIconSides = {16, 20, 24, 32, 40, 48, 64};
constexpr int IconDrawingResource(int side) {
  switch (side) {
    case 32:
      return PackedPictureResource(kIconPicture, 0);
    case 48:
      return PackedPictureResource(kIconPicture, 1);
    case 64:
      return PackedPictureResource(kIconPicture, 2);
    default:
      return 3000 + side;
  }
}

}  // namespace muan
