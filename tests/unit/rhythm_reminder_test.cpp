/*
 * Checks Rhythm's reminder on its own, against a fake clock and presence. Arm checks and
 * normalises the typed hour and minute and returns the notice shown to the user. Tick reports the
 * reminder text in the minute the stored texts name. ReminderFixture wires a Rhythm with chimes
 * off and sweeps all 1440 minutes of a day to list where the reminder fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "rhythm/rhythm.h"

namespace muan::testing {
namespace {

const std::string kArmed = "开启提示 | 定时";
const std::string kNotANumber = "“时”和“分”须填写数字（如 7 和 5），提示未开启。 | 定时";

// The rhythm with a reminder text and the chimes off, so that only the reminder brings the
// window forward.
struct ReminderFixture {
  FakeClock clock;
  testing::FakePresence presence;
  Rhythm rhythm{clock, presence};
  // Declared after rhythm because it refers into rhythm's choices, and members are built in
  // declaration order.
  ReminderChoices& reminder = rhythm.Choices().reminder;

  ReminderFixture() {
    clock.uptimeMilliseconds = 5 * 60000;
    rhythm.Choices().chimesOff = 1;
    reminder.text = "该休息了";
  }

  // What the user is told, as "text | title".
  std::string Arm(const std::string& hour, const std::string& minute) {
    reminder.hour = hour;
    reminder.minute = minute;
    const Notice notice = rhythm.Arm();
    return notice.text + " | " + notice.title;
  }

  // Every clock minute of one day at which a tick fires the reminder, as "h:m".
  std::vector<std::string> FiringMinutesOfOneDay() {
    std::vector<std::string> fired;
    for (int hour = 0; hour < 24; ++hour) {
      for (int minute = 0; minute < 60; ++minute) {
        clock.now = {hour, minute};
        const TickReport report = rhythm.Tick(true);
        // Only ticks whose report carries this fixture's text and also brings the window forward
        // count as firings.
        if (report.reminderText == "该休息了" && report.bringForward) {
          fired.push_back(std::to_string(hour) + ":" + std::to_string(minute));
        }
      }
    }
    return fired;
  }
};

TEST(ReminderArm, KeepsTextsInRangeAsTypedAndSetsOutOfRangeToZero) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* hourAfter;
    const char* minuteAfter;
  };
  const Case cases[] = {
      {"7", "5", "7", "5"},
      {"24", "60", "0", "0"},
      {"-1", "5", "0", "5"},
      {"23", "59", "23", "59"},
      {"0", "-1", "0", "0"},
      {"07", "05", "07", "05"},
      {" 7", "5.", " 7", "5."},
      {"99", "-9", "0", "0"},
      {"+1", ".5", "+1", ".5"},
      // A settings file can hold longer texts than the boxes take from the keyboard.
      {"7.0", "1e1", "7.0", "1e1"},
      {"23.5", "59.5", "0", "0"},
      {"2e1", "6e1", "2e1", "0"},
  };
  // Each field is judged alone. "-1" sends the hour to 0 while minute 5 stays, and "23.5" is a
  // number but not a whole hour, so it becomes 0. "2e1" = 20 is kept as typed, while "6e1" = 60
  // becomes 0.
  for (const Case& c : cases) {
    ReminderFixture f;
    EXPECT_EQ(f.Arm(c.hour, c.minute), kArmed) << c.hour << ":" << c.minute;
    EXPECT_TRUE(f.reminder.armed) << c.hour << ":" << c.minute;
    EXPECT_EQ(f.reminder.hour, c.hourAfter) << c.hour;
    EXPECT_EQ(f.reminder.minute, c.minuteAfter) << c.minute;
    EXPECT_EQ(f.reminder.text, "该休息了");
  }
}

TEST(ReminderArm, TextThatIsNotANumberArmsNothingAndSaysSo) {
  struct Case {
    const char* hour;
    const char* minute;
  };
  const Case cases[] = {{"", "5"},   {"7", ""},    {"", ""},   {"ab", "5"}, {"7", "x"},
                        {"1e", "5"}, {"24", "五"}, {" ", "0"}, {"７", "5"}};
  for (const Case& c : cases) {
    ReminderFixture f;
    EXPECT_EQ(f.Arm(c.hour, c.minute), kNotANumber) << c.hour << ":" << c.minute;
    EXPECT_FALSE(f.reminder.armed) << c.hour << ":" << c.minute;
    // Nothing is touched, not even an out-of-range partner.
    EXPECT_EQ(f.reminder.hour, c.hour);
    EXPECT_EQ(f.reminder.minute, c.minute);
    // No firing minute in the whole day confirms that nothing was armed.
    EXPECT_TRUE(f.FiringMinutesOfOneDay().empty()) << c.hour << ":" << c.minute;
  }
}

TEST(ReminderCheck, FiresInTheMinuteItWasSetForEveryDay) {
  struct Case {
    const char* hour;
    const char* minute;
    std::vector<std::string> fires;
  };
  const Case cases[] = {
      {"7", "5", {"7:5"}}, {"23", "0", {"23:0"}}, {"24", "60", {"0:0"}}, {"0", "59", {"0:59"}},
      {"07", "05", {}},    {"7", "05", {}},       {" 7", "5", {}},       {"7.0", "5", {}},
  };
  for (const Case& c : cases) {
    ReminderFixture f;
    f.Arm(c.hour, c.minute);
    // Arming turns "24" and "60" into "0" and "0", so that case fires at 0:0. Texts such as "07"
    // or " 7" stay as typed and match no clock minute.
    EXPECT_EQ(f.FiringMinutesOfOneDay(), c.fires) << c.hour << ":" << c.minute;
    // A second sweep over the same clock minutes fires the same way, so firing does not disarm.
    EXPECT_EQ(f.FiringMinutesOfOneDay(), c.fires) << "the next day";
    EXPECT_TRUE(f.reminder.armed);
  }
}

TEST(ReminderCheck, FiresInEveryTickOfTheMinuteWithTheTextAsItStandsAndStaysArmed) {
  ReminderFixture f;
  f.Arm("7", "5");
  f.clock.now = {7, 5};
  EXPECT_EQ(f.rhythm.Tick(true).reminderText, "该休息了");
  f.reminder.text = "喝水\r\n看远处";
  // A second tick within 7:05 fires again and takes the reminder text as it stands now.
  const TickReport second = f.rhythm.Tick(false);
  EXPECT_EQ(second.reminderText, "喝水\r\n看远处");
  EXPECT_TRUE(second.bringForward);
  f.reminder.text.clear();
  EXPECT_EQ(f.rhythm.Tick(true).reminderText, "");  // an emptied text still fires
  EXPECT_TRUE(f.reminder.armed);

  f.clock.now = {7, 6};
  const TickReport after = f.rhythm.Tick(true);
  // A minute later the report has no reminder text at all and does not bring the window forward.
  EXPECT_EQ(after.reminderText, std::nullopt);
  EXPECT_FALSE(after.bringForward);
}

TEST(ReminderCheck, NothingFiresWhileNotArmed) {
  ReminderFixture f;
  // Setting the texts directly, without Arm, leaves armed false.
  f.reminder.hour = "7";
  f.reminder.minute = "5";
  EXPECT_TRUE(f.FiringMinutesOfOneDay().empty());
}

TEST(ReminderReset, DisarmsAndSetsTheTimeToZero) {
  // Hour 0 is included because after reset the time is 0:0, a minute the sweep does reach; only
  // the disarming keeps it silent.
  for (const char* hour : {"0", "7"}) {
    ReminderFixture f;
    f.Arm(hour, "5");
    f.rhythm.ResetReminder();
    EXPECT_FALSE(f.reminder.armed);
    EXPECT_EQ(f.reminder.hour, "0");
    EXPECT_EQ(f.reminder.minute, "0");
    EXPECT_EQ(f.reminder.text, "该休息了");
    EXPECT_TRUE(f.FiringMinutesOfOneDay().empty()) << hour;
  }
}

}  // namespace
}  // namespace muan::testing
