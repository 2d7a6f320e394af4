#pragma once

#include "platform/win32/handles.h"

namespace muan::win32 {

// The program's icon at `side` pixels: its image of that size, or the next larger one scaled
// down (never a smaller one blown up). Nothing when the program has no icon.
UniqueIcon LoadProgramIcon(HINSTANCE instance, int side);

}  // namespace muan::win32
