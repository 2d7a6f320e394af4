#include "platform/win32/win32_services.h"

namespace muan::win32 {

// Timers of the main window: their WM_TIMER carries the id.
void Win32Services::StartTimer(unsigned id, int milliseconds) {
  ::SetTimer(mainWindow_, id, static_cast<UINT>(milliseconds), nullptr);
}

void Win32Services::StopTimer(unsigned id) { ::KillTimer(mainWindow_, id); }

}  // namespace muan::win32
