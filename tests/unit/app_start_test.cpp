/*
 * Tests how a start decides what to do. ParseCommandLine picks out the tray flag. ThisCopyRuns
 * asks an InstanceService whether this is the first copy and, if not, asks the running copy to
 * show itself. AppFixture drives App::Start, tray events and the show request against fakes, and
 * the tests check what is visible, timed and sounded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_options.h"
#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeNotices;

// Only the exact, case-sensitive word "--tray" sets trayOnly, wherever it stands; a longer word, a
// missing dash pair or another case does not.
TEST(CommandLine, OnlyTrayCountsAndAnyOtherTextIsIgnored) {
  const struct {
    const char* line;
    bool trayOnly;
  } cases[] = {
      {"", false},       {"--tray", true},   {"  --tray  ", true}, {"/x --tray other words", true},
      {"--TRAY", false}, {"--trayx", false}, {"tray", false},      {"anything else", false},
  };
  // The line is streamed so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.line).trayOnly, c.trayOnly) << c.line;
}

// The running copy as a second start meets it.
struct FakeInstance : InstanceService {
  // first is what ClaimFirst answers, answer is what the running copy replies, and asked counts
  // the requests to show.
  bool first = true;
  Answer answer = Answer::Shown;
  int asked = 0;
  bool ClaimFirst() override { return first; }
  Answer AskRunningCopyToShow() override {
    ++asked;
    return answer;
  }
};

TEST(SecondCopy, TheFirstRunsAsAlways) {
  FakeInstance instance;
  FakeNotices notices;
  // Empty options mean a start by hand; the first copy runs without asking anything.
  EXPECT_TRUE(ThisCopyRuns(instance, notices, {}));
  EXPECT_EQ(instance.asked, 0);
}

TEST(SecondCopy, ASecondStartAsksTheRunningOneToShowItselfAndEnds) {
  FakeInstance instance;
  instance.first = false;
  FakeNotices notices;
  // false tells the caller that this copy ends; a copy that answers Shown needs no notice.
  EXPECT_FALSE(ThisCopyRuns(instance, notices, {}));
  EXPECT_EQ(instance.asked, 1);
  EXPECT_TRUE(notices.shown.empty());
}

TEST(SecondCopy, ASecondStartInTheTrayDoesNothingVisible) {
  FakeInstance instance;
  instance.first = false;
  instance.answer = InstanceService::Answer::NoAnswer;
  FakeNotices notices;
  // With {true} the running copy is never asked, so even a NoAnswer reply cannot produce a notice.
  EXPECT_FALSE(ThisCopyRuns(instance, notices, {true}));
  EXPECT_EQ(instance.asked, 0);
  EXPECT_TRUE(notices.shown.empty());
}

TEST(SecondCopy, ARunningCopyThatDoesNotAnswerIsSaid) {
  FakeInstance instance;
  instance.first = false;
  instance.answer = InstanceService::Answer::NoAnswer;
  FakeNotices notices;
  EXPECT_FALSE(ThisCopyRuns(instance, notices, {}));
  // Only an unanswered request on a start by hand produces a notice, and exactly one.
  ASSERT_EQ(notices.shown.size(), 1u);
  EXPECT_EQ(notices.shown[0].title, "眸安");
  EXPECT_NE(notices.shown[0].text.find("没有应答"), std::string::npos);
}

TEST(TrayOnlyStart, EverythingButTheWindowAndTheIconIsThereAtOnce) {
  AppFixture f;
  f.app.Start({true});
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_EQ(f.windowPeer.shows, 0);
  // The icon is added at Start without waiting for OnFirstDrawn.
  EXPECT_TRUE(f.fake.tray.icon.has_value()) << "no first drawing to wait for";
  EXPECT_TRUE(f.fake.clock.Running(TimerId::Minute));
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Up), 26);
  // The tray brings the window as usual, and its first drawing adds no second icon.
  f.app.OnTrayEvent(514);
  EXPECT_TRUE(f.window.window.Visible());
  const auto events = f.fake.events;
  f.app.OnFirstDrawn();
  EXPECT_EQ(f.fake.events, events);
}

// Started with Windows in the hour's minute, the program stays in the tray for the chime, which
// still sounds; a reminder due in that minute is never lost: it brings the window with its text.
// A start by hand shows the window in any case.
TEST(TrayOnlyStart, OnlyAReminderDueAtOnceBringsTheWindow) {
  const char* const chimesOn = "0,0,\"120\",0,-1,\"\",\"\",\"\",-1";
  const char* const reminderAtNine = "0,1,\"120\",0,-1,\"喝水\",\"9\",\"0\",0";
  const struct {
    const char* name;
    const char* settings;
    bool trayOnly;
    bool windowShown;
    bool chimed;
  } cases[] = {
      {"chime, in the tray", chimesOn, true, false, true},
      {"chime, by hand", chimesOn, false, true, true},
      {"reminder, in the tray", reminderAtNine, true, true, false},
  };
  for (const auto& c : cases) {
    AppFixture f;
    // 9:00:30 lies in the hour's first minute, so both the chime and a reminder set for 9 and 0
    // are due during Start.
    f.fake.clock.now = LocalTime{9, 0, 30};
    f.PutSettings(c.settings);
    f.app.Start({c.trayOnly});
    EXPECT_EQ(f.window.window.Visible(), c.windowShown) << c.name;
    // Tones were played only for the chime cases; the reminder case expects none.
    EXPECT_EQ(!f.fake.system.tones.empty(), c.chimed) << c.name;
    if (c.trayOnly) {
      EXPECT_TRUE(f.fake.tray.icon.has_value()) << c.name;
    }
    // The pointers are compared, which works because the case holds the very same constant.
    if (c.settings == reminderAtNine) {
      EXPECT_EQ(f.window.hintBox.Text(), "喝水") << c.name;
    }
  }
}

TEST(ShowRequest, TheRunningCopyShowsItsWindowOnTheSettingsPage) {
  AppFixture f;
  f.Start();
  f.window.ShowPage(Page::Help);
  f.window.CloseToTray();
  // The request shows the settings page even though Help was the last page shown.
  f.app.OnShowRequest();
  EXPECT_TRUE(f.window.window.Visible());
  EXPECT_TRUE(f.window.settingsPage.Visible());
}

}  // namespace
}  // namespace muan
