#pragma once

#include "platform/win32/handles.h"

namespace muan::win32 {

// The program's icon at `side` pixels: its drawing of that side, or the next larger one scaled
// down (never a smaller one blown up). Up to 64 pixels (2x) from the program's own packed
// drawings, so that no image decoder is loaded for them; above, from the icon resource. Nothing
// when the program has neither.
UniqueIcon LoadProgramIcon(HINSTANCE instance, int side);

}  // namespace muan::win32
