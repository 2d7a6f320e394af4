/*
 * Checks what start-up takes from se.txt. A valid line sets the nine controls, the window colour,
 * the chimes and the reminder as the user's own clicks would. A missing, unopenable or invalid
 * file leaves the design-time values, changes no file, and raises at most one message, after the
 * window is shown. The fixture sets the clock and five minutes of uptime; IntervalsEnabled and
 * ReminderLocked fold several controls' enabled states into one answer. The chime cases check both
 * the first tick during start-up and a later minute tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/colour.h"
#include "fakes/app_fixture.h"

namespace muan::testing {
namespace {

// The unreadable-file message as it appears in the fake's event log, with a "box " prefix; it is
// counted there, not in notices.shown.
const std::string kUnreadableBox =
    "box 设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。";
// The half-hour chime is two tones and the hour chime three; tests compare the whole sequence the
// fake system records.
const std::vector<Tone> kHalfHourChime = {{3100, 150}, {3200, 150}};
const std::vector<Tone> kHourChime = {{3100, 150}, {3200, 100}, {3100, 150}};

// A program directory holding se.txt, started at a quiet clock minute a few minutes after the
// system started.
struct SettingsStartFixture : AppFixture {
  SettingsStartFixture() {
    fake.clock.now = {12, 15};
    // Five minutes in milliseconds, 300000.
    fake.clock.uptimeMilliseconds = 5 * 60000;
  }

  // True only when both options are enabled, so a pair with one greyed option reads as not
  // enabled.
  bool IntervalsEnabled() const {
    return window.halfHourChime.Enabled() && window.hourChime.Enabled();
  }
  // Locked means the arm button and both time boxes are disabled together.
  bool ReminderLocked() const {
    return !window.armReminderButton.Enabled() && !window.reminderHour.Enabled() &&
           !window.reminderMinute.Enabled();
  }
};

// The window as designed, with no file applied, and a white window colour; used after a rejected
// file to show that none of its values got in.
void ExpectDesignTimeValues(const SettingsStartFixture& f, const std::string& what) {
  const AssistantWindow& w = f.window;
  EXPECT_EQ(w.greenBackground.Value(), 0) << what;
  EXPECT_EQ(w.chimesOff.Value(), 0) << what;
  EXPECT_EQ(w.popUpFrequency.Text(), "120") << what;
  EXPECT_FALSE(w.halfHourChime.Value()) << what;
  EXPECT_TRUE(w.hourChime.Value()) << what;
  EXPECT_TRUE(f.IntervalsEnabled()) << what;
  EXPECT_EQ(w.reminderText.Text(), "") << what;
  EXPECT_EQ(w.reminderHour.Text(), "") << what;
  EXPECT_EQ(w.reminderMinute.Text(), "") << what;
  EXPECT_TRUE(w.armReminderButton.Enabled() && w.reminderHour.Enabled() &&
              w.reminderMinute.Enabled())
      << what;
  EXPECT_EQ(f.fake.system.windowColour, Rgb(255, 255, 255)) << what;
}

// The quoted text field holds a CR LF that must reach the reminder box intact. A 0 in the ninth
// field locks the reminder, and the checked chimes-off box greys both options while the hour
// option keeps the selection it got from -1. "45" is not in the list, yet it stays as the box's
// text.
TEST(StartUpSettings, RestoresAllNineValues) {
  SettingsStartFixture f;
  f.PutSettings("1,1,\"45\",0,-1,\"喝水\r\n休息\",\"7\",\"5\",0");
  f.Start();
  const AssistantWindow& w = f.window;
  EXPECT_EQ(w.greenBackground.Value(), 1);
  EXPECT_EQ(f.fake.system.windowColour, Rgb(218, 231, 209));
  EXPECT_EQ(w.chimesOff.Value(), 1);
  EXPECT_FALSE(w.halfHourChime.Enabled());  // greyed by the chimes-off box
  EXPECT_FALSE(w.hourChime.Enabled());
  EXPECT_EQ(w.popUpFrequency.Text(), "45");
  EXPECT_EQ(w.popUpFrequency.Items(), (std::vector<std::string>{"30", "60", "120"}));
  EXPECT_FALSE(w.halfHourChime.Value());
  EXPECT_TRUE(w.hourChime.Value());
  EXPECT_EQ(w.reminderText.Text(), "喝水\r\n休息");
  EXPECT_EQ(w.reminderHour.Text(), "7");
  EXPECT_EQ(w.reminderMinute.Text(), "5");
  EXPECT_TRUE(f.ReminderLocked());
  EXPECT_TRUE(f.fake.notices.shown.empty());
}

// -1 selects an option and 0 does not; when both are -1 the hour option is the one left selected.
// Only a chimes-off value of 1 greys the options, and only a green value of 1 colours the windows.
TEST(StartUpSettings, TheBoxesAndOptionsTakeTheFilesValuesAsTheirOwnClicksWould) {
  struct Case {
    const char* line;
    bool intervalsEnabled;
    bool halfHourSelected;
    bool hourSelected;
    std::uint32_t windowColour;
  };
  const Case cases[] = {
      // Chimes off greys the intervals; with both options non-zero the hour stays selected.
      {"0,1,\"30\",-1,-1,\"\",\"\",\"\",-1", false, false, true, Rgb(255, 255, 255)},
      // Neither option from zeros; the chimes on leave the intervals alone.
      {"0,0,\"120\",0,0,\"\",\"\",\"\",-1", true, false, false, Rgb(255, 255, 255)},
      // A greyed chimes-off box does not grey the intervals.
      {"0,2,\"120\",-1,0,\"\",\"\",\"\",-1", true, true, false, Rgb(255, 255, 255)},
      {"1,0,\"120\",0,-1,\"\",\"\",\"\",-1", true, false, true, Rgb(218, 231, 209)},
      // Only a checked box means green.
      {"2,0,\"120\",0,-1,\"\",\"\",\"\",-1", true, false, true, Rgb(255, 255, 255)},
  };
  for (const Case& c : cases) {
    SettingsStartFixture f;
    f.PutSettings(c.line);
    f.Start();
    EXPECT_EQ(f.IntervalsEnabled(), c.intervalsEnabled) << c.line;
    EXPECT_EQ(f.window.halfHourChime.Value(), c.halfHourSelected) << c.line;
    EXPECT_EQ(f.window.hourChime.Value(), c.hourSelected) << c.line;
    EXPECT_EQ(f.fake.system.windowColour, c.windowColour) << c.line;
  }
}

// The clock is set to minute 0 or 30 of 13:00, so Start itself lands on a chime minute. A value of
// 1 or 2 in the second field silences both chimes. Otherwise the selected option decides: the
// half-hour option chimes at :30, the hour option at :00, and neither option is silent.
TEST(StartUpSettings, TheChimesFollowTheFileFromTheFirstTick) {
  struct Case {
    const char* line;
    int minute;
    std::vector<Tone> chime;
  };
  const Case cases[] = {
      {"0,0,\"120\",0,-1,\"\",\"\",\"\",-1", 0, kHourChime},
      {"0,1,\"120\",0,-1,\"\",\"\",\"\",-1", 0, {}},
      {"0,2,\"120\",0,-1,\"\",\"\",\"\",-1", 0, {}},  // greyed is off too
      {"0,2,\"120\",-1,0,\"\",\"\",\"\",-1", 30, {}},
      {"0,0,\"120\",-1,0,\"\",\"\",\"\",-1", 30, kHalfHourChime},
      {"0,0,\"120\",-1,-1,\"\",\"\",\"\",-1", 30, {}},  // the hour chime is the one selected
      {"0,0,\"120\",-1,-1,\"\",\"\",\"\",-1", 0, kHourChime},
      {"0,0,\"120\",0,0,\"\",\"\",\"\",-1", 0, {}},
  };
  for (const Case& c : cases) {
    SettingsStartFixture f;
    f.PutSettings(c.line);
    f.fake.clock.now = {13, c.minute};
    f.app.Start();
    EXPECT_EQ(f.fake.system.tones, c.chime) << c.line << " at minute " << c.minute;
    // Cleared so that the second check counts only what the tick itself plays.
    f.fake.system.tones.clear();
    // The clock is not moved, so the tick falls on the same minute and must play the same chime
    // again.
    f.app.OnTimer(TimerId::Minute);
    EXPECT_EQ(f.fake.system.tones, c.chime) << c.line << " at minute " << c.minute;
  }
}

// The armed time 12:15 is the fixture's minute, so Start shows the text in the hint box at once.
// After the hint is cleared and the window is hidden to the tray, a minute tick shows it again and
// brings the window back into view.
TEST(StartUpSettings, AnArmedReminderIsLockedAndLiveFromTheFirstTick) {
  SettingsStartFixture f;
  f.PutSettings("0,0,\"120\",0,-1,\"该休息了\",\"12\",\"15\",0");
  f.Start();
  EXPECT_TRUE(f.ReminderLocked());
  EXPECT_EQ(f.window.hintBox.Text(), "该休息了");

  f.window.hintBox.SetText("");
  f.window.CloseToTray();
  f.app.OnTimer(TimerId::Minute);
  EXPECT_EQ(f.window.hintBox.Text(), "该休息了");
  EXPECT_TRUE(f.window.window.Visible());
}

// The same text and time with -1 in the ninth field stay editable, and nothing is shown at 12:15.
TEST(StartUpSettings, AReminderNotArmedInTheFileStaysEditableAndSilent) {
  SettingsStartFixture f;
  f.PutSettings("0,0,\"120\",0,-1,\"该休息了\",\"12\",\"15\",-1");
  f.Start();
  EXPECT_TRUE(f.window.armReminderButton.Enabled());
  EXPECT_TRUE(f.window.reminderHour.Enabled());
  EXPECT_TRUE(f.window.reminderMinute.Enabled());
  EXPECT_EQ(f.window.reminderHour.Text(), "12");
  EXPECT_NE(f.window.hintBox.Text(), "该休息了");
}

TEST(StartUpSettings, WithoutAUsableFileStartsFromTheDesignAndTouchesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> line;   // UTF-8, put in the files' code page
    std::optional<std::string> bytes;  // as they stand
    bool notOrdinary = false;  // there, but cannot be opened: a directory, a file held locked
  };
  // Rejections cover a check box value of 3, eight or ten items instead of nine, a word where a
  // number belongs, bytes that are not valid in the files' code page, and a good line in a file
  // that cannot be opened.
  const Case cases[] = {
      {"missing (first run)", std::nullopt, std::nullopt},
      {"empty", std::nullopt, ""},
      {"check box value 3", "3,0,\"120\",0,-1,\"\",\"\",\"\",-1", std::nullopt},
      {"eight items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\"", std::nullopt},
      {"ten items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\",0,9", std::nullopt},
      {"not a number", "1,1,\"45\",yes,0,\"x\",\"7\",\"5\",0", std::nullopt},
      {"not the files' code page", std::nullopt, "1,1,\"\x81\x20\",-1,0,\"x\",\"7\",\"5\",0\r\n"},
      {"a directory or a locked file", "0,1,\"60\",0,-1,\"\",\"\",\"\",-1", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SettingsStartFixture f;
    if (c.line) f.PutSettings(*c.line);
    if (c.bytes) f.fake.files.files["se.txt"] = *c.bytes;
    if (c.notOrdinary) f.fake.files.notOrdinary.insert("se.txt");
    // Taken after each case has placed its file, so the check shows start-up neither deleted nor
    // rewrote it.
    const std::map<std::string, std::string> before = f.fake.files.files;
    f.app.Start();
    ExpectDesignTimeValues(f, c.what);
    EXPECT_EQ(f.fake.files.files, before) << c.what;
    EXPECT_EQ(f.fake.files.replaces, 0) << c.what;
    // A missing file is a first run and raises no message; an empty file, a bad line or an
    // unopenable file each raise exactly one.
    const bool told = c.line || c.bytes || c.notOrdinary;
    const std::vector<std::string>& events = f.fake.events;
    const auto box = std::find(events.begin(), events.end(), kUnreadableBox);
    EXPECT_EQ(std::count(events.begin(), events.end(), kUnreadableBox), told ? 1 : 0) << c.what;
    if (told) {
      // Told once the window is in view, so that the user sees what the message is about.
      const auto shown = std::find(events.begin(), events.end(), "window shown");
      // If "window shown" is never recorded, find returns end, its index is the log's size, and
      // this comparison fails.
      EXPECT_LT(shown - events.begin(), box - events.begin()) << c.what;
    }
  }
}

}  // namespace
}  // namespace muan::testing
