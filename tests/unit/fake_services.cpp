/*
 * Implements a Services object for tests that appends each call, with its arguments, as a text
 * line to `log` and answers from public fields the test sets: the primary display's gamma ramp,
 * the extra displays in `others`, timers, the tick count and local time, an in-memory file map,
 * the tray state and a menu choice. Handles are plain numbers: a window's device context is the
 * window plus kDcOffset, and an extra display's is kDisplayDcBase plus its index in `others`, so
 * Name and OtherAt can turn any handle back into a label or a display. Gamma calls go to an extra
 * display when OtherAt finds one and to the primary `display` otherwise.
 */
#include "fake_services.h"

#include "light/ramp_arithmetic.h"
#include "platform/file_text/file_text.h"

namespace muan::testing {

FakeServices::FakeServices() : display(IdentityRamp()) {}

std::string FakeServices::Name(Handle handle) const {
  // The extra displays' range is tested first; with two in `others`, handles 1000 and 1001 give
  // "dc:" and their device, and 1002 falls through to the number.
  if (handle >= kDisplayDcBase && handle < kDisplayDcBase + others.size()) {
    return "dc:" + others[handle - kDisplayDcBase].device;
  }
  if (handle == kDesktopWindow) return "desktop";
  if (handle == kFormWindow) return "form";
  // With the constants as declared, 1 + 100 = 101 names "dc:desktop" and 2 + 100 = 102 names
  // "dc:form", both below 1000, so these never collide with the extra displays' range.
  if (handle == kDesktopWindow + kDcOffset) return "dc:desktop";
  if (handle == kFormWindow + kDcOffset) return "dc:form";
  // Any other handle prints as its number; kWindowIcon gives "7".
  return std::to_string(handle);
}

std::vector<std::string> FakeServices::Calls(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : log) {
    // rfind at position 0 is a starts-with test, so an empty prefix returns the whole log, in call
    // order.
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

Handle FakeServices::GetDesktopWindow() {
  log.push_back("GetDesktopWindow()");
  return kDesktopWindow;
}

Handle FakeServices::GetDC(Handle window) {
  log.push_back("GetDC(" + Name(window) + ")");
  // No window is checked: any handle gets 100 added, so the form window 2 yields 102.
  return window + kDcOffset;
}

void FakeServices::ReleaseDC(Handle window, Handle dc) {
  log.push_back("ReleaseDC(" + Name(window) + ", " + Name(dc) + ")");
}

FakeDisplay* FakeServices::OtherAt(Handle dc) {
  // Anything outside [1000, 1000 + others.size()) is null, which sends the primary's 101 and
  // unknown handles to the primary ramp.
  if (dc < kDisplayDcBase || dc >= kDisplayDcBase + others.size()) return nullptr;
  return &others[dc - kDisplayDcBase];
}

FakeDisplay& FakeServices::AddDisplay(const std::string& name) {
  // The reference points into a vector, so a later AddDisplay that grows it may invalidate it.
  FakeDisplay& added = others.emplace_back();
  // The number is the size after emplace_back plus one, so the first added display is DISPLAY2,
  // after the primary's DISPLAY1.
  added.device = "\\\\.\\DISPLAY" + std::to_string(others.size() + 1);
  added.identity = "MONITOR\\" + name;
  added.ramp = IdentityRamp();
  return added;
}

void FakeServices::ResetRamps() {
  // Every extra display is reset, attached or not.
  display = IdentityRamp();
  for (FakeDisplay& other : others) other.ramp = IdentityRamp();
}

std::vector<Display> FakeServices::Displays() {
  log.push_back("Displays()");
  // The primary is always listed first with the primary flag set; extra displays follow in
  // insertion order, and only while attached.
  std::vector<Display> listed{Display{primaryDevice, primaryIdentity, true}};
  for (const FakeDisplay& other : others) {
    if (other.attached) listed.push_back(Display{other.device, other.identity, false});
  }
  return listed;
}

Handle FakeServices::CreateDisplayDC(const std::string& device) {
  log.push_back("CreateDisplayDC(" + device + ")");
  for (std::size_t i = 0; i < others.size(); ++i) {
    // The second entry of `others`, if attached, yields 1001; a detached or unknown device yields
    // 0.
    if (others[i].device == device && others[i].attached) return kDisplayDcBase + i;
  }
  return 0;
}

void FakeServices::DeleteDC(Handle dc) { log.push_back("DeleteDC(" + Name(dc) + ")"); }

void FakeServices::StartTimer(unsigned id, int milliseconds) {
  log.push_back("StartTimer(" + std::to_string(id) + ", " + std::to_string(milliseconds) + ")");
  timers[id] = milliseconds;
}

void FakeServices::StopTimer(unsigned id) {
  log.push_back("StopTimer(" + std::to_string(id) + ")");
  timers.erase(id);
}

bool FakeServices::GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) {
  log.push_back("GetDeviceGammaRamp(" + Name(dc) + ")");
  if (FakeDisplay* other = OtherAt(dc)) {
    // Each extra display has its own getFails, separate from the primary's.
    if (other->getFails) return false;
    ramp = other->ramp;
    return true;
  }
  if (getFails) return false;
  ramp = display;
  return true;
}

bool FakeServices::SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) {
  log.push_back("SetDeviceGammaRamp(" + Name(dc) + ")");
  if (FakeDisplay* other = OtherAt(dc)) {
    // Extra displays have no failure counter and no claimed success: a refused ramp returns false
    // and keeps the old one.
    if (!other->accepts(ramp)) return false;
    other->ramp = ramp;
    return true;
  }
  // These failures come before displayAccepts is consulted and leave `display` untouched; with
  // failNextSets = 2, two calls fail and the third goes on.
  if (failNextSets > 0) {
    --failNextSets;
    return false;
  }
  // A refused ramp leaves `display` as it was, and the caller sees success only when
  // setClaimsSuccess is true.
  if (!displayAccepts(ramp)) return setClaimsSuccess;
  display = ramp;
  return true;
}

