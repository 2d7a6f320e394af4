#pragma once

#include <initializer_list>

#include "platform/win32/form_host.h"

namespace muan::win32 {

// Runs until the quit message. Each window's own keys come first (Tab in the window's order,
// its access keys); the arrow keys, Enter and Escape then work among that window's controls as
// in a dialog. The result is the quit message's exit code.
int RunMessageLoop(std::initializer_list<FormHost*> windows);

}  // namespace muan::win32
