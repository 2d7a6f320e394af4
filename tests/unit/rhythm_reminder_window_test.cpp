#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/app_fixture.h"

namespace muan::testing {
namespace {

const std::string kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。";
const std::string kArmedBox = "开启提示 | 定时";
const std::string kNotANumberBox = "“时”和“分”须填写数字（如 7 和 5），提示未开启。 | 定时";

// The program started with chimes off, so that only the reminder brings the window forward, and
// a reminder text typed in.
struct ReminderWindowFixture : AppFixture {
  ReminderWindowFixture() {
    fake.clock.uptimeMilliseconds = 5 * 60000;
    fake.clock.now = {12, 15};
    Start();
    window.chimesOff.Click();
    window.reminderText.UserEdited("该休息了");
  }

  // The user types the time and presses the arm button; what the boxes told, as "text | title".
  std::vector<std::string> Arm(const std::string& hour, const std::string& minute) {
    window.reminderHour.UserEdited(hour);
    window.reminderMinute.UserEdited(minute);
    fake.notices.shown.clear();
    window.armReminderButton.Click();
    std::vector<std::string> told;
    for (const Notice& notice : fake.notices.shown)
      told.push_back(notice.text + " | " + notice.title);
    return told;
  }

  // Whether the time boxes and the arm button can be used.
  bool Editable() const {
    return window.armReminderButton.Enabled() && window.reminderHour.Enabled() &&
           window.reminderMinute.Enabled();
  }
  bool Locked() const {
    return !window.armReminderButton.Enabled() && !window.reminderHour.Enabled() &&
           !window.reminderMinute.Enabled();
  }

  // The window closed to the tray from the System page, then a tick at `now`.
  void TickHiddenAt(LocalTime now) {
    window.systemTab.onClick();
    window.CloseToTray();
    fake.clock.now = now;
    app.OnTimer(TimerId::Minute);
  }
  bool ForwardOnTheSettingsPage() const {
    return window.window.Visible() && window.settingsPage.Visible() && !window.systemPage.Visible();
  }
};

TEST(ReminderInTheWindow, ArmingLocksTheTimeAsTheBoxesShowItAndSaysSo) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* hourShown;
    const char* minuteShown;
  };
  const Case cases[] = {{"7", "5", "7", "5"}, {"24", "60", "0", "0"}, {"07", "-1", "07", "0"}};
  for (const Case& c : cases) {
    ReminderWindowFixture f;
    EXPECT_EQ(f.Arm(c.hour, c.minute), std::vector<std::string>{kArmedBox}) << c.hour;
    EXPECT_TRUE(f.Locked()) << c.hour << ":" << c.minute;
    EXPECT_EQ(f.window.reminderHour.Text(), c.hourShown);
    EXPECT_EQ(f.window.reminderMinute.Text(), c.minuteShown);
  }
}

TEST(ReminderInTheWindow, TextThatIsNotANumberArmsNothingAndSaysSo) {
  ReminderWindowFixture f;
  EXPECT_EQ(f.Arm("ab", "5"), std::vector<std::string>{kNotANumberBox});
  EXPECT_TRUE(f.Editable());
  EXPECT_EQ(f.window.reminderHour.Text(), "ab");
  EXPECT_EQ(f.window.reminderMinute.Text(), "5");

  // Typed right afterwards, the time is not armed until the button is pressed again.
  f.window.reminderHour.UserEdited("7");
  f.TickHiddenAt({7, 5});
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_EQ(f.window.hintBox.Text(), kDefaultHint + "\r\n");
}

TEST(ReminderInTheWindow, FiresIntoTheHintBoxAndBringsTheWindowForwardInEveryTickOfItsMinute) {
  ReminderWindowFixture f;
  f.Arm("7", "5");
  f.TickHiddenAt({7, 4});
  EXPECT_FALSE(f.window.window.Visible());

  for (int tick = 0; tick < 2; ++tick) {
    f.window.hintBox.SetText("");
    f.TickHiddenAt({7, 5});
    EXPECT_EQ(f.window.hintBox.Text(), "该休息了") << tick;
    EXPECT_TRUE(f.ForwardOnTheSettingsPage()) << tick;
    EXPECT_TRUE(f.Locked()) << "stays armed";
  }
  // The next day too.
  f.TickHiddenAt({8, 0});
  EXPECT_FALSE(f.window.window.Visible());
  f.TickHiddenAt({7, 5});
  EXPECT_TRUE(f.ForwardOnTheSettingsPage());
}

TEST(ReminderInTheWindow, ClearEmptiesTheTextAndPutsTheHintBackWhileStayingArmed) {
  ReminderWindowFixture f;
  f.Arm("7", "5");
  f.window.hintBox.SetText("该休息了");
  f.window.clearReminderButton.Click();
  EXPECT_EQ(f.window.reminderText.Text(), "");
  EXPECT_EQ(f.window.hintBox.Text(), kDefaultHint);
  EXPECT_TRUE(f.Locked());
}

// Clear empties the box from code: the change reaches the rhythm all the same.
TEST(ReminderInTheWindow, AfterClearTheArmedReminderShowsTheEmptiedText) {
  ReminderWindowFixture f;
  f.Arm("7", "5");
  f.window.clearReminderButton.Click();
  f.TickHiddenAt({7, 5});
  EXPECT_TRUE(f.ForwardOnTheSettingsPage());
  EXPECT_EQ(f.window.hintBox.Text(), "");
}

TEST(ReminderInTheWindow, ResetDisarmsAndPutsZerosInBothBoxes) {
  ReminderWindowFixture f;
  f.Arm("0", "0");
  f.window.resetReminderButton.Click();
  EXPECT_EQ(f.window.reminderHour.Text(), "0");
  EXPECT_EQ(f.window.reminderMinute.Text(), "0");
  EXPECT_TRUE(f.Editable());
  f.TickHiddenAt({0, 0});
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_EQ(f.window.hintBox.Text(), kDefaultHint + "\r\n");
}

}  // namespace
}  // namespace muan::testing
