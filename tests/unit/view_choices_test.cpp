#include <gtest/gtest.h>

#include <string>

#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;

// What the window's controls hold and what the rhythm of the day reads are one and the same,
// whether the settings file, the user or a command put it there.

// Green background, chimes off, frequency 60, the half-hour chime, reminder "喝水" at 7:05 armed.
const char* const kArmedAtSevenFive = "1,1,\"60\",-1,0,\"喝水\",\"7\",\"5\",0";

TEST(WindowChoices, TheSettingsFileReachesTheControlsAndTheRhythmAlike) {
  AppFixture f;
  f.PutSettings(kArmedAtSevenFive);
  f.Start();
  const AssistantWindow& w = f.window;
  const RhythmChoices& choices = f.app.RhythmOfDay().Choices();

  EXPECT_EQ(w.popUpFrequency.Text(), "60");
  EXPECT_EQ(choices.popUpFrequency, "60");
  EXPECT_TRUE(w.halfHourChime.Value());
  EXPECT_FALSE(w.hourChime.Value());
  EXPECT_TRUE(choices.halfHourChime);
  EXPECT_FALSE(choices.hourChime);
  EXPECT_EQ(w.chimesOff.Value(), 1);
  EXPECT_EQ(choices.chimesOff, 1);
  EXPECT_FALSE(w.halfHourChime.Enabled()) << "chimes off greys the intervals";
  EXPECT_FALSE(w.hourChime.Enabled());

  EXPECT_EQ(w.reminderText.Text(), "喝水");
  EXPECT_EQ(w.reminderHour.Text(), "7");
  EXPECT_EQ(w.reminderMinute.Text(), "5");
  EXPECT_FALSE(w.reminderHour.Enabled()) << "armed: the time cannot be edited";
  EXPECT_FALSE(w.reminderMinute.Enabled());
  EXPECT_FALSE(w.armReminderButton.Enabled());
}

// The armed reminder of the settings file fires at its time with its text.
TEST(WindowChoices, TheReminderFromTheSettingsFileFiresWithItsText) {
  AppFixture f;
  f.PutSettings(kArmedAtSevenFive);
  f.Start();
  f.window.CloseToTray();
  f.fake.clock.now = {7, 5};
  f.app.OnTimer(TimerId::Minute);
  EXPECT_EQ(f.window.hintBox.Text(), "喝水");
  EXPECT_TRUE(f.window.window.Visible()) << "the reminder brings the window forward";
}

TEST(WindowChoices, WhatTheUserTypesOrPicksCountsAtOnce) {
  AppFixture f;
  f.Start();
  AssistantWindow& w = f.window;
  const RhythmChoices& choices = f.app.RhythmOfDay().Choices();

  w.popUpFrequency.UserEdited("30");
  EXPECT_EQ(choices.popUpFrequency, "30");

  ASSERT_TRUE(choices.hourChime);
  w.halfHourChime.Click();
  EXPECT_TRUE(choices.halfHourChime);
  EXPECT_FALSE(choices.hourChime) << "the cleared option counts as well";
  w.hourChime.Click();
  EXPECT_FALSE(choices.halfHourChime);
  EXPECT_TRUE(choices.hourChime);

  w.chimesOff.Click();
  EXPECT_EQ(choices.chimesOff, 1);
  EXPECT_FALSE(w.halfHourChime.Enabled());
  EXPECT_FALSE(w.hourChime.Enabled());
  EXPECT_TRUE(w.hourChime.Value()) << "greyed, the intervals keep their selection";
  w.chimesOff.Click();
  EXPECT_EQ(choices.chimesOff, 0);
  EXPECT_TRUE(w.halfHourChime.Enabled());

  w.reminderText.UserEdited("站起来走走");
  w.reminderHour.UserEdited("12");
  w.reminderMinute.UserEdited("15");
  EXPECT_EQ(choices.reminder.text, "站起来走走");
  EXPECT_EQ(choices.reminder.hour, "12");
  EXPECT_EQ(choices.reminder.minute, "15");
}

// Greyed (2) silences the chimes as checked does, but leaves the intervals usable.
TEST(WindowChoices, OnlyACheckedChimesOffBoxGreysTheIntervals) {
  struct Case {
    int value;
    bool intervalsEnabled;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
    AppFixture f;
    f.Start();
    f.window.chimesOff.SetValue(c.value == 0 ? 1 : 0);
    f.window.chimesOff.SetValue(c.value);
    EXPECT_EQ(f.app.RhythmOfDay().Choices().chimesOff, c.value);
    EXPECT_EQ(f.window.halfHourChime.Enabled(), c.intervalsEnabled) << c.value;
    EXPECT_EQ(f.window.hourChime.Enabled(), c.intervalsEnabled) << c.value;
  }
}

// Clear empties the reminder's text and puts the default hint back; an armed reminder stays
// armed and fires with the empty text.
TEST(WindowChoices, ClearEmptiesTheTextTheReminderFiresWith) {
  AppFixture f;
  f.PutSettings(kArmedAtSevenFive);
  f.Start();
  const std::string defaultHint = f.window.hintBox.Text();
  f.fake.clock.now = {7, 5};
  f.app.OnTimer(TimerId::Minute);
  ASSERT_EQ(f.window.hintBox.Text(), "喝水");

  f.window.clearReminderButton.Click();
  EXPECT_EQ(f.window.reminderText.Text(), "");
  EXPECT_EQ(f.window.hintBox.Text() + "\r\n", defaultHint);
  EXPECT_FALSE(f.window.armReminderButton.Enabled());

  f.app.OnTimer(TimerId::Minute);
  EXPECT_EQ(f.window.hintBox.Text(), "");
}

// Reset disarms the reminder and shows its time as 0:0, to be edited again.
TEST(WindowChoices, ResetShowsTheReminderDisarmedAtZero) {
  AppFixture f;
  f.PutSettings(kArmedAtSevenFive);
  f.Start();
  f.window.resetReminderButton.Click();
  EXPECT_EQ(f.window.reminderHour.Text(), "0");
  EXPECT_EQ(f.window.reminderMinute.Text(), "0");
  EXPECT_TRUE(f.window.reminderHour.Enabled());
  EXPECT_TRUE(f.window.reminderMinute.Enabled());
  EXPECT_TRUE(f.window.armReminderButton.Enabled());
  f.fake.clock.now = {7, 5};
  f.app.OnTimer(TimerId::Minute);
  EXPECT_NE(f.window.hintBox.Text(), "喝水");
}

}  // namespace
}  // namespace muan
