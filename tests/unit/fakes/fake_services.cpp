/*
 * Implements the smaller fakes collected in FakeServices: tray, files, notices, registry, hot keys
 * and system. Each one records what the program asked in public fields that a test reads, and
 * takes its behaviour from fields set beforehand, such as failure counters used up one per call.
 * The tray, notices, displays and system also append short lines to the one `events` vector that
 * the FakeServices constructor wires in, so a test can check the order across services.
 */
#include "fakes/fake_services.h"

#include <utility>

#include "base/file_text/file_text.h"

namespace muan::testing {

namespace {

const char* RequestName(TrayRequest request) {
  switch (request) {
    case TrayRequest::Add:
      return "add";
    case TrayRequest::Modify:
      return "modify";
    case TrayRequest::Remove:
      return "remove";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}

}  // namespace

bool FakeTray::Notify(TrayRequest request, const TrayIconRecord& record) {
  // Logged before the outcome is decided, so refused requests appear too.
  if (events != nullptr) events->push_back(std::string("tray ") + RequestName(request));
  switch (request) {
    case TrayRequest::Add:
      // Scripted refusals are used up first and leave the icon as it was.
      if (addFailures > 0) {
        --addFailures;
        return false;
      }
      if (icon) return false;
      icon = record;
      return true;
    case TrayRequest::Modify:
      if (!icon) return false;
      icon = record;
      return true;
    case TrayRequest::Remove:
      if (!icon) return false;
      icon.reset();
      return true;
  }
  return false;
}

std::optional<std::size_t> FakeTray::PopupMenu(const std::vector<MenuEntry>& entries) {
  menus.push_back(entries);
  // Runs after the menu is recorded and before the choice is read, so it may set `choose` for this
  // very menu.
  if (whileMenuOpen) whileMenuOpen();
  // The choice is cleared as it is read, so each choice serves one menu only.
  const std::optional<std::string> wanted = std::exchange(choose, std::nullopt);
  if (!wanted) return std::nullopt;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].caption == *wanted) return i;
  }
  // A caption not among the entries gives no choice, the same as closing the menu; with duplicate
  // captions the first one wins.
  return std::nullopt;
}

std::optional<std::string> FakeFiles::NameOf(const std::string& path) const {
  const std::string prefix = programDirectory + "\\";
  // "C:\muan\se.txt" gives "se.txt", while "C:\other\se.txt" gives nothing.
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  return path.substr(prefix.size());
}

std::optional<std::string> FakeFiles::Bytes(const std::string& name) const {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

bool FakeFiles::IsOrdinaryFile(const std::string& path) {
  const std::optional<std::string> name = NameOf(path);
  return name && files.count(*name) != 0 && notOrdinary.count(*name) == 0;
}

bool FakeFiles::Exists(const std::string& path) {
  const std::optional<std::string> name = NameOf(path);
  // Unlike IsOrdinaryFile, a name listed only in notOrdinary exists.
  return name && (files.count(*name) != 0 || notOrdinary.count(*name) != 0);
}

std::optional<std::string> FakeFiles::ReadFile(const std::string& path) {
  const std::optional<std::string> name = NameOf(path);
  if (!name || notOrdinary.count(*name) != 0) return std::nullopt;
  return Bytes(*name);
}

bool FakeFiles::ReplaceFile(const std::string& path, const std::string& bytes) {
  // Counted before any check, so refused replaces count too.
  ++replaces;
  const std::optional<std::string> name = NameOf(path);
  if (!name || readOnlyDirectory || notOrdinary.count(*name) != 0) return false;
  files[*name] = bytes;
  return true;
}

std::optional<std::string> FakeFiles::ToFileText(std::string_view utf8) {
  return muan::ToFileText(utf8, codePage936_);
}

std::optional<std::string> FakeFiles::FromFileText(std::string_view bytes) {
  return muan::FromFileText(bytes, codePage936_);
}

void FakeNotices::InfoBox(const Notice& notice) {
  if (events != nullptr) events->push_back("box " + notice.text);
  shown.push_back(notice);
  // Runs after the notice is recorded.
  if (whileOpen) whileOpen();
}

bool FakeNotices::Ask(const Notice& question) {
  if (events != nullptr) events->push_back("ask " + question.text);
  asked.push_back(question);
  // Every question gets the same answer until the test changes it.
  return answer;
}

void FakeNotices::Flash(const std::string& text) {
  flash = text;
  flashes.push_back(text);
}

bool FakeRegistry::SetSignInCommand(const std::string& commandLine) {
  if (refuses) return false;
  signInCommand = commandLine;
  return true;
}

bool FakeRegistry::RemoveSignInCommand() {
  if (refuses) return false;
  signInCommand.reset();
  return true;
}

bool FakeRegistry::ChangeGammaRange(std::optional<std::uint32_t> range) {
  // Counted whether or not the user accepts.
  ++elevations;
  if (!elevationAccepted) return false;
  // An empty range clears the stored value.
  gammaRange = range;
  return true;
}

bool FakeHotKeys::Register(HotKeyId id, const HotKey& key) {
  ++registrations;
  // Keys held by another program are checked first.
  for (const HotKey& other : heldElsewhere) {
    if (other == key) return false;
  }
  for (const auto& [heldId, heldKey] : held) {
    // Only a different id blocks the key; registering the same id again replaces its key.
    if (heldId != id && heldKey == key) return false;
  }
  held[id] = key;
  return true;
}

void FakeSystem::SetWindowColour(std::uint32_t colour) {
  windowColour = colour;
  ++colourChanges;
}

void FakeSystem::Beep(int frequency, int milliseconds) {
  if (events != nullptr) events->push_back("beep " + std::to_string(frequency));
  tones.push_back(Tone{frequency, milliseconds});
}

int FakeSystem::Steps(VolumeStep step) const {
  int count = 0;
  for (VolumeStep taken : volumeSteps) count += taken == step ? 1 : 0;
  return count;
}

FakeServices::FakeServices() {
  // The fakes keep the address of this object's `events`, which is why copying is deleted.
  displays.events = &events;
  tray.events = &events;
  notices.events = &events;
  system.events = &events;
}

}  // namespace muan::testing
