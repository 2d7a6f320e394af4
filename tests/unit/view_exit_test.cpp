#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;
using Events = std::vector<std::string>;

const char* const kSettings = "1,0,\"60\",-1,0,\"喝水\",\"7\",\"5\",-1";

// Every display has its baseline back, then the icon leaves the tray, and the window ends last.
const Events kExitInOrder = {"load \\\\.\\DISPLAY1", "load \\\\.\\DISPLAY2", "tray remove",
                             "window ended"};

// Two identity displays, settings and a ramp backup darker than the displays; started, drawn,
// and light level -3 applied with OK.
struct Running {
  AppFixture f;
  AssistantWindow& w = f.window;
  std::string settingsBytes;
  std::vector<GammaRamp> applied;

  void Start() {
    f.fake.displays.Add("SECOND");
    f.PutSettings(kSettings);
    settingsBytes = f.fake.files.files["se.txt"];
    f.fake.files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(-40));
    f.Start();
    f.app.OnFirstDrawn();
    ASSERT_TRUE(f.fake.tray.icon.has_value());
    w.lightLevel.SetValue(-3);
    w.applyLightButton.Click();
    applied = f.fake.displays.Ramps();
    for (const GammaRamp& ramp : applied) ASSERT_NE(ramp, IdentityRamp());
    f.fake.events.clear();
    f.fake.notices.shown.clear();
  }

  void ExpectBaselinesBackAndEnded(const char* what) {
    for (const GammaRamp& ramp : f.fake.displays.Ramps()) {
      EXPECT_EQ(ramp, IdentityRamp()) << what;
    }
    EXPECT_FALSE(f.fake.tray.icon.has_value()) << what;
    EXPECT_TRUE(w.window.Ended()) << what;
    EXPECT_TRUE(f.fake.notices.shown.empty()) << what << ": nothing is told";
    EXPECT_EQ(f.fake.files.files["se.txt"], settingsBytes) << what << ": nothing is saved";
    EXPECT_EQ(f.fake.files.replaces, 0) << what;
  }
};

// Exit from the window, from the tray menu, and the end of the session: the displays get their
// baselines back before the icon goes, and the program ends last. A setting changed since the
// last Save is not saved.
TEST(Exit, EveryWayOutGivesTheBaselinesBackBeforeTheIconLeavesAndEndsLast) {
  struct Case {
    const char* what;
    std::function<void(AppFixture&)> leave;
  };
  const Case cases[] = {
      {"exit", [](AppFixture& app) { app.window.ExitProgram(); }},
      {"the tray menu's exit",
       [](AppFixture& app) {
         app.fake.tray.choose = "退出";
         app.app.OnTrayEvent(517);
       }},
      {"the end of the session",
       [](AppFixture& app) {
         EXPECT_TRUE(app.app.OnQueryEndSession());
         app.app.OnEndSession(true);
       }},
  };
  for (const Case& c : cases) {
    Running running;
    running.Start();
    running.w.greenBackground.Click();
    running.f.fake.events.clear();
    c.leave(running.f);
    EXPECT_EQ(running.f.fake.events, kExitInOrder) << c.what;
    running.ExpectBaselinesBackAndEnded(c.what);
  }
}

// Fix loads the backup's ramp into the displays but leaves the baselines alone: the way out puts
// back the ramps captured at start-up, not the file's.
TEST(Exit, AfterFixTheWayOutPutsTheBaselinesBackNotTheFiles) {
  for (bool endOfSession : {false, true}) {
    Running running;
    running.Start();
    running.w.fixButton.Click();
    ASSERT_EQ(running.f.fake.displays.Primary().ramp, ShiftedIdentityRamp(-40));
    running.f.fake.events.clear();
    running.f.fake.notices.shown.clear();
    if (endOfSession) {
      running.f.app.OnEndSession(true);
    } else {
      running.w.ExitProgram();
    }
    EXPECT_EQ(running.f.fake.events, kExitInOrder) << endOfSession;
    running.ExpectBaselinesBackAndEnded(endOfSession ? "end of the session" : "exit");
  }
}

// Asked whether the session may end, the assistant says yes and changes nothing: the end may
// still be cancelled. A cancelled end changes nothing either.
TEST(Exit, TheQuestionAndACancelledEndChangeNothing) {
  Running running;
  running.Start();
  AppFixture& f = running.f;
  const AssistantWindow& w = running.w;
  EXPECT_TRUE(f.app.OnQueryEndSession());
  f.app.OnEndSession(false);
  EXPECT_EQ(f.fake.events, Events{});
  EXPECT_EQ(f.fake.displays.Ramps(), running.applied);
  EXPECT_TRUE(f.fake.tray.icon.has_value());
  EXPECT_FALSE(w.window.Ended());
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(w.lightLevel.Value(), -3);

  // And the program goes on as it was: the next exit still puts the baselines back.
  running.w.ExitProgram();
  EXPECT_EQ(f.fake.events, kExitInOrder);
}

// The close box is no way out: the window hides, the displays keep their light and the icon
// stays.
TEST(Exit, TheCloseBoxEndsNothing) {
  Running running;
  running.Start();
  EXPECT_TRUE(running.w.CloseToTray());
  EXPECT_EQ(running.f.fake.events, (Events{"window hidden"}));
  EXPECT_EQ(running.f.fake.displays.Ramps(), running.applied);
  EXPECT_TRUE(running.f.fake.tray.icon.has_value());
  EXPECT_FALSE(running.w.window.Ended());
}

}  // namespace
}  // namespace muan
