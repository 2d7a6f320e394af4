#include "platform/win32/win32_displays.h"

#include <string>
#include <vector>

#include "platform/win32/display_dc.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

DISPLAY_DEVICEW EmptyDevice() {
  DISPLAY_DEVICEW device{};
  device.cb = sizeof device;
  return device;
}

// The monitor shown by a display adapter, by the device interface name the system registers for
// each monitor: it names the same monitor in every run, whichever adapter number it gets.
// Empty when the system names no active monitor.
std::wstring MonitorIdentity(const wchar_t* adapter) {
  DISPLAY_DEVICEW monitor = EmptyDevice();
  for (DWORD i = 0; ::EnumDisplayDevicesW(adapter, i, &monitor, EDD_GET_DEVICE_INTERFACE_NAME);
       ++i) {
    if ((monitor.StateFlags & DISPLAY_DEVICE_ACTIVE) != 0 && monitor.DeviceID[0] != L'\0') {
      return monitor.DeviceID;
    }
    monitor = EmptyDevice();
  }
  return {};
}

}  // namespace

// The display devices that are part of the desktop, as the system's documentation selects them:
// attached to the desktop and not a mirroring driver. Two displays never share an identity: a
// second one goes by its device name.
std::vector<Display> Win32Displays::List() {
  std::vector<Display> displays;
  DISPLAY_DEVICEW adapter = EmptyDevice();
  for (DWORD i = 0; ::EnumDisplayDevicesW(nullptr, i, &adapter, 0); ++i) {
    const DWORD state = adapter.StateFlags;
    if ((state & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) != 0 &&
        (state & DISPLAY_DEVICE_MIRRORING_DRIVER) == 0) {
      Display display;
      display.device = Narrow(adapter.DeviceName);
      display.identity = Narrow(MonitorIdentity(adapter.DeviceName));
      for (const Display& listed : displays) {
        if (listed.identity == display.identity) display.identity.clear();
      }
      if (display.identity.empty()) display.identity = display.device;
      display.primary = (state & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0;
      displays.push_back(std::move(display));
    }
    adapter = EmptyDevice();
  }
  return displays;
}

static_assert(sizeof(GammaRamp::words) == 3 * 256 * sizeof(WORD),
              "the ramp is the WORD[3][256] buffer of the gamma calls");

std::optional<GammaRamp> Win32Displays::ReadRamp(const Display& display) {
  const DisplayDC dc(display);
  if (dc.get() == nullptr) return std::nullopt;
  GammaRamp ramp;
  if (!::GetDeviceGammaRamp(dc.get(), ramp.words.data())) return std::nullopt;
  return ramp;
}

bool Win32Displays::LoadRamp(const Display& display, const GammaRamp& ramp) {
  const DisplayDC dc(display);
  if (dc.get() == nullptr) return false;
  // The call only reads the buffer; its prototype is older than const.
  GammaRamp copy = ramp;
  return ::SetDeviceGammaRamp(dc.get(), copy.words.data()) != FALSE;
}

}  // namespace muan::win32
