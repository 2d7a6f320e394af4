/*
 * Tests the reminder on Form1. Command8 arms it by checking the hour in Text3 and the minute in
 * Text5 and greying both boxes and the button. MinuteTick compares the clock with the box texts
 * and, on a match, copies Text2 into Text1 and shows the window. Command6 clears the reminder text
 * and Command7 disarms. The fixture sets the clock through services.now and reads results from
 * logged calls and control states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;

// Text1 returns to this text after Command6. InfoBox calls are logged as the message and the title
// joined by " | ".
const std::string kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。";
const std::string kArmedBox = "InfoBox(开启提示 | 定时)";
const std::string kNotANumberBox =
    "InfoBox(“时”和“分”须填写数字（如 7 和 5），提示未开启。 | 定时)";

// Starts with Text2 holding the reminder and the window hidden, so a firing shows up as a
// Form1.Visible=1 call.
struct ReminderFixture : FormFixture {
  ReminderFixture() {
    services.tickCount = 5 * 60000;
    form.Text2.SetText("该休息了");
    // Chimes off, so that only the reminder brings the window forward.
    form.Check4.SetValue(1);
    form.window.SetVisible(false);
  }

  // Types as the user would and clears the log before the click, so only the arming's calls
  // remain.
  void Arm(const std::string& hour, const std::string& minute) {
    form.Text3.UserEdited(hour);
    form.Text5.UserEdited(minute);
    services.log.clear();
    form.Command8.Click();
  }

  bool Armed() const {
    return !form.Command8.Enabled() && !form.Text3.Enabled() && !form.Text5.Enabled();
  }
  // Neither helper is the other's negation: a mix of enabled and greyed controls satisfies
  // neither.
  bool NotArmed() const {
    return form.Command8.Enabled() && form.Text3.Enabled() && form.Text5.Enabled();
  }

  // Every clock minute of one day at which a tick fires the reminder, as "h:m".
  std::vector<std::string> FiringMinutesOfOneDay() {
    std::vector<std::string> fired;
    for (int hour = 0; hour < 24; ++hour) {
      for (int minute = 0; minute < 60; ++minute) {
        services.now = {hour, minute};
        // Text1 and the log are reset every minute, so a firing is seen only in the minute it
        // happens.
        form.Text1.SetText("");
        services.log.clear();
        form.MinuteTick();
        // A minute counts as a firing only when the text is copied and the window is also shown.
        if (form.Text1.Text() == "该休息了" && !services.Calls("Form1.Visible=1").empty()) {
          fired.push_back(std::to_string(hour) + ":" + std::to_string(minute));
        }
      }
    }
    return fired;
  }
};

TEST(Arm, KeepsTextsInRangeAsTypedAndSetsOutOfRangeToZero) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* hourAfter;
    const char* minuteAfter;
  };
  // In-range values keep their exact text, including spaces, signs, points and leading zeros. Only
  // a box that is out of range becomes "0", so -1 with 5 gives 0 and 5.
  const Case cases[] = {
      {"7", "5", "7", "5"},     {"24", "60", "0", "0"}, {"-1", "5", "0", "5"},
      {"23", "59", "23", "59"}, {"0", "-1", "0", "0"},  {"07", "05", "07", "05"},
      {" 7", "5.", " 7", "5."}, {"99", "-9", "0", "0"}, {"+1", ".5", "+1", ".5"},
  };
  for (const Case& c : cases) {
    ReminderFixture f;
    f.Arm(c.hour, c.minute);
    EXPECT_EQ(f.form.Text3.Text(), c.hourAfter) << c.hour;
    EXPECT_EQ(f.form.Text5.Text(), c.minuteAfter) << c.minute;
    EXPECT_TRUE(f.Armed());
    EXPECT_EQ(f.services.Calls("InfoBox"), (std::vector<std::string>{kArmedBox}));
  }
}

TEST(Arm, LongerNumberTextsFollowTheSameRules) {
  // From a settings file the boxes can hold longer texts than the user can type.
  struct Case {
    const char* hour;
    const char* minute;
    const char* hourAfter;
    const char* minuteAfter;
  };
  // The range test uses the numeric value: 1e1 is 10 and kept, 6e1 is 60 and out of range, and
  // 23.5 lies beyond 23.
  const Case cases[] = {
      {"7.0", "1e1", "7.0", "1e1"},
      {"23.5", "59.5", "0", "0"},
      {"2e1", "6e1", "2e1", "0"},
  };
  for (const Case& c : cases) {
    ReminderFixture f;
    // SetText is used instead of UserEdited, so texts the user could not type reach the boxes.
    f.form.Text3.SetText(c.hour);
    f.form.Text5.SetText(c.minute);
    f.form.Command8.Click();
    EXPECT_EQ(f.form.Text3.Text(), c.hourAfter);
    EXPECT_EQ(f.form.Text5.Text(), c.minuteAfter);
    EXPECT_TRUE(f.Armed());
  }
}

TEST(Arm, RefusesTextsThatAreNotNumbersAndLeavesEverythingEditable) {
  struct Case {
    const char* hour;
    const char* minute;
  };
  // Any box that is not a number refuses the whole arming and leaves both texts as typed, even an
  // out-of-range partner like 24.
  const Case cases[] = {{"", "5"},  {"7", ""},   {"", ""},     {"ab", "5"},
                        {"7", "x"}, {"1e", "5"}, {"24", "五"}, {" ", "0"}};
  for (const Case& c : cases) {
    ReminderFixture f;
    f.Arm(c.hour, c.minute);
    EXPECT_TRUE(f.NotArmed()) << c.hour << ":" << c.minute;
    // Nothing is touched, not even an out-of-range partner.
    EXPECT_EQ(f.form.Text3.Text(), c.hour);
    EXPECT_EQ(f.form.Text5.Text(), c.minute);
    EXPECT_EQ(f.services.Calls("InfoBox"), (std::vector<std::string>{kNotANumberBox}));
  }
}

TEST(ReminderCheck, FiresInTheMinuteItWasSetForEveryDay) {
  struct Case {
    const char* hour;
    const char* minute;
    std::vector<std::string> fires;
  };
  // Only texts matching the clock's plain digits fire. 07 or a leading space is kept at arming but
  // never matches, while 24 and 60 become 0 and fire at midnight.
  const Case cases[] = {
      {"7", "5", {"7:5"}}, {"23", "0", {"23:0"}}, {"24", "60", {"0:0"}},
      {"07", "05", {}},    {"7", "05", {}},       {" 7", "5", {}},
  };
  for (const Case& c : cases) {
    ReminderFixture f;
    f.Arm(c.hour, c.minute);
    EXPECT_EQ(f.FiringMinutesOfOneDay(), c.fires) << c.hour << ":" << c.minute;
    // The reminder fires again on the next day, so firing does not disarm it.
    EXPECT_EQ(f.FiringMinutesOfOneDay(), c.fires) << "the next day";
  }
}

TEST(ReminderCheck, FiresInEveryTickOfTheMinuteAndLandsOnTheSettingsPage) {
  ReminderFixture f;
  f.Arm("7", "5");
  // Page 1 is shown first so the test can see the firing switch back to Frame1.
  f.form.ShowPage(1);
  f.services.now = {7, 5};
  f.services.log.clear();
  f.form.MinuteTick();
  // Two ticks in the same minute both fire, because nothing marks the minute as done.
  f.form.MinuteTick();
  EXPECT_EQ(f.services.Calls("Text1.Text="),
            (std::vector<std::string>{"Text1.Text=该休息了", "Text1.Text=该休息了"}));
  EXPECT_EQ(f.services.Calls("Form1.Visible=1").size(), 2u);
  EXPECT_TRUE(f.form.window.Visible());
  EXPECT_TRUE(f.form.Frame1.Visible());
  EXPECT_FALSE(f.form.Frame4.Visible());
  EXPECT_FALSE(f.form.Frame5.Visible());
}

TEST(ReminderCheck, NothingFiresWhileNotArmed) {
  ReminderFixture f;
  // Valid texts never fire without the Command8 click.
  f.form.Text3.UserEdited("7");
  f.form.Text5.UserEdited("5");
  EXPECT_TRUE(f.FiringMinutesOfOneDay().empty());
}

TEST(Clear, EmptiesTheTextAndRestoresTheHintWhileStayingArmed) {
  ReminderFixture f;
  f.Arm("7", "5");
  f.form.Command6.Click();
  EXPECT_EQ(f.form.Text2.Text(), "");
  EXPECT_EQ(f.form.Text1.Text(), kDefaultHint);
  EXPECT_TRUE(f.Armed());

  // The reminder is still armed, so at 7:05 it copies the emptied Text2.
  f.services.now = {7, 5};
  f.form.MinuteTick();
  EXPECT_EQ(f.form.Text1.Text(), "");  // the armed reminder copies the empty text
}

TEST(Reset, DisarmsAndPutsZerosInBothBoxes) {
  ReminderFixture f;
  // The reminder is armed at 0:0, so an empty day after the reset shows that the zeros written by
  // reset do not fire.
  f.Arm("0", "0");
  f.form.Command7.Click();
  EXPECT_EQ(f.form.Text3.Text(), "0");
  EXPECT_EQ(f.form.Text5.Text(), "0");
  EXPECT_TRUE(f.NotArmed());
  EXPECT_TRUE(f.FiringMinutesOfOneDay().empty());
}

}  // namespace
}  // namespace muan
