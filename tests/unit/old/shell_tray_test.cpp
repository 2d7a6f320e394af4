#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "view/control_table.h"

namespace muan {
namespace {

using testing::FormFixture;
using Log = std::vector<std::string>;

const std::string kAdd = "ShellNotifyIcon(0)";
const std::string kModify = "ShellNotifyIcon(1)";
const std::string kDelete = "ShellNotifyIcon(2)";
const std::string kRetryLater = "StartTimer(3, 3000)";

// The tray calls of the log and the starts of the retry timer, in order.
Log TrayCalls(const FormFixture& f) {
  Log calls;
  for (const std::string& line : f.services.log) {
    if (line.rfind("ShellNotifyIcon", 0) == 0 || line == kRetryLater) {
      calls.push_back(line);
    }
  }
  return calls;
}

std::size_t RetryTimers(const FormFixture& f) { return f.services.timers.count(kTrayRetryTimerId); }

// A shell that is not ready yet refuses the first adds: each refusal is followed by another try
// a few seconds later, until one is taken.
TEST(TrayIcon, AFailedAddIsTriedAgainLater) {
  FormFixture f;
  f.services.trayAddFailures = 2;
  f.Load();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd, kModify, kRetryLater}));
  EXPECT_FALSE(f.services.trayHasIcon);
  EXPECT_EQ(RetryTimers(f), 1u);

  f.services.log.clear();
  f.form.RetryTrayIcon();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd, kModify, kRetryLater}));

  f.services.log.clear();
  f.form.RetryTrayIcon();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd}));
  EXPECT_TRUE(f.services.trayHasIcon);
  EXPECT_EQ(f.services.lastTray.szTip, "岫朗眸安");

  // Once the icon is in, a late timer adds nothing.
  f.services.log.clear();
  f.form.RetryTrayIcon();
  EXPECT_TRUE(TrayCalls(f).empty());
  EXPECT_EQ(RetryTimers(f), 0u);
}

// The platform may make the add later than start-up asked for it (once the window shows) and
// report it as done meanwhile; when the shell refuses it then, the icon is tried as after a refusal
// at once, and nothing is tried for an add that was taken away before.
TEST(TrayIcon, AnAddRefusedLaterIsTriedAgainAsAnyRefusedAdd) {
  FormFixture f;
  f.Load();
  f.services.trayHasIcon = false;  // made later, and refused
  f.services.log.clear();
  f.form.TrayAddFailed();
  EXPECT_EQ(TrayCalls(f), (Log{kModify, kRetryLater}));
  f.services.log.clear();
  f.form.RetryTrayIcon();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd}));
  EXPECT_TRUE(f.services.trayHasIcon);

  // Still there after all (the shell had it): the check finds it, nothing more is tried.
  f.services.log.clear();
  f.form.TrayAddFailed();
  EXPECT_EQ(TrayCalls(f), (Log{kModify}));
  EXPECT_EQ(RetryTimers(f), 0u);

  FormFixture ended;
  ended.Load();
  ended.form.ExitProgram();
  ended.services.log.clear();
  ended.form.TrayAddFailed();
  ended.form.RetryTrayIcon();
  EXPECT_TRUE(TrayCalls(ended).empty()) << "the icon was taken away for good";
}

TEST(TrayIcon, RetriesStopAfterAFewAndANewShellStartsThemAgain) {
  FormFixture f;
  f.services.trayAddFailures = 1000;
  f.Load();
  for (int i = 0; i < 10; ++i) f.form.RetryTrayIcon();
  EXPECT_EQ(f.services.Calls(kAdd).size(), 1u + 5u) << "the first add and five more";
  EXPECT_EQ(f.services.Calls(kRetryLater).size(), 5u);
  EXPECT_FALSE(f.services.trayHasIcon);
  EXPECT_EQ(RetryTimers(f), 0u) << "no timer left running";

  // When the shell comes, it says so; the icon goes in then.
  f.services.trayAddFailures = 0;
  f.services.log.clear();
  f.form.TaskbarCreated();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd}));
  EXPECT_TRUE(f.services.trayHasIcon);
}

TEST(TrayIcon, ARestartedShellGetsTheIconBackWithTheSameRecord) {
  FormFixture f;
  f.Load();
  const TrayData added = f.services.lastTray;
  f.services.trayHasIcon = false;  // the shell restarted and lost it
  f.services.log.clear();
  f.form.TaskbarCreated();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd}));
  EXPECT_TRUE(f.services.trayHasIcon);
  const TrayData& again = f.services.lastTray;
  EXPECT_EQ(again.hWnd, added.hWnd);
  EXPECT_EQ(again.uID, added.uID);
  EXPECT_EQ(again.uFlags, added.uFlags);
  EXPECT_EQ(again.uCallbackMessage, added.uCallbackMessage);
  EXPECT_EQ(again.hIcon, added.hIcon);
  EXPECT_EQ(again.szTip, added.szTip);

  // The window and its page are left as they were.
  EXPECT_TRUE(f.services.Calls("Form1").empty());
  EXPECT_TRUE(f.services.Calls("Frame").empty());
}

// A shell that announces itself while it still holds the icon refuses the add; the icon is there,
// so nothing is tried again.
TEST(TrayIcon, AnAnnouncementWithoutALostIconChangesNothing) {
  FormFixture f;
  f.Load();
  f.services.log.clear();
  f.form.TaskbarCreated();
  EXPECT_EQ(TrayCalls(f), (Log{kAdd, kModify}));
  EXPECT_TRUE(f.services.trayHasIcon);
}

TEST(TrayIcon, NothingPutsTheIconBackBeforeStartUpOrAfterItWasTakenAway) {
  {
    FormFixture f;
    f.form.TaskbarCreated();
    f.form.RetryTrayIcon();
    EXPECT_TRUE(TrayCalls(f).empty()) << "before start-up added it";
  }
  struct Case {
    const char* what;
    void (*takeAway)(Form1&);
  };
  const Case cases[] = {
      {"exit", [](Form1& form) { form.ExitProgram(); }},
      {"end of the session", [](Form1& form) { form.EndSession(true); }},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.services.trayAddFailures = 1;
    f.Load();  // the add failed: a retry is due
    f.services.trayAddFailures = 0;
    c.takeAway(f.form);
    f.services.log.clear();
    f.form.RetryTrayIcon();
    f.form.TaskbarCreated();
    EXPECT_TRUE(TrayCalls(f).empty()) << c.what;
    EXPECT_FALSE(f.services.trayHasIcon) << c.what;
  }
}

}  // namespace
}  // namespace muan
