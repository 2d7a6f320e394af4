// muan.ini as start-up reads it and as a save writes it back: the bytes to a document, the
// document to the settings, new settings into the document, the document to bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "require.h"
#include "settings/ini_document.h"
#include "settings/more_settings.h"

using muan::IniDocument;
using muan::MoreSettings;
using muan::fuzz::Require;

namespace {

struct KnownKey {
  const char* section;
  const char* key;
};
constexpr KnownKey kKnownKeys[] = {
    {"warm", "mode"},
    {"warm", "night"},
    {"warm", "from"},
    {"warm", "to"},
    {"warm", "latitude"},
    {"warm", "longitude"},
    {"warm", "fade"},
    {"keys", "darker"},
    {"keys", "lighter"},
    {"keys", "restore"},
    {"keys", "warm"},
    {"rhythm", "quiet_when_fullscreen"},
    {"rhythm", "natural_break"},
};

// What a line is, without where it stood.
struct Shape {
  IniDocument::LineKind kind;
  std::string text, section, key, value;
  bool operator==(const Shape&) const = default;
};

std::vector<Shape> ShapeOf(const IniDocument& document) {
  std::vector<Shape> shape;
  for (const IniDocument::Line& line : document.Lines()) {
    shape.push_back({line.kind, line.text, line.section, line.key, line.value});
  }
  return shape;
}

// Text a save would write: no mark, every line ended by CR LF and no other CR or LF.
bool IsWrittenForm(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return false;
  if (!text.empty() && text.back() != '\n') return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) return false;
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) return false;
  }
  return true;
}

// Every key away from its default, one hot key off.
MoreSettings Changed() {
  MoreSettings s;
  s.warm = {muan::WarmMode::Clock, 2000, 1, 1438, -12.5, 100.25, 1};
  s.keys.darker = muan::HotKey{muan::kHotKeyControl | muan::kHotKeyShift, muan::kKeyF1 + 23};
  s.keys.lighter.reset();
  s.keys.restore = muan::HotKey{muan::kHotKeyWin, muan::kKeyLetterA + 25};
  s.keys.warm = muan::HotKey{muan::kHotKeyAlt, muan::kKeyDigit0};
  s.rhythm = {false, 59};
  return s;
}

void CheckInRange(const MoreSettings& s) {
  const auto& w = s.warm;
  Require(w.nightKelvin >= 1900 && w.nightKelvin <= 6500 && w.nightKelvin % 100 == 0,
          "night is read within 1900..6500 in steps of 100");
  Require(w.fromMinute >= 0 && w.fromMinute < 1440 && w.toMinute >= 0 && w.toMinute < 1440,
          "from and to are minutes of the day");
  Require(std::fabs(w.latitude) <= 90 && std::fabs(w.longitude) <= 180,
          "latitude and longitude are read within their ranges");
  Require(w.fadeMinutes >= 0 && w.fadeMinutes <= 60, "fade is read within 0..60");
  Require(s.rhythm.naturalBreakMinutes == 0 ||
              (s.rhythm.naturalBreakMinutes >= 3 && s.rhythm.naturalBreakMinutes <= 60),
          "a natural break is off or 3..60 minutes");
  for (const auto* key : {&s.keys.darker, &s.keys.lighter, &s.keys.restore, &s.keys.warm}) {
    if (!*key) continue;
    Require(((*key)->modifiers & (muan::kHotKeyControl | muan::kHotKeyAlt | muan::kHotKeyWin)) != 0,
            "a hot key read holds Ctrl, Alt or Win");
    Require(!muan::FormatHotKey(**key).empty(), "a hot key read can be written");
  }
}

bool IsCountingKey(const IniDocument& document, const IniDocument::Line& line) {
  for (const KnownKey& known : kKnownKeys) {
    if (document.Find(known.section, known.key) == &line) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const IniDocument document = IniDocument::Parse(bytes);

  // Rendering.
  const std::string rendered = document.Render();
  Require(IsWrittenForm(rendered), "a document is written without a mark, in CR LF lines");
  const IniDocument reread = IniDocument::Parse(rendered);
  Require(ShapeOf(reread) == ShapeOf(document), "a written document reads back the same");
  if (IsWrittenForm(bytes))
    Require(rendered == bytes, "a file in the written form is kept byte for byte");

  // Setting a key: the key that counts holds the value, every other line stays, in order.
  std::vector<std::pair<std::string, std::string>> targets;
  for (const KnownKey& known : kKnownKeys) targets.emplace_back(known.section, known.key);
  for (const IniDocument::Line& line : document.Lines()) {
    if (line.kind == IniDocument::LineKind::Entry) {
      targets.emplace_back(line.section, line.key);
      break;
    }
  }
  const std::string value = "v=1 ;#[x";
  for (const auto& [section, key] : targets) {
    IniDocument set = document;
    set.Set(section, key, value);
    const IniDocument setReread = IniDocument::Parse(set.Render());
    Require(ShapeOf(setReread) == ShapeOf(set), "a document after a set reads back the same");
    const IniDocument::Line* entry = setReread.Find(section, key);
    Require(entry != nullptr && entry->value == value, "the key set holds its value");
    Require(set.Lines().size() <= document.Lines().size() + 3,
            "a set adds at most a blank line, a heading and the key");
    std::size_t changed = 0;
    int number = 0;
    for (const IniDocument::Line& line : set.Lines()) {
      if (line.number == 0) continue;
      Require(line.number == ++number, "the lines read stay in their order");
      if (line.text != document.Lines()[static_cast<std::size_t>(line.number - 1)].text) ++changed;
    }
    Require(number == static_cast<int>(document.Lines().size()), "no line read is dropped");
    Require(changed <= 1, "a set changes one line at most");
  }

  // The settings: what is read is within range, each problem names a line of the file once.
  const muan::MoreSettingsReading reading = muan::ReadMoreSettings(document);
  CheckInRange(reading.settings);
  int lastLine = 0;
  for (const muan::MoreSettingsProblem& problem : reading.problems) {
    Require(problem.line > lastLine && problem.line <= static_cast<int>(document.Lines().size()),
            "problems are told once each, in line order, on lines of the file");
    Require(!problem.accepted.empty(), "a problem says what is accepted");
    lastLine = problem.line;
  }

  // A save of settings that differ in every key: they read back, and only unreadable lines are
  // left to tell; every line but those of the known keys stays as it was.
  IniDocument saved = document;
  const MoreSettings changedSettings = Changed();
  muan::WriteMoreSettings(saved, changedSettings, reading.settings);
  const IniDocument savedReread = IniDocument::Parse(saved.Render());
  const muan::MoreSettingsReading after = muan::ReadMoreSettings(savedReread);
  MoreSettings expected = changedSettings;
  // Degrees are written to four decimals: a smaller change is no change.
  if (std::fabs(after.settings.warm.latitude - expected.warm.latitude) < 0.00005) {
    expected.warm.latitude = after.settings.warm.latitude;
  }
  if (std::fabs(after.settings.warm.longitude - expected.warm.longitude) < 0.00005) {
    expected.warm.longitude = after.settings.warm.longitude;
  }
  Require(after.settings == expected, "saved settings read back");
  for (const muan::MoreSettingsProblem& problem : after.problems) {
    Require(problem.key.empty(), "after a save only unreadable lines are problems");
  }
  for (const IniDocument::Line& line : saved.Lines()) {
    if (line.number == 0) continue;
    const IniDocument::Line& original = document.Lines()[static_cast<std::size_t>(line.number - 1)];
    Require(line.text == original.text || IsCountingKey(document, original),
            "a save changes only the lines of known keys");
  }
  return 0;
}