void FakeServices::SendMessage(Handle window, std::uint32_t message, std::uint32_t wParam,
                               std::uint32_t lParam) {
  log.push_back("SendMessage(" + Name(window) + ", " + std::to_string(message) + ", " +
                std::to_string(wParam) + ", " + std::to_string(lParam) + ")");
}

void FakeServices::SetSysColor(int index, std::uint32_t colour) {
  log.push_back("SetSysColor(" + std::to_string(index) + ", " + std::to_string(colour) + ")");
}

void FakeServices::MakeTopmost(Handle window) {
  log.push_back("MakeTopmost(" + Name(window) + ")");
}

bool FakeServices::ShellNotifyIcon(std::uint32_t message, const TrayData& data) {
  log.push_back("ShellNotifyIcon(" + std::to_string(message) + ")");
  // Recorded for every message, including those that fail.
  lastTray = data;
  const bool had = trayHasIcon;
  switch (message) {
    case kNimAdd:
      // Scripted refusals are used up before the held icon is considered, and they leave
      // trayHasIcon unchanged.
      if (trayAddFailures > 0) {
        --trayAddFailures;
        return false;
      }
      trayHasIcon = true;
      // An add while an icon is held returns false, and the icon stays held.
      return !had;
    case kNimDelete:
      trayHasIcon = false;
      return had;
    default:
      // Any other message, such as a modify, changes nothing and succeeds only while an icon is
      // held.
      return had;
  }
}

Handle FakeServices::WindowIcon(Handle window) {
  log.push_back("WindowIcon(" + Name(window) + ")");
  return kWindowIcon;
}

std::int64_t FakeServices::TickCount64() {
  log.push_back("TickCount64()");
  return tickCount;
}

LocalTime FakeServices::Now() {
  log.push_back("Now()");
  return now;
}

void FakeServices::Beep(int frequency, int milliseconds) {
  log.push_back("Beep(" + std::to_string(frequency) + ", " + std::to_string(milliseconds) + ")");
}

void FakeServices::RunHidden(const std::string& commandLine) {
  log.push_back("RunHidden(" + commandLine + ")");
}

// Unlike most calls, this one is not logged.
std::string FakeServices::ProgramDirectory() { return programDirectory; }

bool FakeServices::IsOrdinaryFile(const std::string& path) {
  log.push_back("IsOrdinaryFile(" + path + ")");
  // File keys are full paths, for example FileAt("se.txt") gives "C:\muan\se.txt"; a path listed
  // only in notOrdinary does not count as a file here.
  return files.count(path) != 0 && notOrdinary.count(path) == 0;
}

bool FakeServices::Exists(const std::string& path) {
  log.push_back("Exists(" + path + ")");
  return files.count(path) != 0;
}

std::optional<std::string> FakeServices::ReadFile(const std::string& path) {
  log.push_back("ReadFile(" + path + ")");
  auto found = files.find(path);
  // A notOrdinary path reads as missing, even though Exists reports it.
  if (found == files.end() || notOrdinary.count(path) != 0) return std::nullopt;
  return found->second;
}

bool FakeServices::ReplaceFile(const std::string& path, const std::string& bytes) {
  log.push_back("ReplaceFile(" + path + ")");
  // A read-only directory refuses new paths as well as existing ones; the attempt is still logged.
  if (readOnlyDirectory || notOrdinary.count(path) != 0) return false;
  files[path] = bytes;
  return true;
}

std::optional<std::string> FakeServices::ToFileText(std::string_view utf8) {
  return muan::ToFileText(utf8, codePage936_);
}

std::optional<std::string> FakeServices::FromFileText(std::string_view bytes) {
  return muan::FromFileText(bytes, codePage936_);
}

void FakeServices::InfoBox(const std::string& text, const std::string& title) {
  log.push_back("InfoBox(" + text + " | " + title + ")");
}

int FakeServices::PopupMenu(const std::vector<std::string>& captions) {
  std::string line = "PopupMenu(";
  // Captions are joined with ", " between them, so an empty list logs "PopupMenu()"; popupChoice
  // is returned whatever the captions are.
  for (std::size_t i = 0; i < captions.size(); ++i) line += (i ? ", " : "") + captions[i];
  log.push_back(line + ")");
  return popupChoice;
}

void FakeServices::Navigate(const std::string& address) {
  log.push_back("Navigate(" + address + ")");
}

void FakeServices::EndProgram() {
  log.push_back("EndProgram()");
  ended = true;
}

GammaRamp IdentityRamp() {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) {
      // i * 257 is stored as its 16-bit pattern: entry 1 holds 257, and entry 200 holds 51400,
      // which reads as -14136 once signed.
      ramp.at(i, c) = static_cast<std::int16_t>(static_cast<std::uint16_t>(i * 257));
    }
  }
  return ramp;
}

GammaRamp ShiftedIdentityRamp(int offset) {
  // The offset is narrowed to 16 bits and passed unchanged for all three channels.
  const auto o = static_cast<std::int16_t>(offset);
  return AdjustRamp(IdentityRamp(), o, o, o);
}

}  // namespace muan::testing
