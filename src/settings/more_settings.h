#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/warm_mode.h"
#include "settings/ini_document.h"
#include "settings/more_settings_hot_key.h"

namespace muan {

// The settings kept in muan.ini, beside the nine of se.txt:
//
//   [warm]    mode = off|on|clock|sun, night = kelvin (1900..6500, steps of 100),
//             from / to = HH:MM, latitude (-90..90, north), longitude (-180..180, east),
//             fade = minutes (0..60)
//   [keys]    darker, lighter, restore, warm = a key combination, or off
//   [rhythm]  quiet_when_fullscreen = 0|1, natural_break = 0 (off) or 3..60 minutes

// Warm light at night. The default place is Beijing.
struct WarmPreferences {
  WarmMode mode = WarmMode::Off;
  int nightKelvin = 3400;
  int fromMinute = 21 * 60;  // minutes of the day, 0..1439
  int toMinute = 7 * 60;
  double latitude = 39.90;
  double longitude = 116.41;
  int fadeMinutes = 30;

  bool operator==(const WarmPreferences&) const = default;
};

// The global hot keys; nothing is a key turned off.
struct KeySettings {
  std::optional<HotKey> darker = HotKey{kHotKeyControl | kHotKeyAlt, kKeyPageDown};
  std::optional<HotKey> lighter = HotKey{kHotKeyControl | kHotKeyAlt, kKeyPageUp};
  std::optional<HotKey> restore = HotKey{kHotKeyControl | kHotKeyAlt, kKeyEnd};
  std::optional<HotKey> warm = HotKey{kHotKeyControl | kHotKeyAlt, kKeyHome};

  bool operator==(const KeySettings&) const = default;
};

struct RhythmExtras {
  bool quietWhenFullscreen = true;
  int naturalBreakMinutes = 0;  // 0 is off

  bool operator==(const RhythmExtras&) const = default;
};

struct MoreSettings {
  WarmPreferences warm;
  KeySettings keys;
  RhythmExtras rhythm;

  bool operator==(const MoreSettings&) const = default;
};

// A line of the file that could not be used: an unreadable line (`key` empty) or a known key with
// a value it does not accept. `accepted` says what it accepts.
struct MoreSettingsProblem {
  int line = 0;
  std::string key;
  std::string accepted;

  bool operator==(const MoreSettingsProblem&) const = default;
};

struct MoreSettingsReading {
  MoreSettings settings;
  std::vector<MoreSettingsProblem> problems;  // in line order, one per line at most
};

// The settings a document holds: a key that is missing or holds a value it does not accept keeps
// its default, the others count all the same. Unknown sections and keys are no problem: a newer
// copy of the program may have written them.
MoreSettingsReading ReadMoreSettings(const IniDocument& document);

// Writes into the document every known key whose value in `settings` differs from its value in
// `before` (what the program had in use), and every known key the document lacks. Every other
// line stays as it stands, a value the key does not accept included. True when a line changed.
bool WriteMoreSettings(IniDocument& document, const MoreSettings& settings,
                       const MoreSettings& before);

}  // namespace muan
