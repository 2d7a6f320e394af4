#pragma once

#include "platform/services.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The record Shell_NotifyIconA takes, in its first layout (88 bytes on 32-bit Windows), with the
// tip in the system's ANSI code page: the text, a NUL, then spaces to the end of its 64 bytes.
NOTIFYICONDATAA MakeNotifyIconData(const TrayData& data);

}  // namespace muan::win32
