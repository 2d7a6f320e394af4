#pragma once

#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_displays.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_notices.h"
#include "platform/win32/win32_presence.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system.h"
#include "platform/win32/win32_tray.h"
#include "services/services.h"

namespace muan::win32 {

// The system itself behind every service the program uses.
struct Win32Services {
  Win32Displays displays;
  Win32Clock clock;
  Win32Tray tray;
  Win32Files files;
  Win32Notices notices;
  Win32System system;
  Win32Presence presence;
  Win32Registry registry;
  Win32HotKeys hotKeys;
  Services services{displays, clock, tray, files, notices, system, presence, registry, hotKeys};

  // The main window: it owns the timers, message boxes, the menu and the hotkeys, hears the tray
  // icon's events and passes the volume commands on.
  void SetMainWindow(HWND window) {
    clock.SetWindow(window);
    tray.SetWindow(window);
    notices.SetWindow(window);
    system.SetWindow(window);
    presence.SetWindow(window);
    registry.SetWindow(window);
    hotKeys.SetWindow(window);
  }
};

}  // namespace muan::win32
