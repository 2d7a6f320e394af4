/*
 * Checks the running window. Tabs switch pages, the close box hides the window to the tray, and
 * ShowAssistant brings it back on the settings page. Tray messages show the window or open the
 * menu and always put the tab pictures back. The tray menu can end the program, and the maker's
 * address opens in the system's browser. The green background and chimes-off boxes are checked
 * too. RunningFixture starts the program, draws once so that the tray icon exists, and clears the
 * event log so each test sees only its own events; PageInView reduces the three pages' visibility
 * to one name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/colour.h"
#include "fakes/app_fixture.h"
#include "pictures/picture_ids.h"

namespace muan::testing {
namespace {

// The value of the Windows WM_RBUTTONUP message, the one the tray cases show opening the menu.
constexpr int kRightButtonUp = 517;

// The program after start-up, its icon in the tray, at a quiet clock minute.
struct RunningFixture : AppFixture {
  RunningFixture() {
    fake.clock.now = {12, 15};
    Start();
    app.OnFirstDrawn();
    // Cleared so that start-up's own events, such as "window shown" and "tray add", do not appear
    // in the tests' expectations.
    fake.events.clear();
  }

  // Which page is in view: "settings", "system", "help", or "" when none or several.
  std::string PageInView() const {
    const bool settings = window.settingsPage.Visible();
    const bool system = window.systemPage.Visible();
    const bool help = window.helpPage.Visible();
    // The bools add as ints, so a count of 0, 2 or 3 visible pages gives "".
    if (settings + system + help != 1) return "";
    return settings ? "settings" : system ? "system" : "help";
  }
};

TEST(ShowAssistant, BringsTheWindowBackOnTheSettingsPageFromEveryPage) {
  struct Case {
    const char* page;
    // A pointer to member, so one loop can click each tab on its own fixture.
    Image AssistantWindow::*tab;
  };
  const Case cases[] = {{"settings", &AssistantWindow::settingsTab},
                        {"system", &AssistantWindow::systemTab},
                        {"help", &AssistantWindow::helpTab}};
  for (const Case& c : cases) {
    RunningFixture f;
    (f.window.*c.tab).onClick();
    EXPECT_EQ(f.PageInView(), c.page);
    // true means the close was cancelled and the window only hidden.
    EXPECT_TRUE(f.window.CloseToTray());
    f.window.ShowAssistant();
    EXPECT_TRUE(f.window.window.Visible()) << c.page;
    EXPECT_EQ(f.window.window.State(), WindowState::Normal) << c.page;
    EXPECT_EQ(f.PageInView(), "settings") << "from " << c.page;
  }
}

TEST(Pages, TabsSwitchPagesAndTheCloseBoxOnlyHidesTheWindow) {
  RunningFixture f;
  f.window.systemTab.onClick();
  EXPECT_EQ(f.PageInView(), "system");
  f.window.helpTab.onClick();
  EXPECT_EQ(f.PageInView(), "help");
  f.window.settingsTab.onClick();
  EXPECT_EQ(f.PageInView(), "settings");

  EXPECT_TRUE(f.window.CloseToTray());  // the close is cancelled
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_EQ(f.window.window.State(), WindowState::Minimised);
  EXPECT_FALSE(f.window.window.Ended());
  EXPECT_TRUE(f.fake.tray.icon.has_value());
}

TEST(TrayEvents, TheLeftReleaseShowsTheWindowTheRightOneOpensTheMenuAndEveryEventResetsTheTabs) {
  struct Case {
    int message;
    bool shows;
    bool menu;
  };
  // The messages run from WM_MOUSEMOVE to WM_MBUTTONUP. Only 514, the left release, shows the
  // window, only 517, the right release, opens the menu, and every one of them resets the tab
  // picture.
  const Case cases[] = {{512, false, false}, {513, false, false}, {514, true, false},
                        {515, false, false}, {516, false, false}, {517, false, true},
                        {518, false, false}, {519, false, false}, {520, false, false}};
  for (const Case& c : cases) {
    RunningFixture f;
    // The tab is lit first so that the reset to the unlit picture can be seen.
    f.window.systemTab.onMouseMove();
    ASSERT_EQ(f.window.systemTab.Picture(), kSystemTabLit);
    f.window.CloseToTray();
    f.app.OnTrayEvent(c.message);
    EXPECT_EQ(f.window.window.Visible(), c.shows) << c.message;
    EXPECT_EQ(f.fake.tray.menus.size(), c.menu ? 1u : 0u) << c.message;
    EXPECT_EQ(f.window.systemTab.Picture(), kSystemTab) << c.message;
  }
}

// Pointer moves over the window only put the tabs back, wherever they are.
TEST(TrayEvents, PointerMovesOverThePagesNeverActAsTrayEvents) {
  RunningFixture f;
  f.window.CloseToTray();
  // For each page, the tab is lit and the pointer moved over the page. The tab must go back to
  // unlit, while the hidden window stays hidden and no menu opens.
  for (Frame* page : {&f.window.settingsPage, &f.window.systemPage, &f.window.helpPage}) {
    f.window.settingsTab.onMouseMove();
    page->onMouseMove();
    EXPECT_EQ(f.window.settingsTab.Picture(), kSettingsTab) << page->Name();
  }
  EXPECT_FALSE(f.window.window.Visible());
  EXPECT_TRUE(f.fake.tray.menus.empty());
}

TEST(TrayEvents, TheMenuShowsTheWindowOrEndsTheProgramAfterTheDisplayAndTheIcon) {
  RunningFixture f;
  f.window.CloseToTray();
  // The fake picks the entry with this caption when the menu opens.
  f.fake.tray.choose = "眸安";
  f.app.OnTrayEvent(kRightButtonUp);
  ASSERT_EQ(f.fake.tray.menus.size(), 1u);
  std::vector<std::string> captions;
  for (const MenuEntry& entry : f.fake.tray.menus[0]) captions.push_back(entry.caption);
  EXPECT_EQ(captions.front(), "眸安");
  EXPECT_EQ(captions.back(), "退出");
  EXPECT_TRUE(f.window.window.Visible());
  EXPECT_EQ(f.PageInView(), "settings");
  EXPECT_FALSE(f.window.window.Ended());

  f.fake.events.clear();
  f.fake.tray.choose = "退出";
  f.app.OnTrayEvent(kRightButtonUp);
  // The display gets its start-up ramp back before the icon goes and the program ends.
  EXPECT_EQ(f.fake.events,
            (std::vector<std::string>{"load \\\\.\\DISPLAY1", "tray remove", "window ended"}));
  // The icon is gone once the program has ended.
  EXPECT_EQ(f.fake.tray.icon, std::nullopt);
  EXPECT_TRUE(f.window.window.Ended());
  EXPECT_EQ(f.fake.files.replaces, 0) << "nothing is saved";

  // A menu closed without a choice changes nothing.
  RunningFixture other;
  other.window.CloseToTray();
  // With no choice set, the fake closes the menu without picking an entry, so the hidden window
  // stays hidden.
  other.app.OnTrayEvent(kRightButtonUp);
  EXPECT_FALSE(other.window.window.Visible());
  EXPECT_FALSE(other.window.window.Ended());
}

// The maker's site is reached encrypted; the Help page shows the bare host.
TEST(SystemPage, TheMakersAddressOpensTheSiteInTheSystemsBrowserAndNothingElse) {
  RunningFixture f;
  f.window.helpTab.onClick();
  EXPECT_EQ(f.window.makerAddress.Caption(), "www.xiulang.cn");
  // Kept so the check below shows the click does not move the help panel to another address.
  const std::string panelBefore = f.window.helpPanel.Address();
  f.window.makerAddress.onClick();
  // Exactly one command line is run: the system browser given the https form of the caption.
  EXPECT_EQ(f.fake.system.commandLines,
            (std::vector<std::string>{"explorer https://www.xiulang.cn"}));
  EXPECT_EQ(f.PageInView(), "help");
  EXPECT_EQ(f.window.helpPanel.Address(), panelBefore);
  EXPECT_TRUE(f.fake.notices.shown.empty());
  // Apart from that command, nothing else is recorded: no box, no window event.
  EXPECT_TRUE(f.fake.events.empty());
}

TEST(SystemPage, TheGreenBackgroundBoxColoursEveryWindowOnlyWhenChecked) {
  RunningFixture f;
  f.window.greenBackground.Click();
  EXPECT_EQ(f.fake.system.windowColour, Rgb(218, 231, 209));
  f.window.greenBackground.Click();
  EXPECT_EQ(f.fake.system.windowColour, Rgb(255, 255, 255));
  f.window.greenBackground.SetValue(1);
  // Setting 2 after 1 shows that a greyed box gives white, not the green of a checked one.
  f.window.greenBackground.SetValue(2);  // greyed means white
  EXPECT_EQ(f.fake.system.windowColour, Rgb(255, 255, 255));
}

TEST(SystemPage, OnlyACheckedChimesOffBoxGreysTheIntervalsAndTheyKeepTheirSelection) {
  RunningFixture f;
  f.window.chimesOff.Click();
  EXPECT_FALSE(f.window.halfHourChime.Enabled());
  EXPECT_FALSE(f.window.hourChime.Enabled());
  EXPECT_TRUE(f.window.hourChime.Value());
  EXPECT_FALSE(f.window.halfHourChime.Value());
  // Greying the box enables the options again, just as unchecking would.
  f.window.chimesOff.SetValue(2);
  EXPECT_TRUE(f.window.halfHourChime.Enabled());
  EXPECT_TRUE(f.window.hourChime.Enabled());
  // From greyed, two clicks end at 0, unchecked, with both options still enabled.
  f.window.chimesOff.Click();
  f.window.chimesOff.Click();
  EXPECT_EQ(f.window.chimesOff.Value(), 0);
  EXPECT_TRUE(f.window.halfHourChime.Enabled());
  EXPECT_TRUE(f.window.hourChime.Enabled());
}

}  // namespace
}  // namespace muan::testing
