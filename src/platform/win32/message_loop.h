#pragma once

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// Runs until the quit message, with Tab, the arrow keys and access keys working among the
// window's controls as in a dialog. The result is the quit message's exit code.
int RunMessageLoop(HWND window);

}  // namespace muan::win32
