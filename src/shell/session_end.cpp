#include "core/form1.h"

namespace muan {

// Log-off and shutdown are never held up. Nothing changes yet: another program may still cancel
// the end, and the assistant must then go on as it was.
bool Form1::QueryEndSession() { return true; }

// The session ends: the display gets its ramp back and the icon leaves the tray, as with the tray
// menu's exit, and the program ends before Windows has to end it. Nothing is saved: settings are
// saved only by Save. A cancelled end changes nothing.
void Form1::EndSession(bool ending) {
  if (ending) ExitProgram();
}

}  // namespace muan
