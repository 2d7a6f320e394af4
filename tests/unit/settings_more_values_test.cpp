#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/ini_document.h"
#include "settings/more_settings.h"

namespace muan::testing {
namespace {

// What each key accepts, as the user reads it.
const std::map<std::string, std::string> kAccepted = {
    {"mode", "mode 应为 off、on、clock 或 sun"},
    {"night", "night 应为 1900 到 6500 之间、100 的整数倍的色温"},
    {"from", "from 应为 00:00 到 23:59 之间的时刻，写作 时:分，如 21:00"},
    {"to", "to 应为 00:00 到 23:59 之间的时刻，写作 时:分，如 07:00"},
    {"latitude", "latitude 应为 -90 到 90 之间的纬度，北纬为正"},
    {"longitude", "longitude 应为 -180 到 180 之间的经度，东经为正"},
    {"fade", "fade 应为 0 到 60 之间的分钟数"},
    {"darker", "darker 应为组合键（如 Ctrl+Alt+PageDown，须含 Ctrl、Alt 或 Win）或 off"},
    {"lighter", "lighter 应为组合键（如 Ctrl+Alt+PageUp，须含 Ctrl、Alt 或 Win）或 off"},
    {"restore", "restore 应为组合键（如 Ctrl+Alt+End，须含 Ctrl、Alt 或 Win）或 off"},
    {"warm", "warm 应为组合键（如 Ctrl+Alt+Home，须含 Ctrl、Alt 或 Win）或 off"},
    {"quiet_when_fullscreen", "quiet_when_fullscreen 应为 0 或 1"},
    {"natural_break", "natural_break 应为 0（关闭）或 3 到 60 之间的分钟数"},
};

// Modifier bits, combined with | in HotKey values. The key numbers used with them match the name
// table in EveryKeyNameAndItsVirtualKey.
constexpr std::uint32_t kAlt = 1, kCtrl = 2, kShift = 4, kWin = 8;

// One value of one key: the settings it makes from the defaults, or none when it is refused.
struct ValueCase {
  // section is the heading the key is placed under; the read test builds each document from these
  // three fields alone.
  std::string section;
  std::string key;
  std::string value;
  std::function<void(MoreSettings&)> reads;  // empty: refused
};

// An empty function marks a refused value in the table more plainly than {}.
std::function<void(MoreSettings&)> Refused() { return {}; }

const std::vector<ValueCase>& ValueCases() {
  // Built once on first use and shared by the read and write tests, so a case added here is
  // checked both ways. The cases pin the rules: mode in any case; night a whole multiple of 100
  // from 1900 to 6500, with no sign, fraction or unit; times with two digits on each side of ':';
  // degrees in plain decimals with an optional sign or leading point, but no comma or exponent;
  // fade 0 to 60; natural_break 0 or 3 to 60. 179.99999999999999999 reads as the double 180, like
  // the literal.
  static const std::vector<ValueCase> cases = {
      {"warm", "mode", "off", [](MoreSettings& s) { s.warm.mode = WarmMode::Off; }},
      {"warm", "mode", "on", [](MoreSettings& s) { s.warm.mode = WarmMode::On; }},
      {"warm", "mode", "clock", [](MoreSettings& s) { s.warm.mode = WarmMode::Clock; }},
      {"warm", "mode", "Sun", [](MoreSettings& s) { s.warm.mode = WarmMode::Sun; }},
      {"warm", "mode", "sunset", Refused()},
      {"warm", "mode", "1", Refused()},
      {"warm", "mode", "", Refused()},

      {"warm", "night", "1900", [](MoreSettings& s) { s.warm.nightKelvin = 1900; }},
      {"warm", "night", "6500", [](MoreSettings& s) { s.warm.nightKelvin = 6500; }},
      {"warm", "night", "2700", [](MoreSettings& s) { s.warm.nightKelvin = 2700; }},
      {"warm", "night", "1899", Refused()},
      {"warm", "night", "1800", Refused()},
      {"warm", "night", "6550", Refused()},
      {"warm", "night", "6600", Refused()},
      {"warm", "night", "3450", Refused()},
      {"warm", "night", "3400.0", Refused()},
      {"warm", "night", "-3400", Refused()},
      {"warm", "night", "3400K", Refused()},
      {"warm", "night", "99999999999999999999", Refused()},

      {"warm", "from", "00:00", [](MoreSettings& s) { s.warm.fromMinute = 0; }},
      {"warm", "from", "23:59", [](MoreSettings& s) { s.warm.fromMinute = 1439; }},
      {"warm", "from", "19:30", [](MoreSettings& s) { s.warm.fromMinute = 1170; }},
      {"warm", "from", "24:00", Refused()},
      {"warm", "from", "12:60", Refused()},
      {"warm", "from", "7:5", Refused()},
      {"warm", "from", "7:05", Refused()},
      {"warm", "from", "07.05", Refused()},
      {"warm", "from", "0705", Refused()},
      {"warm", "to", "06:45", [](MoreSettings& s) { s.warm.toMinute = 405; }},
      {"warm", "to", "24:00", Refused()},
      {"warm", "to", "-1:00", Refused()},

      {"warm", "latitude", "90", [](MoreSettings& s) { s.warm.latitude = 90; }},
      {"warm", "latitude", "-90.00", [](MoreSettings& s) { s.warm.latitude = -90; }},
      {"warm", "latitude", "+31.25", [](MoreSettings& s) { s.warm.latitude = 31.25; }},
      {"warm", "latitude", "-33.875", [](MoreSettings& s) { s.warm.latitude = -33.875; }},
      {"warm", "latitude", ".5", [](MoreSettings& s) { s.warm.latitude = 0.5; }},
      // Decimals that binary cannot hold exactly read as the nearest double, like a literal.
      {"warm", "latitude", "39.9042", [](MoreSettings& s) { s.warm.latitude = 39.9042; }},
      {"warm", "latitude", "0.1", [](MoreSettings& s) { s.warm.latitude = 0.1; }},
      {"warm", "latitude", "-0.0003", [](MoreSettings& s) { s.warm.latitude = -0.0003; }},
      {"warm", "longitude", "116.41", [](MoreSettings& s) { s.warm.longitude = 116.41; }},
      {"warm", "longitude", "-122.4194", [](MoreSettings& s) { s.warm.longitude = -122.4194; }},
      {"warm", "longitude", "179.99999999999999999",
       [](MoreSettings& s) { s.warm.longitude = 179.99999999999999999; }},
      {"warm", "latitude", "90.01", Refused()},
      {"warm", "latitude", "-90.01", Refused()},
      {"warm", "latitude", "39,90", Refused()},
      {"warm", "latitude", "4e1", Refused()},
      {"warm", "latitude", "N39.9", Refused()},
      {"warm", "latitude", ".", Refused()},
      {"warm", "longitude", "-180", [](MoreSettings& s) { s.warm.longitude = -180; }},
      {"warm", "longitude", "180", [](MoreSettings& s) { s.warm.longitude = 180; }},
      {"warm", "longitude", "180.001", Refused()},
      {"warm", "longitude", "-181", Refused()},

      {"warm", "fade", "0", [](MoreSettings& s) { s.warm.fadeMinutes = 0; }},
      {"warm", "fade", "60", [](MoreSettings& s) { s.warm.fadeMinutes = 60; }},
      {"warm", "fade", "61", Refused()},
      {"warm", "fade", "-1", Refused()},
      {"warm", "fade", "ten", Refused()},

      {"keys", "darker", "Ctrl+Alt+Down",
       [](MoreSettings& s) {
         // Hot keys need Ctrl, Alt or Win. Each modifier may appear once, before a single named
         // key, with names in any case and spaces allowed around '+'. F25 and Enter have no name.
         // Here 0x28 is Down in the name table.
         s.keys.darker = HotKey{kCtrl | kAlt, 0x28};
       }},
      {"keys", "darker", "off", [](MoreSettings& s) { s.keys.darker.reset(); }},
      {"keys", "darker", "OFF", [](MoreSettings& s) { s.keys.darker.reset(); }},
      {"keys", "lighter", "win+f12",
       [](MoreSettings& s) {
         // 0x7B is F12, two past F10's 0x79.
         s.keys.lighter = HotKey{kWin, 0x7B};
       }},
      {"keys", "lighter", "Shift+Ctrl+Up",
       [](MoreSettings& s) {
         // Shift counts only alongside Ctrl, Alt or Win, as the refused Shift+PageDown shows.
         s.keys.lighter = HotKey{kShift | kCtrl, 0x26};
       }},
      {"keys", "restore", "Alt + 0",
       [](MoreSettings& s) {
         // 0x30 is the key named 0, and the spaces around '+' are ignored.
         s.keys.restore = HotKey{kAlt, 0x30};
       }},
      {"keys", "warm", "Ctrl+Alt+Shift+Win+Z",
       [](MoreSettings& s) {
         // All four modifiers at once are allowed; 0x5A is Z.
         s.keys.warm = HotKey{kCtrl | kAlt | kShift | kWin, 0x5A};
       }},
      {"keys", "darker", "Shift+PageDown", Refused()},
      {"keys", "darker", "PageDown", Refused()},
      {"keys", "lighter", "Ctrl+Alt", Refused()},
      {"keys", "lighter", "Ctrl+Ctrl+A", Refused()},
      {"keys", "restore", "Ctrl+Alt+F25", Refused()},
      {"keys", "restore", "Ctrl+Alt+Enter", Refused()},
      {"keys", "warm", "Ctrl++A", Refused()},
      {"keys", "warm", "Ctrl+A+Alt", Refused()},
      {"keys", "warm", "", Refused()},

      {"rhythm", "quiet_when_fullscreen", "0",
       [](MoreSettings& s) { s.rhythm.quietWhenFullscreen = false; }},
      {"rhythm", "quiet_when_fullscreen", "1",
       [](MoreSettings& s) { s.rhythm.quietWhenFullscreen = true; }},
      {"rhythm", "quiet_when_fullscreen", "2", Refused()},
      {"rhythm", "quiet_when_fullscreen", "yes", Refused()},
      {"rhythm", "natural_break", "0", [](MoreSettings& s) { s.rhythm.naturalBreakMinutes = 0; }},
      {"rhythm", "natural_break", "3", [](MoreSettings& s) { s.rhythm.naturalBreakMinutes = 3; }},
      {"rhythm", "natural_break", "60", [](MoreSettings& s) { s.rhythm.naturalBreakMinutes = 60; }},
      {"rhythm", "natural_break", "2", Refused()},
      {"rhythm", "natural_break", "1", Refused()},
      {"rhythm", "natural_break", "61", Refused()},
  };
  return cases;
}

TEST(MoreSettingsRead, EachValueIsReadOrRefusedWithWhatTheKeyAccepts) {
  for (const ValueCase& c : ValueCases()) {
    const std::string line = c.key + " = " + c.value;
    const MoreSettingsReading reading =
        ReadMoreSettings(IniDocument::Parse("[" + c.section + "]\r\n" + line + "\r\n"));
    MoreSettings expected;
    // An accepted value gives the defaults with the case's change applied and no problem.
    if (c.reads) {
      c.reads(expected);
      EXPECT_TRUE(reading.problems.empty()) << line;
    } else {
      // A refused value gives exactly one problem and leaves every setting at its default.
      const std::vector<MoreSettingsProblem> problem = {{2, c.key, kAccepted.at(c.key)}};
      EXPECT_EQ(reading.problems, problem) << line;
    }
    // The whole settings compare in both branches, so a value must not leak into another field
    // either.
    EXPECT_EQ(reading.settings, expected) << line;
  }
}

TEST(MoreSettingsRead, TheDefaults) {
  // An empty document holds no keys, so what comes back is the defaults alone: 21 * 60 = 1260 and
  // 7 * 60 = 420 minutes, and each default key is Ctrl+Alt with PageDown, PageUp, End or Home from
  // the name table.
  const MoreSettings defaults = ReadMoreSettings(IniDocument()).settings;
  EXPECT_EQ(defaults.warm.mode, WarmMode::Off);
  EXPECT_EQ(defaults.warm.nightKelvin, 3400);
  EXPECT_EQ(defaults.warm.fromMinute, 21 * 60);
  EXPECT_EQ(defaults.warm.toMinute, 7 * 60);
  EXPECT_EQ(defaults.warm.latitude, 39.90);
  EXPECT_EQ(defaults.warm.longitude, 116.41);
  EXPECT_EQ(defaults.warm.fadeMinutes, 30);
  EXPECT_EQ(defaults.keys.darker, (HotKey{kCtrl | kAlt, 0x22}));
  EXPECT_EQ(defaults.keys.lighter, (HotKey{kCtrl | kAlt, 0x21}));
  EXPECT_EQ(defaults.keys.restore, (HotKey{kCtrl | kAlt, 0x23}));
  EXPECT_EQ(defaults.keys.warm, (HotKey{kCtrl | kAlt, 0x24}));
  EXPECT_TRUE(defaults.rhythm.quietWhenFullscreen);
  EXPECT_EQ(defaults.rhythm.naturalBreakMinutes, 0);
}

TEST(MoreSettingsRead, AKnownKeyCountsOnlyInItsOwnSection) {
  // night before any heading or inside [keys], and warm keys under [keys] or an unknown section,
  // are neither read nor checked, so even nonsense values raise no problem.
  const MoreSettingsReading reading =
      ReadMoreSettings(IniDocument::Parse("night = 2000\r\n"
                                          "[keys]\r\n"
                                          "night = 2100\r\n"
                                          "mode = nonsense\r\n"
                                          "[later]\r\n"
                                          "fade = 99\r\n"));
  EXPECT_EQ(reading.settings, MoreSettings());
  EXPECT_TRUE(reading.problems.empty());
}

TEST(MoreSettingsRead, TheFirstOfARepeatedKeyCountsAndOnlyItIsChecked) {
  const MoreSettingsReading reading =
      ReadMoreSettings(IniDocument::Parse("[warm]\r\n"
                                          "night = 2000\r\n"
                                          "night = 7000\r\n"
                                          "fade = 70\r\n"
                                          "fade = 10\r\n"));
  MoreSettings expected;
  expected.warm.nightKelvin = 2000;
  EXPECT_EQ(reading.settings, expected);
  const std::vector<MoreSettingsProblem> problems = {{4, "fade", kAccepted.at("fade")}};
  EXPECT_EQ(reading.problems, problems);
}

// Every key's keys: the name and virtual-key number of each key a combination may end in, read
// in any case and written as listed.
TEST(HotKeyText, EveryKeyNameAndItsVirtualKey) {
  struct Case {
    std::string name;
    std::uint32_t virtualKey;
  };
  // Each run is listed at both ends, 0 and 9, A and Z, F1 and F24, so the ranges are pinned.
  std::vector<Case> cases = {
      {"PageUp", 0x21}, {"PageDown", 0x22}, {"End", 0x23},  {"Home", 0x24},   {"Left", 0x25},
      {"Up", 0x26},     {"Right", 0x27},    {"Down", 0x28}, {"Insert", 0x2D}, {"Delete", 0x2E},
      {"0", 0x30},      {"9", 0x39},        {"A", 0x41},    {"M", 0x4D},      {"Z", 0x5A},
      {"F1", 0x70},     {"F10", 0x79},      {"F24", 0x87},
  };
  for (const Case& c : cases) {
    const HotKey key{kCtrl, c.virtualKey};
    EXPECT_EQ(ParseHotKey("Ctrl+" + c.name), key) << c.name;
    std::string lower = "ctrl+" + c.name;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(ParseHotKey(lower), key) << lower;
    // Formatting gives the listed spelling whatever case was read.
    EXPECT_EQ(FormatHotKey(key), "Ctrl+" + c.name);
  }
  // Refused: F0 and the zero-padded F01, a space inside a name, an unlisted short name, two
  // letters, and a non-ASCII letter.
  for (const char* refused :
       {"Ctrl+F0", "Ctrl+F01", "Ctrl+F 1", "Ctrl+PgUp", "Ctrl+AA", "Ctrl+ä"}) {
    EXPECT_EQ(ParseHotKey(refused), std::nullopt) << refused;
  }
}

TEST(HotKeyText, ModifiersAreWrittenCtrlAltShiftWinWhateverTheOrderRead) {
  const auto rewritten = [](const char* text) -> std::optional<std::string> {
    const std::optional<HotKey> key = ParseHotKey(text);
    if (!key) return std::nullopt;
    return FormatHotKey(*key);
  };
  // Modifiers come out in Ctrl, Alt, Shift, Win order and names in their listed case, whatever
  // order and case they were read in.
  EXPECT_EQ(rewritten("WIN+shift+ALT+ctrl+x"), "Ctrl+Alt+Shift+Win+X");
  EXPECT_EQ(rewritten(" alt +  home "), "Alt+Home");
  // A key without a name formats as empty text.
  EXPECT_EQ(FormatHotKey(HotKey{kCtrl, 0x0D}), "") << "no name for Enter";
}

TEST(MoreSettingsWrite, WhatIsWrittenReadsBackAsTheSameSettings) {
  // Each value the reader takes, written into an empty file and read again.
  for (const ValueCase& c : ValueCases()) {
    // Refused cases are skipped, since only values the reader takes can round-trip.
    if (!c.reads) continue;
    MoreSettings settings;
    c.reads(settings);
    IniDocument document;
    // Every key is missing from an empty document, so the call reports a change.
    EXPECT_TRUE(WriteMoreSettings(document, settings, MoreSettings()));
    const MoreSettingsReading reread = ReadMoreSettings(IniDocument::Parse(document.Render()));
    // Doubles must read back exactly, which the long decimals and -0.0003 in the table put to the
    // test.
    EXPECT_EQ(reread.settings, settings) << c.key << " = " << c.value;
    EXPECT_TRUE(reread.problems.empty()) << c.key << " = " << c.value;
  }
}

TEST(MoreSettingsWrite, ValuesAreWrittenInTheirOwnSpelling) {
  MoreSettings settings;
  settings.warm.mode = WarmMode::Clock;
  // Times are written with two-digit hours and minutes: 5 gives 00:05, and 9 * 60 + 30 = 570 gives
  // 09:30.
  settings.warm.fromMinute = 5;
  settings.warm.toMinute = 9 * 60 + 30;
  // Degrees keep at least two decimals: 151.2 is written 151.20, while -33.8688 keeps all four.
  settings.warm.latitude = -33.8688;
  settings.warm.longitude = 151.2;
  // 0x72 is F3, two past F1's 0x70; the modifiers are written Shift then Win.
  settings.keys.darker = HotKey{kWin | kShift, 0x72};
  settings.keys.warm.reset();
  settings.rhythm.quietWhenFullscreen = false;
  // The existing mode line is rewritten in place, and the other keys and the two missing sections
  // follow it.
  IniDocument document = IniDocument::Parse("[warm]\r\nmode = off\r\n");
  WriteMoreSettings(document, settings, MoreSettings());
  EXPECT_EQ(document.Render(),
            "[warm]\r\n"
            "mode = clock\r\n"
            "night = 3400\r\n"
            "from = 00:05\r\n"
            "to = 09:30\r\n"
            "latitude = -33.8688\r\n"
            "longitude = 151.20\r\n"
            "fade = 30\r\n"
            "\r\n"
            "[keys]\r\n"
            "darker = Shift+Win+F3\r\n"
            "lighter = Ctrl+Alt+PageUp\r\n"
            "restore = Ctrl+Alt+End\r\n"
            "warm = off\r\n"
            "\r\n"
            "[rhythm]\r\n"
            "quiet_when_fullscreen = 0\r\n"
            "natural_break = 0\r\n");
}

TEST(MoreSettingsWrite, OnlyChangedOrMissingKeysAreTouched) {
  // night = 99999 is refused on reading, so the settings hold the default 3400 for it; from, to,
  // longitude and fade are absent.
  const std::string text =
      "[warm]\r\n"
      "mode=sun\r\n"
      "night = 99999\r\n"
      "latitude = 39.9\r\n"
      "[keys]\r\n"
      "darker = ctrl+alt+pagedown\r\n"
      "lighter = off\r\n"
      "restore = Ctrl+Alt+End\r\n"
      "warm = Ctrl+Alt+Home\r\n"
      "[rhythm]\r\n"
      "quiet_when_fullscreen = 1\r\n"
      "natural_break = 0\r\n";
  IniDocument document = IniDocument::Parse(text);
  // reading.settings serves as both the new and the previous settings below, so nothing counts as
  // changed.
  const MoreSettingsReading reading = ReadMoreSettings(document);

  // Nothing changed, but from, to, longitude and fade are missing.
  EXPECT_TRUE(WriteMoreSettings(document, reading.settings, reading.settings));
  // Missing warm keys go after latitude, the last warm setting, with no blank line added before
  // [keys]. The refused night and hand-written lines like mode=sun stay as written.
  const std::string completed =
      "[warm]\r\n"
      "mode=sun\r\n"
      "night = 99999\r\n"
      "latitude = 39.9\r\n"
      "from = 21:00\r\n"
      "to = 07:00\r\n"
      "longitude = 116.41\r\n"
      "fade = 30\r\n"
      "[keys]\r\n"
      "darker = ctrl+alt+pagedown\r\n"
      "lighter = off\r\n"
      "restore = Ctrl+Alt+End\r\n"
      "warm = Ctrl+Alt+Home\r\n"
      "[rhythm]\r\n"
      "quiet_when_fullscreen = 1\r\n"
      "natural_break = 0\r\n";
  EXPECT_EQ(document.Render(), completed);
  // With every key present and nothing changed, the call reports no change and leaves the document
  // as it was.
  EXPECT_FALSE(WriteMoreSettings(document, reading.settings, reading.settings))
      << "every key there and nothing changed";
  EXPECT_EQ(document.Render(), completed);

  // The refused night changed by the user, and darker: only their lines are new.
  MoreSettings changed = reading.settings;
  changed.warm.nightKelvin = 2500;
  // 0x44 is D, three past A's 0x41.
  changed.keys.darker = HotKey{kCtrl | kAlt, 0x44};
  // Compared with the previous settings, only night and darker differ; 13 and 26 are the lengths
  // of the old lines being replaced.
  EXPECT_TRUE(WriteMoreSettings(document, changed, reading.settings));
  std::string expected = completed;
  expected.replace(expected.find("night = 99999"), 13, "night = 2500");
  expected.replace(expected.find("darker = ctrl+alt+pagedown"), 26, "darker = Ctrl+Alt+D");
  EXPECT_EQ(document.Render(), expected);
}

}  // namespace
}  // namespace muan::testing
