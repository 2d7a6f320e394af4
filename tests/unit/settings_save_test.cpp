/*
 * Checks that pressing Save writes se.txt as one line of nine comma-separated values ending in CR
 * LF, with the reminder text in the files' code page, and that the user gets exactly one notice.
 * It also checks that a failed write leaves the old file, the window and the program as they were.
 * SaveFixture fixes the clock, presses the button and returns only that press's notices and the
 * file's bytes. Later tests feed whole files through start-up and save them back, and save through
 * the window before starting a second fixture on the same files to check the round trip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"

namespace muan::testing {
namespace {

// The one notice expected after a successful press, in the "text | title" form that Save() builds.
const std::string kSavedBox = "保存完毕 | 数据保存";
// The one notice expected when the write fails; it says the existing settings file is kept, which
// the failure test checks against the bytes.
const std::string kNotSavedBox =
    "设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。 | 数据保存";

// The program started at a quiet clock minute; Save as the user presses it.
struct SaveFixture : AppFixture {
  SaveFixture() { fake.clock.now = {12, 15}; }

  // What the user was told by the press, as "text | title".
  std::vector<std::string> Save() {
    // Clearing first keeps notices raised by start-up, such as an unreadable-file box, out of this
    // press's answer.
    fake.notices.shown.clear();
    window.saveButton.Click();
    std::vector<std::string> told;
    for (const Notice& notice : fake.notices.shown)
      told.push_back(notice.text + " | " + notice.title);
    return told;
  }
  // std::nullopt when the fake store holds no se.txt, so "never written" stays distinct from
  // "written empty".
  std::optional<std::string> File() const { return fake.files.Bytes("se.txt"); }
};

// The default line read field by field: both boxes 0, frequency "120" in quotes, half-hour option
// 0, hour option -1, three empty quoted reminder fields, and -1 for a reminder that is not armed.
TEST(SaveSettings, TheDesignTimeValuesWriteTheDefaultLine) {
  SaveFixture f;
  f.Start();
  EXPECT_EQ(f.Save(), std::vector<std::string>{kSavedBox});
  EXPECT_EQ(f.File(), "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n");
}

// Checked boxes write 1, the selected half-hour option -1 and the other 0, and the armed reminder
// 0. Saving twice shows a second press replaces the file with the same line and again reports
// success. The reminder text leaves as code-page bytes, not as its UTF-8 form.
TEST(SaveSettings, WritesExactlyWhatTheUserChangedInTheFilesCodePage) {
  SaveFixture f;
  f.Start();
  f.window.greenBackground.Click();
  f.window.chimesOff.Click();
  f.window.popUpFrequency.UserEdited("60");
  f.window.halfHourChime.Click();
  f.window.reminderText.UserEdited("喝水𠀀");  // 𠀀 takes four bytes
  f.window.reminderHour.UserEdited("7");
  f.window.reminderMinute.UserEdited("5");
  f.window.armReminderButton.Click();
  EXPECT_EQ(f.Save(), std::vector<std::string>{kSavedBox});
  EXPECT_EQ(f.Save(), std::vector<std::string>{kSavedBox});
  EXPECT_EQ(f.File(), "1,1,\"60\",-1,0,\"\xBA\xC8\xCB\xAE\x95\x32\x82\x36\",\"7\",\"5\",0\r\n");

  // Changed back, the next save writes the new state: unchecked, on, disarmed, the hour chime.
  f.window.greenBackground.Click();
  // Second clicks uncheck both boxes, and choosing the hour chime takes the selection from the
  // half-hour option, so the fourth and fifth fields swap to 0 and -1.
  f.window.chimesOff.Click();
  f.window.hourChime.Click();
  // After the reset, the hour and minute are saved as "0" rather than the "7" and "5" typed
  // earlier, while the frequency keeps its "60".
  f.window.resetReminderButton.Click();
  f.window.reminderText.UserEdited("");
  f.Save();
  EXPECT_EQ(f.File(), "0,0,\"60\",0,-1,\"\",\"0\",\"0\",-1\r\n");
}

// Each cause of failure must give the not-saved box once, leave se.txt byte for byte as
// PutSettings wrote it, keep the program running and keep the unsaved edit in the window.
TEST(SaveSettings, AFailedSaveKeepsTheOldFileSaysSoAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    bool readOnlyDirectory;
    bool notOrdinary;
    std::string reminderText;
  };
  const Case cases[] = {
      {"read-only folder", true, false, "x"},
      {"se.txt held locked", false, true, "x"},
      {"text the file's code page cannot hold", false, false, "\xFF"},
  };
  for (const Case& c : cases) {
    SaveFixture f;
    // The old file is written before Start so that start-up reads it, and `old` keeps its bytes
    // for the comparison after the failed press.
    f.PutSettings("1,1,\"30\",-1,0,\"old\",\"1\",\"2\",-1");
    const std::optional<std::string> old = f.File();
    // The failure flags are set only after PutSettings has written the old file, so that first
    // write is unaffected.
    f.fake.files.readOnlyDirectory = c.readOnlyDirectory;
    if (c.notOrdinary) f.fake.files.notOrdinary.insert("se.txt");
    f.Start();
    f.window.popUpFrequency.UserEdited("60");
    f.window.reminderText.UserEdited(c.reminderText);
    EXPECT_EQ(f.Save(), std::vector<std::string>{kNotSavedBox}) << c.what;
    EXPECT_EQ(f.File(), old) << c.what;
    EXPECT_FALSE(f.window.window.Ended()) << c.what;
    // The edit survives, so the user can remove the cause and press Save again.
    EXPECT_EQ(f.window.popUpFrequency.Text(), "60") << c.what;
  }
}

// Files of the earlier program are in code page 936, where the euro sign is the one byte 0x80.
TEST(SaveSettings, AFileReadAtStartUpIsSavedBackUnchanged) {
  // Each string is a whole file, including its final CR LF. Start-up must read it without a
  // notice, and Save must write it back byte for byte, even where it holds values the window's own
  // clicks cannot produce.
  const std::string files[] = {
      // 该休息了 CR LF 看远处, armed at 7:05
      "1,0,\"60\",-1,0,\"\xB8\xC3\xD0\xDD\xCF\xA2\xC1\xCB\r\n\xBF\xB4\xD4\xB6\xB4\xA6\",\"7\","
      "\"5\",0\r\n",
      // 交房租€800
      "0,0,\"120\",0,-1,\"\xBD\xBB\xB7\xBF\xD7\xE2\x80\x38\x30\x30\",\"9\",\"30\",-1\r\n",
      "0,1,\"30\",-1,0,\"\x80\x80 \x80\",\"\",\"\",-1\r\n",
      // Greyed boxes, neither option, and an armed time no keyboard could arm: 0７ and 五.
      "2,2,\"\xA3\xB1\xA3\xB2\xA3\xB0\",0,0,\"x\",\"0\xA3\xB7\",\"\xCE\xE5\",0\r\n",
  };
  for (const std::string& file : files) {
    SaveFixture f;
    f.fake.files.files["se.txt"] = file;
    f.Start();
    // A file that reads without trouble must raise no notice at start-up.
    EXPECT_TRUE(f.fake.notices.shown.empty()) << file;
    f.Save();
    EXPECT_EQ(f.File(), file);
  }
}

// Builds the printable ASCII run from space to tilde, leaving out the double quote, which in the
// file opens and closes the text fields.
std::string PrintableAsciiWithoutQuote() {
  std::string text;
  for (char c = ' '; c <= '~'; ++c) {
    if (c != '"') text += c;
  }
  return text;
}

// What the user set, saved, and shown by the next start.
struct Values {
  // 0 unchecked, 1 checked, 2 greyed, as in the file's first two fields.
  int greenBackground;
  int chimesOff;
  std::string frequency;
  // true selects the half-hour option and false the hour option, so a row always has exactly one
  // option selected.
  bool halfHourChime;
  std::string reminderText;
  std::string hour;
  std::string minute;
  bool armed;
};

// The boxes are set with SetValue instead of clicks so that the greyed value 2 can be reached;
// everything else goes through edits and clicks as a user makes them.
void SetThroughTheWindow(AssistantWindow& w, const Values& v) {
  w.greenBackground.SetValue(v.greenBackground);
  w.chimesOff.SetValue(v.chimesOff);
  w.popUpFrequency.UserEdited(v.frequency);
  (v.halfHourChime ? w.halfHourChime : w.hourChime).Click();
  w.reminderText.UserEdited(v.reminderText);
  w.reminderHour.UserEdited(v.hour);
  w.reminderMinute.UserEdited(v.minute);
  // Arming comes last, after the time is typed, because an armed reminder locks the hour and
  // minute boxes.
  if (v.armed) w.armReminderButton.Click();
}

void ExpectShown(const AssistantWindow& w, const Values& v) {
  const std::string& what = v.reminderText;
  EXPECT_EQ(w.greenBackground.Value(), v.greenBackground) << what;
  EXPECT_EQ(w.chimesOff.Value(), v.chimesOff) << what;
  EXPECT_EQ(w.popUpFrequency.Text(), v.frequency) << what;
  EXPECT_EQ(w.halfHourChime.Value(), v.halfHourChime) << what;
  // Both options are checked, so a row that selects neither or both fails here.
  EXPECT_EQ(w.hourChime.Value(), !v.halfHourChime) << what;
  EXPECT_EQ(w.reminderText.Text(), v.reminderText) << what;
  EXPECT_EQ(w.reminderHour.Text(), v.hour) << what;
  EXPECT_EQ(w.reminderMinute.Text(), v.minute) << what;
  // An armed reminder shows as a disabled arm button.
  EXPECT_EQ(w.armReminderButton.Enabled(), !v.armed) << what;
}

// Rows cover greyed boxes, surrounding spaces, full-width digits, CR LF runs, characters outside
// the Basic Multilingual Plane, tabs and empty fields. Each must come back exactly as set, with no
// notice at the second start.
TEST(SaveSettings, EverythingAUserCanSetComesBackAtTheNextStart) {
  const Values cases[] = {
      {1, 0, "60", true, "", "7", "5", true},
      {0, 1, "45", false, "喝水\r\n\r\n  休息一下, 做眼保健操\r\n", "23", "59", false},
      {2, 2, " 30", true, PrintableAsciiWithoutQuote(), " 7", "0 ", true},
      {0, 0, "１２０", false, "“引号”，。、《》【】—…￥·～𠀀😀é", "0７", "五", false},
      {1, 1, "", false, "\t\r\n", "", "", false},
  };
  for (const Values& set : cases) {
    SaveFixture saving;
    saving.Start();
    SetThroughTheWindow(saving.window, set);
    ASSERT_EQ(saving.Save(), std::vector<std::string>{kSavedBox}) << set.reminderText;

    SaveFixture starting;
    // The whole file map is copied, not just se.txt, so the second start sees the same directory
    // the save left behind.
    starting.fake.files.files = saving.fake.files.files;
    starting.Start();
    ExpectShown(starting.window, set);
    EXPECT_TRUE(starting.fake.notices.shown.empty()) << set.reminderText;
  }
}

}  // namespace
}  // namespace muan::testing
