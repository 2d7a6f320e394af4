/*
 * Checks the state Start leaves behind: window and page, hint, uptime caption, colour, volume,
 * frequency list, help address, the one minute timer, and no tones, notices or file writes. It
 * also checks that the tray icon is added only at the first draw after Start, that the settings
 * message comes after the window is shown, that the light controls depend on a usable "data" file,
 * and that ending the session puts back the display ramp read at start. StartFixture gives five
 * minutes of uptime, a quiet time and a "data" file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/colour.h"
#include "fakes/app_fixture.h"

namespace muan::testing {
namespace {

// The hint expected at start, ending in CR LF.
const std::string kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。\r\n";

// 768 lines, each a "0" followed by CR LF, 2304 bytes in all.
std::string DataFile() {
  std::string bytes;
  for (int k = 0; k < 768; ++k) bytes += "0\r\n";
  return bytes;
}

// The program a few minutes after the system started, with a backup of the display's ramp.
struct StartFixture : AppFixture {
  StartFixture() {
    fake.clock.uptimeMilliseconds = 5 * 60000;
    fake.clock.now = {12, 15};
    fake.files.files["data"] = DataFile();
  }
};

TEST(StartUp, ShowsTheWindowOnTheSettingsPageWithEverythingInPlace) {
  StartFixture f;
  f.app.Start();
  const AssistantWindow& w = f.window;
  EXPECT_TRUE(w.window.Visible());
  EXPECT_EQ(w.window.State(), WindowState::Normal);
  EXPECT_TRUE(w.window.Topmost());
  EXPECT_TRUE(w.settingsPage.Visible());
  EXPECT_FALSE(w.systemPage.Visible());
  EXPECT_FALSE(w.helpPage.Visible());
  EXPECT_EQ(w.hintBox.Text(), kDefaultHint);
  // 300000 milliseconds of uptime show as five whole minutes.
  EXPECT_EQ(w.uptimeFigure.Caption(), "已启用:5分钟");
  EXPECT_EQ(f.fake.system.windowColour, Rgb(255, 255, 255));
  // Start sends 26 steps up and none down, the same count as the volume's Push.
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Up), 26);
  EXPECT_EQ(f.fake.system.Steps(VolumeStep::Down), 0);
  EXPECT_EQ(w.popUpFrequency.Items(), (std::vector<std::string>{"30", "60", "120"}));
  EXPECT_EQ(w.helpPanel.Address(), "C:\\muan\\muan.mht");
  // Exactly one timer, the minute timer at 60000 ms.
  EXPECT_EQ(f.fake.clock.timers, (std::map<TimerId, int>{{TimerId::Minute, 60000}}));
  EXPECT_TRUE(f.fake.system.tones.empty());
  EXPECT_TRUE(f.fake.notices.shown.empty());
  EXPECT_EQ(f.fake.files.replaces, 0);
  // The window is shown once, with its page already chosen.
  EXPECT_EQ(f.windowPeer.shows, 1);
}

TEST(StartUp, TheTrayIconComesOnlyOnceTheWindowHasBeenDrawn) {
  StartFixture f;
  // A draw before Start must not add the icon, and Start alone must not add it either.
  f.app.OnFirstDrawn();  // not before the start
  EXPECT_EQ(f.fake.tray.icon, std::nullopt);
  f.app.Start();
  EXPECT_EQ(f.fake.tray.icon, std::nullopt);

  f.app.OnFirstDrawn();
  ASSERT_TRUE(f.fake.tray.icon.has_value());
  const TrayIconRecord& icon = *f.fake.tray.icon;
  EXPECT_EQ(icon.id, 0u);
  EXPECT_EQ(icon.flags, 7u);  // the message, the icon and the tip count
  // A message of the program's own (WM_APP and up), never a pointer move over the window.
  EXPECT_EQ(icon.callbackMessage, 0x8001u);
  EXPECT_EQ(icon.tip, "岫朗眸安");

  // A second draw must not add a second icon; the count of "tray add" events proves it.
  f.app.OnFirstDrawn();
  EXPECT_EQ(std::count(f.fake.events.begin(), f.fake.events.end(), "tray add"), 1);
}

TEST(StartUp, TheSettingsMessageIsShownOnceTheWindowIsInView) {
  StartFixture f;
  f.PutSettings("not a settings line");
  // The hook runs while the message box is open, so it checks that the window and settings page
  // are visible at that moment, not only somewhere earlier in the log.
  f.fake.notices.whileOpen = [&f] {
    EXPECT_TRUE(f.window.window.Visible());
    EXPECT_TRUE(f.window.settingsPage.Visible());
  };
  f.app.Start();
  const std::vector<std::string>& events = f.fake.events;
  const auto shown = std::find(events.begin(), events.end(), "window shown");
  const auto box = std::find_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.rfind("box ", 0) == 0; });
  ASSERT_NE(box, events.end());
  EXPECT_LT(shown - events.begin(), box - events.begin());
  EXPECT_EQ(f.fake.notices.shown.size(), 1u);
}

// "45" is not one of the list's items; filling the list after the file is applied must not replace
// the box's text.
TEST(StartUp, TheFrequencyListComesAfterTheSettingsAndTheBoxKeepsTheFilesText) {
  StartFixture f;
  f.PutSettings("0,0,\"45\",0,-1,\"\",\"\",\"\",-1");
  f.Start();
  EXPECT_EQ(f.window.popUpFrequency.Text(), "45");
  EXPECT_EQ(f.window.popUpFrequency.Items(), (std::vector<std::string>{"30", "60", "120"}));
}

TEST(StartUp, TheGreenBackgroundFromTheFileColoursEveryWindow) {
  StartFixture f;
  f.PutSettings("1,0,\"120\",0,-1,\"\",\"\",\"\",-1");
  f.Start();
  EXPECT_EQ(f.fake.system.windowColour, Rgb(218, 231, 209));
}

// The light level, apply and fix controls are enabled only when "data" exists and is an ordinary
// file, the protect button only when it is not, and the restore button always.
TEST(StartUp, TheLightCommandsFollowThePresenceOfTheBackupFile) {
  struct Case {
    const char* what;
    bool dataPresent;
    bool dataOrdinary;
  };
  for (const Case c : {Case{"absent", false, true}, Case{"present", true, true},
                       Case{"a directory of that name", true, false}}) {
    StartFixture f;
    if (!c.dataPresent) f.fake.files.files.erase("data");
    if (!c.dataOrdinary) f.fake.files.notOrdinary.insert("data");
    f.Start();
    const bool usable = c.dataPresent && c.dataOrdinary;
    EXPECT_EQ(f.window.lightLevel.Enabled(), usable) << c.what;
    EXPECT_EQ(f.window.applyLightButton.Enabled(), usable) << c.what;
    EXPECT_EQ(f.window.fixButton.Enabled(), usable) << c.what;
    EXPECT_EQ(f.window.protectButton.Enabled(), !usable) << c.what;
    EXPECT_TRUE(f.window.restoreButton.Enabled()) << c.what;
  }
}

// The ramp is captured at Start. After another program changes it, OnEndSession(true) must load
// the captured ramp, not the one the display carries at that moment.
TEST(StartUp, TheRampTheDisplayCarriesAtStartUpIsWhatExitPutsBack) {
  StartFixture f;
  const GammaRamp atStart = ShiftedIdentityRamp(-3);
  f.fake.displays.Primary().ramp = atStart;
  f.Start();
  f.fake.displays.Primary().ramp = ShiftedIdentityRamp(4);  // another program changed it
  f.app.OnEndSession(true);
  EXPECT_TRUE(f.fake.displays.Primary().ramp == atStart);
}

}  // namespace
}  // namespace muan::testing
