#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32_services.h"

namespace muan::win32 {

// The program's services with every effect outside the test process recorded instead of made:
// no ramp, colour, volume, tray, sound, process, message box or menu reaches the system.
class QuietServices final : public Win32Services {
 public:
  std::vector<std::string> calls;
  int menuChoice = -1;
  int trayFailures = 0;  // this many tray calls fail first

  bool SetDeviceGammaRamp(Handle, const GammaRamp&) override {
    return Record("SetDeviceGammaRamp");
  }
  void SendMessage(Handle, std::uint32_t, std::uint32_t, std::uint32_t) override {
    Record("SendMessage");
  }
  void SetSysColor(int, std::uint32_t) override { Record("SetSysColor"); }
  void MakeTopmost(Handle) override { Record("MakeTopmost"); }
  bool NotifyShell(std::uint32_t message, const TrayData&) override {
    Record("ShellNotifyIcon " + std::to_string(message));
    if (trayFailures == 0) return true;
    --trayFailures;
    return false;
  }
  void Beep(int, int) override { Record("Beep"); }
  void RunHidden(const std::string& commandLine) override { Record("RunHidden " + commandLine); }
  bool ReplaceFile(const std::string& path, const std::string&) override {
    return Record("ReplaceFile " + path);
  }
  void InfoBox(const std::string& text, const std::string&) override { Record("InfoBox " + text); }
  int PopupMenu(const std::vector<std::string>&) override {
    Record("PopupMenu");
    return menuChoice;
  }
  void EndProgram() override { Record("EndProgram"); }

 private:
  bool Record(std::string call) {
    calls.push_back(std::move(call));
    return true;
  }
};

}  // namespace muan::win32
