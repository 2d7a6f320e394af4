#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakes/fake_displays.h"
#include "iconv_code_page_936.h"
#include "rhythm/rhythm.h"
#include "services/services.h"

namespace muan::testing {

// The clock: time stands still until the test moves it.
class FakeClock : public ClockService {
 public:
  std::int64_t uptimeMilliseconds = 0;
  LocalTime now{12, 15};
  std::map<TimerId, int> timers;  // running timers and their intervals

  std::int64_t UptimeMilliseconds() override { return uptimeMilliseconds; }
  LocalTime Now() override { return now; }
  void StartTimer(TimerId timer, int milliseconds) override { timers[timer] = milliseconds; }
  void StopTimer(TimerId timer) override { timers.erase(timer); }
  bool Running(TimerId timer) const { return timers.count(timer) != 0; }
};

// The shell's tray: whether it holds the program's icon, and how many adds it refuses before it
// takes one (it is not running yet, or busy). An add of an icon it holds fails, as does a
// modify or a remove of one it does not.
class FakeTray : public TrayService {
 public:
  std::optional<TrayIconRecord> icon;  // the icon the shell shows
  int addFailures = 0;
  // The menus popped up, and what the user chooses in the next one: an entry by its caption;
  // nothing closes the menu without a choice.
  std::vector<std::vector<MenuEntry>> menus;
  std::optional<std::string> choose;
  // Runs while the menu is open, before the choice (the menu is modal).
  std::function<void()> whileMenuOpen;

  bool Notify(TrayRequest request, const TrayIconRecord& record) override;
  std::optional<std::size_t> PopupMenu(const std::vector<MenuEntry>& entries) override;

  std::vector<std::string>* events = nullptr;
};

// A folder of files in memory, in the files' code page through iconv.
class FakeFiles : public FileService {
 public:
  std::string programDirectory = "C:\\muan";
  std::map<std::string, std::string> files;  // by name in the program directory
  // Directories, hidden and system files of that name, and files another program holds locked:
  // they exist, but cannot be read or replaced.
  std::set<std::string> notOrdinary;
  bool readOnlyDirectory = false;
  int replaces = 0;  // every replace asked for, done or not

  std::string PathOf(const std::string& name) const { return programDirectory + "\\" + name; }
  // The bytes of a file of the program directory; nothing when there is none.
  std::optional<std::string> Bytes(const std::string& name) const;

  std::string ProgramDirectory() override { return programDirectory; }
  std::string ProgramPath() override { return programDirectory + "\\muan.exe"; }
  bool IsOrdinaryFile(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;
  std::optional<std::string> ToFileText(std::string_view utf8) override;
  std::optional<std::string> FromFileText(std::string_view bytes) override;

 private:
  // The name within the program directory, or nothing for a path elsewhere.
  std::optional<std::string> NameOf(const std::string& path) const;
  IconvCodePage936 codePage936_;
};

// Message boxes: what the user was told, in order; the user's answers to questions; the short
// notice near the tray.
class FakeNotices : public NoticeService {
 public:
  std::vector<Notice> shown;
  // Runs while the box is open (it is modal): the program's other events may come meanwhile.
  std::function<void()> whileOpen;
  std::vector<Notice> asked;
  bool answer = true;                // the user's answer to the next questions
  std::optional<std::string> flash;  // the notice near the tray while it shows
  std::vector<std::string> flashes;  // every one shown

  void InfoBox(const Notice& notice) override;
  bool Ask(const Notice& question) override;
  void Flash(const std::string& text) override;
  void HideFlash() override { flash.reset(); }
  std::vector<std::string>* events = nullptr;
};

// The rest of the system: the window colour, the master volume, the speaker, other programs.
class FakeSystem : public SystemService {
 public:
  std::optional<std::uint32_t> windowColour;  // nothing until the program sets one
  int colourChanges = 0;
  std::vector<VolumeStep> volumeSteps;
  std::vector<Tone> tones;
  std::vector<std::string> commandLines;

  void SetWindowColour(std::uint32_t colour) override;
  void StepVolume(VolumeStep step) override { volumeSteps.push_back(step); }
  void Beep(int frequency, int milliseconds) override;
  void RunHidden(const std::string& commandLine) override { commandLines.push_back(commandLine); }

  int Steps(VolumeStep step) const;
  std::vector<std::string>* events = nullptr;
};

// Whether the user may be disturbed, and how long they have been away from the keyboard.
class FakePresence : public PresenceService {
 public:
  QuietReason quiet = QuietReason::None;
  std::int64_t idleMilliseconds = 0;

  QuietReason Quiet() override { return quiet; }
  std::int64_t IdleMilliseconds() override { return idleMilliseconds; }
};

// The registry's values the program knows: the sign-in command and the gamma range, and an
// elevation prompt the user answers.
class FakeRegistry : public RegistryService {
 public:
  std::optional<std::string> signInCommand;
  bool refuses = false;  // the registry refuses writes (a policy, a locked key)
  std::optional<std::uint32_t> gammaRange;
  bool elevationAccepted = true;
  int elevations = 0;  // elevation prompts shown

  std::optional<std::string> SignInCommand() override { return signInCommand; }
  bool SetSignInCommand(const std::string& commandLine) override;
  bool RemoveSignInCommand() override;
  std::optional<std::uint32_t> GammaRange() override { return gammaRange; }
  bool ChangeGammaRange(std::optional<std::uint32_t> range) override;
};

// Global keys: which the program holds, and which another program holds already.
class FakeHotKeys : public HotKeyService {
 public:
  std::map<HotKeyId, HotKey> held;
  std::vector<HotKey> heldElsewhere;
  int registrations = 0;

  bool Register(HotKeyId id, const HotKey& key) override;
  void Unregister(HotKeyId id) override { held.erase(id); }
};

// Every fake, and the services bundle that hands them to the program. Where the order of what
// happened is itself the point, `events` holds it: ramp loads, tray requests, boxes and tones.
struct FakeServices {
  FakeServices();
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  FakeDisplays displays;
  FakeClock clock;
  FakeTray tray;
  FakeFiles files;
  FakeNotices notices;
  FakeSystem system;
  FakePresence presence;
  FakeRegistry registry;
  FakeHotKeys hotKeys;
  std::vector<std::string> events;
  Services services{displays, clock, tray, files, notices, system, presence, registry, hotKeys};
};

}  // namespace muan::testing
