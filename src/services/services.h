#pragma once

#include "services/clock.h"
#include "services/displays.h"
#include "services/files.h"
#include "services/hotkeys.h"
#include "services/notices.h"
#include "services/presence.h"
#include "services/registry.h"
#include "services/system.h"
#include "services/tray.h"

namespace muan {

// Every service the program asks of the system, by role. The program's Windows side implements
// each (platform/win32); the unit tests give fakes that model displays, files and the clock.
struct Services {
  DisplayService& displays;
  ClockService& clock;
  TrayService& tray;
  FileService& files;
  NoticeService& notices;
  SystemService& system;
  PresenceService& presence;
  RegistryService& registry;
  HotKeyService& hotKeys;
};

}  // namespace muan
