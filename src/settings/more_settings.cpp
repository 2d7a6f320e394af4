/*
 * Reads the program's extra settings from an IniDocument and writes them back, both driven by one
 * table of known keys. Each row pairs a section and key with the text reported when its value is
 * refused, a reader that checks a value and stores it, and a writer that formats the current
 * value. ReadMoreSettings starts from the settings' defaults and reports unreadable lines and
 * refused values as problems ordered by line. WriteMoreSettings sets only keys that are missing or
 * whose written value differs from that of the earlier settings.
 */
#include "settings/more_settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "settings/more_settings_texts.h"
#include "settings/more_settings_values.h"

namespace muan {

namespace {

// Night colour temperature bounds in kelvin; ReadNight also takes only whole hundreds.
constexpr int kNightLowest = 1900;
constexpr int kNightHighest = 6500;
constexpr int kNightStep = 100;
constexpr double kLatitudeLimit = 90;
constexpr double kLongitudeLimit = 180;
constexpr int kFadeLongest = 60;
// A natural break is 0 or 3 to 60 minutes; 1 and 2 are refused.
constexpr int kNaturalBreakShortest = 3;
constexpr int kNaturalBreakLongest = 60;

// A key the program knows: where it stands, what it accepts, and how its value is read into the
// settings (false when the value is not accepted) and written from them.
struct KnownKey {
  std::string_view section;
  std::string_view key;
  const char* accepted;
  // Stores into the settings only when it accepts the value; on refusal the field keeps what it
  // had.
  bool (*read)(std::string_view value, MoreSettings& settings);
  std::string (*write)(const MoreSettings& settings);
};

constexpr std::array<std::pair<std::string_view, WarmMode>, 4> kModes{{
    {"off", WarmMode::Off},
    {"on", WarmMode::On},
    {"clock", WarmMode::Clock},
    {"sun", WarmMode::Sun},
}};

// Folds only a's capitals, so b must already be lower case: SameWord("Clock", "clock") is true,
// but SameWord("clock", "Clock") is false.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
         });
}

// Takes the four table words in any case ("SUN" gives WarmMode::Sun); any other word leaves mode
// untouched.
bool ReadMode(std::string_view value, WarmMode& mode) {
  for (const auto& [word, named] : kModes) {
    if (SameWord(value, word)) {
      mode = named;
      return true;
    }
  }
  return false;
}

std::string ModeWord(WarmMode mode) {
  for (const auto& [word, named] : kModes) {
    if (named == mode) return std::string(word);
  }
  return {};
}

// Both bounds are inclusive: with 0 and 60, "60" is stored and "61" is refused, leaving into as it
// was.
bool ReadBetween(std::string_view value, int lowest, int highest, int& into) {
  const std::optional<int> number = ReadWholeNumber(value);
  if (!number || *number < lowest || *number > highest) return false;
  into = *number;
  return true;
}

bool ReadNight(std::string_view value, int& kelvin) {
  int number = 0;
  // 4500 is accepted; 4550 lies in range but is not a multiple of 100, and 1800 is below 1900.
  if (!ReadBetween(value, kNightLowest, kNightHighest, number) || number % kNightStep != 0) {
    return false;
  }
  kelvin = number;
  return true;
}

bool ReadClock(std::string_view value, int& minute) {
  const std::optional<int> read = ReadClockTime(value);
  if (read) minute = *read;
  return read.has_value();
}

bool ReadDegrees(std::string_view value, double limit, double& degrees) {
  const std::optional<double> read = ReadDecimal(value);
  // The limits are inclusive and symmetric: latitude from -90 to 90, longitude from -180 to 180.
  if (!read || *read < -limit || *read > limit) return false;
  degrees = *read;
  return true;
}

bool ReadNaturalBreak(std::string_view value, int& minutes) {
  int number = 0;
  if (!ReadBetween(value, 0, kNaturalBreakLongest, number) ||
      (number != 0 && number < kNaturalBreakShortest)) {
    return false;
  }
  minutes = number;
  return true;
}

bool ReadSwitch(std::string_view value, bool& on) {
  // Only the exact texts "0" and "1"; "true" or "01" is refused.
  if (value != "0" && value != "1") return false;
  on = value == "1";
  return true;
}

bool ReadKey(std::string_view value, std::optional<HotKey>& key) {
  // The word off, in any case, clears the key; any other value must parse as a key combination.
  if (SameWord(value, "off")) {
    key.reset();
    return true;
  }
  const std::optional<HotKey> read = ParseHotKey(value);
  if (read) key = read;
  return read.has_value();
}

// The counterpart of ReadKey: no key is written as "off".
std::string KeyText(const std::optional<HotKey>& key) { return key ? FormatHotKey(*key) : "off"; }

