/*
 * Reports what a display can do: whether its device context supports gamma ramps and whether high
 * dynamic range is on for it, and whether the program runs in a remote session. Limits reads the
 * gamma capability through a DisplayDC and releases it before HdrOn walks the active display
 * paths. HdrOn matches a path's source GDI device name against the display's device, then asks
 * that path's target for its advanced-colour state.
 */
#include <vector>

#include "platform/win32/display_dc.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_displays.h"

namespace muan::win32 {

namespace {

// DisplayConfigGetDeviceInfo's advanced-colour request (Windows 10, 1709 and later), which the
// headers' target predates: advancedColorEnabled is bit 1 of the flags.
constexpr int kGetAdvancedColorInfo = 9;
// Laid out as the system's reply to the advanced-colour request, with the header first so that
// &header can be handed to DisplayConfigGetDeviceInfo and size tells it how much to fill.
struct AdvancedColorInfo {
  DISPLAYCONFIG_DEVICE_INFO_HEADER header;
  UINT32 flags;
  UINT32 colorEncoding;
  UINT32 bitsPerColorChannel;
};
constexpr UINT32 kAdvancedColorEnabled = 0x2;

// Whether high dynamic range is on for the monitor the adapter `device` shows. Older systems
// know no such state: false.
bool HdrOn(const std::wstring& device) {
  UINT32 pathCount = 0;
  UINT32 modeCount = 0;
  if (::GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) !=
      ERROR_SUCCESS) {
    return false;
  }
  // QueryDisplayConfig may lower the counts it is given, so the loop runs to the returned
  // pathCount rather than to the vectors' sizes.
  std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
  std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
  if (::QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount,
                           modes.data(), nullptr) != ERROR_SUCCESS) {
    return false;
  }
  for (UINT32 i = 0; i < pathCount; ++i) {
    DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
    source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
    source.header.size = sizeof source;
    source.header.adapterId = paths[i].sourceInfo.adapterId;
    source.header.id = paths[i].sourceInfo.id;
    if (::DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS) continue;
    // The source name ties a path to the GDI device the display carries; the colour state belongs
    // to the path's target, hence targetInfo below.
    if (device != source.viewGdiDeviceName) continue;
    AdvancedColorInfo color{};
    color.header.type = static_cast<DISPLAYCONFIG_DEVICE_INFO_TYPE>(kGetAdvancedColorInfo);
    color.header.size = sizeof color;
    color.header.adapterId = paths[i].targetInfo.adapterId;
    color.header.id = paths[i].targetInfo.id;
    // The first matching path decides: a refused request, as on older systems, means no HDR rather
    // than a look at further paths.
    if (::DisplayConfigGetDeviceInfo(&color.header) != ERROR_SUCCESS) return false;
    return (color.flags & kAdvancedColorEnabled) != 0;
  }
  return false;
}

}  // namespace

DisplayLimits Win32Displays::Limits(const Display& display) {
  DisplayLimits limits;
  {
    // The block releases the device context as soon as the gamma capability has been read.
    const DisplayDC dc(display);
    limits.hasGammaRamp =
        dc.get() != nullptr && (::GetDeviceCaps(dc.get(), COLORMGMTCAPS) & CM_GAMMA_RAMP) != 0;
  }
  // Without a device name there is no source to match, so HDR counts as off.
  limits.hdr = !display.device.empty() && HdrOn(Widen(display.device));
  return limits;
}

bool Win32Displays::RemoteSession() { return ::GetSystemMetrics(SM_REMOTESESSION) != 0; }

}  // namespace muan::win32
