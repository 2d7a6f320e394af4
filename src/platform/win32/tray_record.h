#pragma once

#include "platform/win32/windows_api.h"
#include "services/tray.h"

namespace muan::win32 {

// The record Shell_NotifyIconA takes, in its first layout (88 bytes on 32-bit Windows), with the
// tip in the system's ANSI code page: the text, a NUL, then spaces to the end of its 64 bytes.
// `window` hears the icon's events; `icon` is its picture.
NOTIFYICONDATAA MakeNotifyIconData(const TrayIconRecord& record, HWND window, HICON icon);

}  // namespace muan::win32
