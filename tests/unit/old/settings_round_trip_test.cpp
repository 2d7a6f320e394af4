/*
 * Checks that settings saved with Command4 come back unchanged when a fresh form loads the same
 * file. The cases include multi-line, full-width and supplementary characters. It also checks that
 * files in the older code page 936 load and re-save byte for byte. Each case saves from one
 * FormFixture and starts another from a copy of its files.
 */
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;

// What the user set, saved, read back by the next start-up.
struct Values {
  int check2;
  int check4;
  std::string combo1;
  bool option1;
  std::string text2;
  std::string text3;
  std::string text5;
  bool armed;
};

// Reads the controls in the order of Values, taking "armed" to mean that Command8 is greyed.
Values Shown(const Form1& form) {
  return {form.Check2.Value(), form.Check4.Value(), form.Combo1.Text(), form.Option1.Value(),
          form.Text2.Text(),   form.Text3.Text(),   form.Text5.Text(),  !form.Command8.Enabled()};
}

void ExpectSame(const Values& a, const Values& b, const std::string& what) {
  EXPECT_EQ(a.check2, b.check2) << what;
  EXPECT_EQ(a.check4, b.check4) << what;
  EXPECT_EQ(a.combo1, b.combo1) << what;
  EXPECT_EQ(a.option1, b.option1) << what;
  EXPECT_EQ(a.text2, b.text2) << what;
  EXPECT_EQ(a.text3, b.text3) << what;
  EXPECT_EQ(a.text5, b.text5) << what;
  EXPECT_EQ(a.armed, b.armed) << what;
}

// Builds every printable ASCII character from space to tilde except the double quote.
std::string PrintableAsciiWithoutQuote() {
  std::string text;
  for (char c = ' '; c <= '~'; ++c) {
    if (c != '"') text += c;
  }
  return text;
}

TEST(SettingsRoundTrip, EveryCharacterAUserCanTypeComesBack) {
  const Values cases[] = {
      {1, 0, "60", true, "", "7", "5", true},
      {0, 1, "45", false, "喝水\r\n\r\n  休息一下, 做眼保健操\r\n", "23", "59", false},
      {2, 2, " 30", true, PrintableAsciiWithoutQuote(), " 7", "0 ", true},
      {0, 0, "１２０", false, "“引号”，。、《》【】—…￥·～𠀀😀é", "0７", "五", true},
      {1, 1, "", false, "\t\r\n", "", "", false},
  };
  for (const Values& set : cases) {
    FormFixture saving;
    saving.form.Check2.SetValue(set.check2);
    saving.form.Check4.SetValue(set.check4);
    saving.form.Combo1.SetText(set.combo1);
    saving.form.Option1.SetValue(set.option1);
    saving.form.Text2.SetText(set.text2);
    saving.form.Text3.SetText(set.text3);
    saving.form.Text5.SetText(set.text5);
    // Only Command8 is greyed to mark the reminder as armed; the boxes are left as they are.
    saving.form.Command8.SetEnabled(!set.armed);
    saving.form.Command4.Click();

    FormFixture starting;
    starting.services.files = saving.services.files;
    starting.Load();
    ExpectSame(Shown(starting.form), set, set.text2);
    // Option2 is not in Values, so it is checked separately as the other choice of the pair.
    EXPECT_EQ(starting.form.Option2.Value(), !set.option1) << set.text2;
  }
}

// Files of the earlier program are in code page 936, where the euro sign is the one byte 0x80.
TEST(SettingsRoundTrip, AFileOfTheEarlierProgramReadsBackAndSavesUnchanged) {
  struct Case {
    std::string file;
    const char* reminder;
  };
  const Case cases[] = {
      // 该休息了 and 看远处
      {"1,0,\"60\",-1,0,\"\xB8\xC3\xD0\xDD\xCF\xA2\xC1\xCB\r\n\xBF\xB4\xD4\xB6\xB4\xA6\",\"7\","
       "\"5\",0\r\n",
       "该休息了\r\n看远处"},
      // 交房租€800
      {"0,0,\"120\",0,-1,\"\xBD\xBB\xB7\xBF\xD7\xE2\x80\x38\x30\x30\",\"9\",\"30\",-1\r\n",
       "交房租€800"},
      {"0,1,\"30\",-1,0,\"\x80\x80 \x80\",\"\",\"\",-1\r\n", "€€ €"},
  };
  for (const Case& c : cases) {
    FormFixture f;
    // 12:15 matches neither reminder time in these files, so loading shows no reminder.
    f.services.now = {12, 15};
    f.services.files[f.services.FileAt("se.txt")] = c.file;
    f.Load();
    EXPECT_EQ(f.form.Text2.Text(), c.reminder);
    // No InfoBox means the file was read rather than rejected.
    EXPECT_TRUE(f.services.Calls("InfoBox").empty()) << c.reminder;
    f.form.Command4.Click();
    // Re-saving must reproduce the original bytes, including the 0x80 bytes.
    EXPECT_EQ(f.services.files[f.services.FileAt("se.txt")], c.file) << c.reminder;
  }
}

}  // namespace
}  // namespace muan
