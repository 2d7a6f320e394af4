#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/assistant.h"
#include "platform/win32/main_window.h"
#include "platform/win32/win32_services.h"
#include "services/services.h"

namespace muan::win32 {

// The displays as the system lists them, each carrying a ramp of its own here: the ramp the real
// display had when it was first read, then whatever the program loads. No ramp reaches the
// system.
class QuietDisplays final : public DisplayService {
 public:
  std::vector<Display> List() override { return system_.List(); }
  std::optional<GammaRamp> ReadRamp(const Display& display) override {
    const auto known = carried_.find(display.device);
    if (known != carried_.end()) return known->second;
    const std::optional<GammaRamp> ramp = system_.ReadRamp(display);
    if (ramp) {
      carried_[display.device] = *ramp;
      systems_[display.device] = *ramp;
    }
    return ramp;
  }
  bool LoadRamp(const Display& display, const GammaRamp& ramp) override {
    ++loads;
    carried_[display.device] = ramp;
    return true;
  }
  DisplayLimits Limits(const Display& display) override { return system_.Limits(display); }
  bool RemoteSession() override { return system_.RemoteSession(); }

  // What the system does on resume or a display change: every display back to its own ramp.
  void PutSystemRampsBack() { carried_ = systems_; }
  // The ramp the display carries here, and the one the system gave it.
  std::optional<GammaRamp> Carried(const Display& display) const { return Find(carried_, display); }
  std::optional<GammaRamp> SystemRamp(const Display& display) const {
    return Find(systems_, display);
  }

  int loads = 0;  // every ramp the program loaded

 private:
  static std::optional<GammaRamp> Find(const std::map<std::string, GammaRamp>& ramps,
                                       const Display& display) {
    const auto found = ramps.find(display.device);
    if (found == ramps.end()) return std::nullopt;
    return found->second;
  }

  Win32Displays system_;
  std::map<std::string, GammaRamp> carried_;
  std::map<std::string, GammaRamp> systems_;
};

// What the program asks of the shell, as the shell would have received it.
struct ShellRequest {
  DWORD message;  // NIM_ADD, NIM_MODIFY or NIM_DELETE
  NOTIFYICONDATAA record;
  bool windowAlive;  // the window named in the record still existed
};

// The real tray, icon and record included, with a shell of the test's in place of the system's
// and the pop-up menu answered by the test.
class QuietTray final : public Win32Tray {
 public:
  std::vector<ShellRequest> requests;
  int shellFailures = 0;  // this many requests fail first
  std::vector<std::vector<MenuEntry>> menus;
  std::optional<std::size_t> menuChoice;  // the entry the user chooses; nothing: none

  std::vector<DWORD> Messages() const {
    std::vector<DWORD> messages;
    for (const ShellRequest& request : requests) messages.push_back(request.message);
    return messages;
  }

  std::optional<std::size_t> PopupMenu(const std::vector<MenuEntry>& entries) override {
    menus.push_back(entries);
    return menuChoice;
  }

 protected:
  bool NotifyShell(DWORD message, NOTIFYICONDATAA& record) override {
    requests.push_back({message, record, ::IsWindow(record.hWnd) != FALSE});
    if (shellFailures == 0) return true;
    --shellFailures;
    return false;
  }
};

// The files of the program's directory, read as they are; a replacement is recorded and not
// made.
class QuietFiles final : public FileService {
 public:
  std::vector<std::string> replaced;

  std::string ProgramDirectory() override { return system_.ProgramDirectory(); }
  std::string ProgramPath() override { return system_.ProgramPath(); }
  bool IsOrdinaryFile(const std::string& path) override { return system_.IsOrdinaryFile(path); }
  bool Exists(const std::string& path) override { return system_.Exists(path); }
  std::optional<std::string> ReadFile(const std::string& path) override {
    return system_.ReadFile(path);
  }
  bool ReplaceFile(const std::string& path, const std::string& /*bytes*/) override {
    replaced.push_back(path);
    return true;
  }
  std::optional<std::string> ToFileText(std::string_view utf8) override {
    return system_.ToFileText(utf8);
  }
  std::optional<std::string> FromFileText(std::string_view bytes) override {
    return system_.FromFileText(bytes);
  }

 private:
  Win32Files system_;
};

// Message boxes the user would have seen; every question answered No; the short notices.
class QuietNotices final : public NoticeService {
 public:
  std::vector<Notice> shown;
  std::vector<Notice> asked;
  std::vector<std::string> flashes;
  void InfoBox(const Notice& notice) override { shown.push_back(notice); }
  bool Ask(const Notice& question) override {
    asked.push_back(question);
    return false;
  }
  void Flash(const std::string& text) override { flashes.push_back(text); }
  void HideFlash() override {}
};

// The registry as the program would have changed it: nothing reaches the system's.
class QuietRegistry final : public RegistryService {
 public:
  std::optional<std::string> signInCommand;
  std::optional<std::uint32_t> gammaRange;
  std::optional<std::string> SignInCommand() override { return signInCommand; }
  bool SetSignInCommand(const std::string& commandLine) override {
    signInCommand = commandLine;
    return true;
  }
  bool RemoveSignInCommand() override {
    signInCommand.reset();
    return true;
  }
  std::optional<std::uint32_t> GammaRange() override { return gammaRange; }
  bool ChangeGammaRange(std::optional<std::uint32_t> range) override {
    gammaRange = range;
    return true;
  }
};

// Global keys the program would have held.
class QuietHotKeys final : public HotKeyService {
 public:
  std::map<HotKeyId, HotKey> held;
  bool Register(HotKeyId id, const HotKey& key) override {
    held[id] = key;
    return true;
  }
  void Unregister(HotKeyId id) override { held.erase(id); }
};

// The window colour, volume, speaker and programs the program asked for, none of them made.
class QuietSystem final : public SystemService {
 public:
  std::vector<std::uint32_t> windowColours;
  std::vector<VolumeStep> volumeSteps;
  int beeps = 0;
  std::vector<std::string> commandLines;

  void SetWindowColour(std::uint32_t colour) override { windowColours.push_back(colour); }
  void StepVolume(VolumeStep step) override { volumeSteps.push_back(step); }
  void Beep(int /*frequency*/, int /*milliseconds*/) override { ++beeps; }
  void RunHidden(const std::string& commandLine) override { commandLines.push_back(commandLine); }
};

// The program's services with every effect outside the test process recorded instead of made:
// no ramp, colour, volume, tray icon, sound, process, file, message box or menu reaches the
// system. The clock is the real one, its timers the main window's.
struct QuietServices {
  // The real services, for the main window to tell its handle as it does in the program; of them
  // the program uses the clock.
  Win32Services win32;
  QuietDisplays displays;
  QuietTray tray;
  QuietFiles files;
  QuietNotices notices;
  QuietSystem system;
  QuietRegistry registry;
  QuietHotKeys hotKeys;
  // Whether the user is there is only read: the real answer serves.
  Services services{displays, win32.clock,    tray,     files,  notices,
                    system,   win32.presence, registry, hotKeys};
};

// The program as wWinMain makes it, on quiet services: the application object and its real
// window, created hidden; nothing started yet.
struct QuietProgram {
  QuietProgram() { services.tray.SetWindow(window.Window()); }

  QuietServices services;
  Assistant assistant{services.services};
  AssistantWindow& view = assistant.Window();
  MainWindow window{assistant, services.win32, ::GetModuleHandleW(nullptr)};
};

}  // namespace muan::win32
