#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"

namespace muan::testing {

// Handles the fake hands out; GetDC(window) returns window + kDcOffset.
inline constexpr Handle kDesktopWindow = 1;
inline constexpr Handle kFormWindow = 2;
inline constexpr Handle kDcOffset = 100;
inline constexpr Handle kWindowIcon = 7;

// A Windows stand-in that logs every call with its arguments, in order, into `log` and answers
// from what the test scripted: a display with a gamma ramp, a clock, a tick count, a folder of
// files and the user's menu choice.
class FakeServices : public Services {
 public:
  FakeServices();

  std::vector<std::string> log;

  // The display's ramp; GetDeviceGammaRamp reads it, an accepted SetDeviceGammaRamp replaces it.
  GammaRamp display;
  // Whether the display takes a ramp (Windows refuses ramps far from identity).
  std::function<bool(const GammaRamp&)> displayAccepts = [](const GammaRamp&) { return true; };
  int failNextSets = 0;           // this many SetDeviceGammaRamp calls fail before any works
  bool setClaimsSuccess = false;  // a refused ramp still returns true, as some drivers do
  bool getFails = false;

  std::int64_t tickCount = 0;
  LocalTime now{12, 15};

  std::string programDirectory = "C:\\muan";
  std::map<std::string, std::string> files;
  std::set<std::string> notOrdinary;  // directories, hidden and system files of that name
  bool readOnlyDirectory = false;

  int popupChoice = -1;
  bool ended = false;
  TrayData lastTray;

  // Log lines that start with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix) const;
  std::string FileAt(const std::string& name) const { return programDirectory + "\\" + name; }

  Handle GetDesktopWindow() override;
  Handle GetDC(Handle window) override;
  void ReleaseDC(Handle window, Handle dc) override;
  bool GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) override;
  bool SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) override;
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
  std::optional<std::string> ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;
  std::optional<std::string> ToFileText(std::string_view utf8) override;
  std::optional<std::string> FromFileText(std::string_view bytes) override;
  void InfoBox(const std::string& text, const std::string& title) override;
  int PopupMenu(const std::vector<std::string>& captions) override;
  void Navigate(const std::string& address) override;
  void EndProgram() override;

  // "desktop", "form", "dc:desktop", "dc:form" or the number.
  static std::string Name(Handle handle);
};

// An identity ramp: entry i holds i * 257 on every channel.
GammaRamp IdentityRamp();

}  // namespace muan::testing
