#include "platform/win32/backdrop.h"

namespace muan::win32 {

namespace {
constexpr int kFixed = -1;
}  // namespace

Backdrop::Backdrop(int colourIndex, COLORREF colour)
    : colourIndex_(colourIndex),
      colour_(colour),
      brush_(colourIndex == kFixed ? ::CreateSolidBrush(colour) : nullptr) {}

Backdrop Backdrop::System(int colourIndex) { return Backdrop(colourIndex, 0); }

Backdrop Backdrop::Solid(COLORREF colour) { return Backdrop(kFixed, colour); }

HBRUSH Backdrop::Brush() const {
  // The system's colour brushes belong to the system and change with the colour itself.
  return colourIndex_ == kFixed ? brush_.get() : ::GetSysColorBrush(colourIndex_);
}

COLORREF Backdrop::Colour() const {
  return colourIndex_ == kFixed ? colour_ : ::GetSysColor(colourIndex_);
}

}  // namespace muan::win32
