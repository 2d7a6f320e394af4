#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "iconv_code_page_936.h"
#include "platform/services.h"

namespace muan::testing {

// Handles the fake hands out; GetDC(window) returns window + kDcOffset.
inline constexpr Handle kDesktopWindow = 1;
inline constexpr Handle kFormWindow = 2;
inline constexpr Handle kDcOffset = 100;
inline constexpr Handle kWindowIcon = 7;
// CreateDisplayDC hands out kDisplayDcBase + the display's place in FakeServices::others.
inline constexpr Handle kDisplayDcBase = 1000;

// A display besides the primary, with its own ramp.
struct FakeDisplay {
  std::string device;
  std::string identity;
  GammaRamp ramp;
  std::function<bool(const GammaRamp&)> accepts = [](const GammaRamp&) { return true; };
  bool getFails = false;
  bool attached = true;  // listed by Displays(); a detached display has no device context
};

// A Windows stand-in that logs every call with its arguments, in order, into `log` and answers
// from what the test scripted: a display with a gamma ramp, a clock, a tick count, a folder of
// files and the user's menu choice.
class FakeServices : public Services {
 public:
  FakeServices();

  std::vector<std::string> log;

  // The primary display's ramp; GetDeviceGammaRamp reads it through any device context but those
  // of the other displays, an accepted SetDeviceGammaRamp replaces it.
  GammaRamp display;
  // Whether the display takes a ramp (Windows refuses ramps far from identity).
  std::function<bool(const GammaRamp&)> displayAccepts = [](const GammaRamp&) { return true; };
  int failNextSets = 0;           // this many SetDeviceGammaRamp calls fail before any works
  bool setClaimsSuccess = false;  // a refused ramp still returns true, as some drivers do
  bool getFails = false;
  std::string primaryDevice = "\\\\.\\DISPLAY1";
  std::string primaryIdentity = "MONITOR\\PRIMARY";

  // The displays besides the primary, listed after it.
  std::vector<FakeDisplay> others;
  // Adds a display with an identity ramp; its device is "\\.\DISPLAY<n>" and its identity
  // "MONITOR\<name>".
  FakeDisplay& AddDisplay(const std::string& name);
  // What the system does on resume: every display back to the identity ramp.
  void ResetRamps();

  std::map<unsigned, int> timers;  // running timers and their intervals

  std::int64_t tickCount = 0;
  LocalTime now{12, 15};

  std::string programDirectory = "C:\\muan";
  std::map<std::string, std::string> files;
  // Directories, hidden and system files of that name, and files another program holds locked:
  // they exist, but cannot be read or replaced.
  std::set<std::string> notOrdinary;
  bool readOnlyDirectory = false;

  int popupChoice = -1;
  bool ended = false;
  TrayData lastTray;
  // The shell's tray: whether it holds the program's icon, and how many adds it refuses before
  // it takes one (it is not running yet, or busy). An add of an icon it holds fails, as does a
  // modify or a delete of one it does not.
  bool trayHasIcon = false;
  int trayAddFailures = 0;

  // Log lines that start with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix) const;
  std::string FileAt(const std::string& name) const { return programDirectory + "\\" + name; }

  Handle GetDesktopWindow() override;
  Handle GetDC(Handle window) override;
  void ReleaseDC(Handle window, Handle dc) override;
  bool GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) override;
  bool SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) override;
  std::vector<Display> Displays() override;
  Handle CreateDisplayDC(const std::string& device) override;
  void DeleteDC(Handle dc) override;
  void StartTimer(unsigned id, int milliseconds) override;
  void StopTimer(unsigned id) override;
  void SendMessage(Handle window, std::uint32_t message, std::uint32_t wParam,
                   std::uint32_t lParam) override;
  void SetSysColor(int index, std::uint32_t colour) override;
  void MakeTopmost(Handle window) override;
  bool ShellNotifyIcon(std::uint32_t message, const TrayData& data) override;
  Handle WindowIcon(Handle window) override;
  std::int64_t TickCount64() override;
  LocalTime Now() override;
  void Beep(int frequency, int milliseconds) override;
  void RunHidden(const std::string& commandLine) override;
  std::string ProgramDirectory() override;
  bool IsOrdinaryFile(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;
  std::optional<std::string> ToFileText(std::string_view utf8) override;
  std::optional<std::string> FromFileText(std::string_view bytes) override;
  void InfoBox(const std::string& text, const std::string& title) override;
  int PopupMenu(const std::vector<std::string>& captions) override;
  void Navigate(const std::string& address) override;
  void EndProgram() override;

  // "desktop", "form", "dc:desktop", "dc:form", "dc:" and a display's device, or the number.
  std::string Name(Handle handle) const;

 private:
  // The other display behind a device context, or nothing for the primary's.
  FakeDisplay* OtherAt(Handle dc);

  // The program's own file-text conversion, over iconv's code page 936.
  IconvCodePage936 codePage936_;
};

// An identity ramp: entry i holds i * 257 on every channel.
GammaRamp IdentityRamp();
// The identity ramp with every word moved by offset × 256 levels, as a light level moves it.
GammaRamp ShiftedIdentityRamp(int offset);

}  // namespace muan::testing
