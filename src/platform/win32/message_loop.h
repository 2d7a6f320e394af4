#pragma once

#include "platform/win32/main_window.h"

namespace muan::win32 {

// Runs until the quit message. The window's own keys come first (Tab in the window's order,
// access keys of the page in view); the arrow keys, Enter and Escape then work among the
// window's controls as in a dialog. The result is the quit message's exit code.
int RunMessageLoop(MainWindow& window);

}  // namespace muan::win32