// In the order a missing key is added.
const KnownKey kKnownKeys[] = {
    {"warm", "mode", kAcceptedMode,
     [](std::string_view v, MoreSettings& s) { return ReadMode(v, s.warm.mode); },
     [](const MoreSettings& s) { return ModeWord(s.warm.mode); }},
    {"warm", "night", kAcceptedNight,
     [](std::string_view v, MoreSettings& s) { return ReadNight(v, s.warm.nightKelvin); },
     [](const MoreSettings& s) { return std::to_string(s.warm.nightKelvin); }},
    {"warm", "from", kAcceptedFrom,
     [](std::string_view v, MoreSettings& s) { return ReadClock(v, s.warm.fromMinute); },
     [](const MoreSettings& s) { return FormatClockTime(s.warm.fromMinute); }},
    {"warm", "to", kAcceptedTo,
     [](std::string_view v, MoreSettings& s) { return ReadClock(v, s.warm.toMinute); },
     [](const MoreSettings& s) { return FormatClockTime(s.warm.toMinute); }},
    {"warm", "latitude", kAcceptedLatitude,
     [](std::string_view v, MoreSettings& s) {
       return ReadDegrees(v, kLatitudeLimit, s.warm.latitude);
     },
     [](const MoreSettings& s) { return FormatDecimal(s.warm.latitude); }},
    {"warm", "longitude", kAcceptedLongitude,
     [](std::string_view v, MoreSettings& s) {
       return ReadDegrees(v, kLongitudeLimit, s.warm.longitude);
     },
     [](const MoreSettings& s) { return FormatDecimal(s.warm.longitude); }},
    {"warm", "fade", kAcceptedFade,
     [](std::string_view v, MoreSettings& s) {
       // fade takes whole minutes from 0 to 60.
       return ReadBetween(v, 0, kFadeLongest, s.warm.fadeMinutes);
     },
     [](const MoreSettings& s) { return std::to_string(s.warm.fadeMinutes); }},
    {"keys", "darker", kAcceptedDarker,
     [](std::string_view v, MoreSettings& s) { return ReadKey(v, s.keys.darker); },
     [](const MoreSettings& s) { return KeyText(s.keys.darker); }},
    {"keys", "lighter", kAcceptedLighter,
     [](std::string_view v, MoreSettings& s) { return ReadKey(v, s.keys.lighter); },
     [](const MoreSettings& s) { return KeyText(s.keys.lighter); }},
    {"keys", "restore", kAcceptedRestore,
     [](std::string_view v, MoreSettings& s) { return ReadKey(v, s.keys.restore); },
     [](const MoreSettings& s) { return KeyText(s.keys.restore); }},
    {"keys", "warm", kAcceptedWarm,
     [](std::string_view v, MoreSettings& s) { return ReadKey(v, s.keys.warm); },
     [](const MoreSettings& s) { return KeyText(s.keys.warm); }},
    {"rhythm", "quiet_when_fullscreen", kAcceptedQuietWhenFullscreen,
     [](std::string_view v, MoreSettings& s) {
       // Written back as "1" or "0", the only texts ReadSwitch accepts, so a written value always
       // reads again.
       return ReadSwitch(v, s.rhythm.quietWhenFullscreen);
     },
     [](const MoreSettings& s) { return std::string(s.rhythm.quietWhenFullscreen ? "1" : "0"); }},
    {"rhythm", "natural_break", kAcceptedNaturalBreak,
     [](std::string_view v, MoreSettings& s) {
       return ReadNaturalBreak(v, s.rhythm.naturalBreakMinutes);
     },
     [](const MoreSettings& s) { return std::to_string(s.rhythm.naturalBreakMinutes); }},
};

}  // namespace

MoreSettingsReading ReadMoreSettings(const IniDocument& document) {
  MoreSettingsReading reading;
  for (const IniDocument::Line& line : document.Lines()) {
    if (line.kind == IniDocument::LineKind::Unreadable) {
      // Unreadable lines are reported with an empty key and the text for a line; the sort below
      // puts them among the refused values.
      reading.problems.push_back({line.number, "", kAcceptedLine});
    }
  }
  for (const KnownKey& known : kKnownKeys) {
    const IniDocument::Line* entry = document.Find(known.section, known.key);
    // A missing key is not a problem: the default stands.
    if (entry == nullptr) continue;
    // A value not accepted leaves the default: the reader writes only what it accepts.
    if (!known.read(entry->value, reading.settings)) {
      reading.problems.push_back({entry->number, std::string(known.key), known.accepted});
    }
  }
  std::stable_sort(
      reading.problems.begin(), reading.problems.end(),
      [](const MoreSettingsProblem& a, const MoreSettingsProblem& b) { return a.line < b.line; });
  return reading;
}

bool WriteMoreSettings(IniDocument& document, const MoreSettings& settings,
                       const MoreSettings& before) {
  bool changed = false;
  for (const KnownKey& known : kKnownKeys) {
    const std::string value = known.write(settings);
    // The comparison is with what the earlier settings would write, not with the file's text. A
    // key whose setting did not change therefore stays as the file has it, whether spelled "CLOCK"
    // or refused outright.
    if (document.Find(known.section, known.key) != nullptr && value == known.write(before)) {
      continue;
    }
    // A missing key is always added with the current value, even if unchanged, in table order
    // within its section.
    document.Set(known.section, known.key, value);
    changed = true;
  }
  // False means every known key was present and unchanged, and the document was left untouched.
  return changed;
}

}  // namespace muan
