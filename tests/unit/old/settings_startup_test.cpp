/*
 * Tests how Load applies se.txt at start-up. A file of exactly nine valid values is decoded from
 * GB18030 and applied to the controls in file order, running the same handlers a click would. A
 * missing, empty, malformed, undecodable or unopenable file leaves the design-time values and
 * writes nothing. Except when the file is simply missing, it also shows kUnreadableBox once the
 * window appears. StartFixture writes the file and sets the clock to 12:15.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;

const std::string kUnreadableBox =
    "InfoBox(设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。 | 数据读取)";

// A program directory holding se.txt with the given bytes, started at a quiet clock minute.
struct StartFixture : FormFixture {
  // A nullopt file leaves se.txt absent. With encode false the bytes go in as given, so text that
  // is not GB18030 can be tested.
  explicit StartFixture(const std::optional<std::string>& file, bool encode = true) {
    services.now = {12, 15};
    services.tickCount = 5 * 60000;
    // The file holds GB18030; the tests write its text in UTF-8.
    if (file) services.files[Path()] = encode ? services.ToFileText(*file).value() : *file;
  }
  std::string Path() const { return services.FileAt("se.txt"); }
};

// The values a form has before any file is applied: nothing checked, Combo1 at 120, Option2
// selected, empty boxes and every control editable.
void ExpectDesignTimeValues(const Form1& form, const std::string& what) {
  EXPECT_EQ(form.Check2.Value(), 0) << what;
  EXPECT_EQ(form.Check4.Value(), 0) << what;
  EXPECT_EQ(form.Combo1.Text(), "120") << what;
  EXPECT_FALSE(form.Option1.Value()) << what;
  EXPECT_TRUE(form.Option2.Value()) << what;
  EXPECT_TRUE(form.Option1.Enabled() && form.Option2.Enabled()) << what;
  EXPECT_EQ(form.Text2.Text(), "") << what;
  EXPECT_EQ(form.Text3.Text(), "") << what;
  EXPECT_EQ(form.Text5.Text(), "") << what;
  EXPECT_TRUE(form.Command8.Enabled() && form.Text3.Enabled() && form.Text5.Enabled()) << what;
}

TEST(StartUpSettings, RestoresAllNineValues) {
  StartFixture f("1,1,\"45\",0,-1,\"喝水\r\n休息\",\"7\",\"5\",0\r\n");
  f.Load();
  const Form1& form = f.form;
  EXPECT_EQ(form.Check2.Value(), 1);
  EXPECT_EQ(form.Check4.Value(), 1);
  EXPECT_FALSE(form.Option1.Enabled());  // Check4's click handler ran
  EXPECT_FALSE(form.Option2.Enabled());
  EXPECT_EQ(form.Combo1.Text(), "45");
  // Loading sets Combo1's text without adding 45 to its list.
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"30", "60", "120"}));
  EXPECT_FALSE(form.Option1.Value());
  EXPECT_TRUE(form.Option2.Value());
  EXPECT_EQ(form.Text2.Text(), "喝水\r\n休息");
  EXPECT_EQ(form.Text3.Text(), "7");
  EXPECT_EQ(form.Text5.Text(), "5");
  // A last value of 0 restores the armed state, greying the button and both boxes.
  EXPECT_FALSE(form.Command8.Enabled());
  EXPECT_FALSE(form.Text3.Enabled());
  EXPECT_FALSE(form.Text5.Enabled());
  EXPECT_TRUE(f.services.Calls("InfoBox").empty());
}

TEST(StartUpSettings, AppliesTheItemsInFileOrderWithCheckBoxSemantics) {
  StartFixture f("0,1,\"30\",-1,-1,\"\",\"\",\"\",-1\r\n");
  f.Load();
  // Check2 keeps 0 (no click), Check4 changes (its click greys the options), Option1 is set
  // before Option2, so Option2 ends selected.
  const std::vector<std::string> applied = {
      "Check4.Value=1",  "Option1.Enabled=0", "Option2.Enabled=0", "Combo1.Text=30",
      "Option2.Value=0", "Option1.Value=1",   "Option1.Value=0",   "Option2.Value=1",
  };
  // Keeps, in log order, only the calls on the check boxes, the options and Combo1's text.
  std::vector<std::string> seen;
  for (const std::string& line : f.services.log) {
    for (const char* control : {"Check2.", "Check4.", "Option1.", "Option2.", "Combo1.Text"}) {
      // rfind from position 0 can match only at the start, so this is a prefix test.
      if (line.rfind(control, 0) == 0) seen.push_back(line);
    }
  }
  EXPECT_EQ(seen, applied);
  EXPECT_FALSE(f.form.Option1.Value());
  EXPECT_TRUE(f.form.Option2.Value());
}

TEST(StartUpSettings, OptionsStayEnabledWithChimesOnAndNeitherIsSelectedFromZeros) {
  // Zero in both option items clears both options. Check4, already at 0, logs no change and leaves
  // the options enabled.
  StartFixture f("0,0,\"120\",0,0,\"\",\"\",\"\",-1\r\n");
  f.Load();
  EXPECT_FALSE(f.form.Option1.Value());
  EXPECT_FALSE(f.form.Option2.Value());
  EXPECT_TRUE(f.form.Option1.Enabled());
  EXPECT_TRUE(f.form.Option2.Enabled());
  EXPECT_TRUE(f.services.Calls("Check4.").empty());
}

TEST(StartUpSettings, AnArmedReminderIsLiveFromTheFirstTick) {
  // The reminder is set for 12:15, which is the fixture's clock, so Text1 holds it as soon as Load
  // returns.
  StartFixture f("0,0,\"120\",0,-1,\"该休息了\",\"12\",\"15\",0\r\n");
  f.Load();
  EXPECT_EQ(f.form.Text1.Text(), "该休息了");
}

TEST(StartUpSettings, WithoutAUsableFileStartsFromTheDesignAndTouchesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    bool told;
    bool raw = false;     // bytes as they stand, not text to encode
    bool locked = false;  // there, but cannot be opened: a directory, a file held locked
  };
  // Only the missing file is silent; every other case is reported.
  const Case cases[] = {
      {"missing (first run)", std::nullopt, false},
      {"empty", "", true},
      {"check box value 3", "3,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n", true},
      {"eight items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\"\r\n", true},
      {"ten items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\",0,9\r\n", true},
      {"not a number", "1,1,\"45\",yes,0,\"x\",\"7\",\"5\",0\r\n", true},
      {"not GB18030", "1,1,\"\x81\x20\",-1,0,\"x\",\"7\",\"5\",0\r\n", true, true},
      {"a directory or a locked file", "0,1,\"60\",0,-1,\"\",\"\",\"\",-1\r\n", true, false, true},
  };
  for (const Case& c : cases) {
    StartFixture f(c.file, !c.raw);
    // Marked as not an ordinary file, se.txt exists but cannot be opened.
    if (c.locked) f.services.notOrdinary.insert(f.Path());
    // This copy of every file shows that Load writes nothing.
    const std::map<std::string, std::string> before = f.services.files;
    f.Load();
    ExpectDesignTimeValues(f.form, c.what);
    EXPECT_TRUE(f.services.Calls("ReplaceFile").empty()) << c.what;
    EXPECT_EQ(f.services.files, before) << c.what;
    const std::vector<std::string> boxes = f.services.Calls("InfoBox");
    EXPECT_EQ(boxes, c.told ? std::vector<std::string>{kUnreadableBox} : std::vector<std::string>{})
        << c.what;
    if (c.told) {
      // Told once the window is in view, not before.
      EXPECT_EQ(f.services.log.back(), kUnreadableBox) << c.what;
      EXPECT_TRUE(f.form.window.Visible()) << c.what;
    }
  }
}

}  // namespace
}  // namespace muan
