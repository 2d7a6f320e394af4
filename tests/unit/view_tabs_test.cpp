#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "pictures/picture_ids.h"

namespace muan {
namespace {

using testing::AppFixture;

// The picture each image shows on screen.
struct PictureScreen : ControlPeer {
  int shown = 0;
  void ShowEnabled(bool) override {}
  void ShowVisible(bool) override {}
  void ShowText(const std::string&) override {}
  void ShowValue(int picture) override { shown = picture; }
};

// The window started, the tabs and the back button drawn by screens of their own.
struct Tabs : ::testing::Test {
  AppFixture f;
  AssistantWindow& w = f.window;
  PictureScreen screens[4];

  void SetUp() override {
    f.Start();
    for (std::size_t i = 0; i < 4; ++i) Images()[i]->AttachPeer(&screens[i]);
  }
  std::vector<Image*> Images() { return {&w.settingsTab, &w.systemTab, &w.helpTab, &w.backButton}; }
  std::vector<int> Pictures() {
    std::vector<int> pictures;
    for (Image* image : Images()) pictures.push_back(image->Picture());
    return pictures;
  }
  std::vector<int> Shown() const {
    return {screens[0].shown, screens[1].shown, screens[2].shown, screens[3].shown};
  }
  void LightAll() {
    for (Image* image : Images()) image->onMouseMove();
  }
};

const std::vector<int> kAllNormal = {kSettingsTab, kSystemTab, kHelpTab, kBackButton};
const std::vector<int> kAllLit = {kSettingsTabLit, kSystemTabLit, kHelpTabLit, kBackButtonLit};

// The pages in view, by name: one, after anything the user does.
std::string PagesInView(const AssistantWindow& w) {
  std::string pages;
  if (w.settingsPage.Visible()) pages += "Settings ";
  if (w.systemPage.Visible()) pages += "System ";
  if (w.helpPage.Visible()) pages += "Help ";
  return pages;
}

TEST_F(Tabs, StartUpShowsTheSettingsPageWithNoTabLit) {
  EXPECT_EQ(PagesInView(w), "Settings ");
  EXPECT_EQ(Pictures(), kAllNormal);
}

TEST_F(Tabs, APointerMoveOverATabLightsThatTabAlone) {
  struct Case {
    std::size_t image;
    std::vector<int> pictures;
  };
  const Case cases[] = {
      {0, {kSettingsTabLit, kSystemTab, kHelpTab, kBackButton}},
      {1, {kSettingsTab, kSystemTabLit, kHelpTab, kBackButton}},
      {2, {kSettingsTab, kSystemTab, kHelpTabLit, kBackButton}},
      {3, {kSettingsTab, kSystemTab, kHelpTab, kBackButtonLit}},
  };
  for (const Case& c : cases) {
    w.ResetTabPictures();
    Images()[c.image]->onMouseMove();
    EXPECT_EQ(Pictures(), c.pictures) << Images()[c.image]->Name();
    EXPECT_EQ(Shown(), c.pictures) << Images()[c.image]->Name();
    // Moving on over the same tab changes nothing more.
    Images()[c.image]->onMouseMove();
    EXPECT_EQ(Pictures(), c.pictures) << Images()[c.image]->Name();
  }
}

// The window's bare background (its pointer move puts the tabs back) and each page's bare
// background put every tab back, whichever page is shown.
TEST_F(Tabs, TheWindowsAndEachPagesBackgroundPutTheTabsBack) {
  struct Case {
    const char* surface;
    Page page;
    std::function<void(AssistantWindow&)> move;
  };
  const Case cases[] = {
      {"window", Page::Settings, [](AssistantWindow& window) { window.ResetTabPictures(); }},
      {"window on the Help page", Page::Help,
       [](AssistantWindow& window) { window.ResetTabPictures(); }},
      {"Settings page", Page::Settings,
       [](AssistantWindow& window) { window.settingsPage.onMouseMove(); }},
      {"System page", Page::System,
       [](AssistantWindow& window) { window.systemPage.onMouseMove(); }},
      {"Help page", Page::Help, [](AssistantWindow& window) { window.helpPage.onMouseMove(); }},
  };
  for (const Case& c : cases) {
    w.ShowPage(c.page);
    const std::string page = PagesInView(w);
    LightAll();
    ASSERT_EQ(Shown(), kAllLit);
    c.move(w);
    EXPECT_EQ(Pictures(), kAllNormal) << c.surface;
    EXPECT_EQ(Shown(), kAllNormal) << c.surface;
    EXPECT_EQ(PagesInView(w), page) << c.surface << ": the page stays";
  }
}

// The tabs are put back on screen at every move, also when they are normal already: the screen
// may have drawn them otherwise meanwhile.
TEST_F(Tabs, EveryMoveOverTheBackgroundShowsTheTabsAfresh) {
  w.settingsPage.onMouseMove();
  for (PictureScreen& screen : screens) screen.shown = 0;
  w.settingsPage.onMouseMove();
  EXPECT_EQ(Shown(), kAllNormal);
}

TEST_F(Tabs, EachTabShowsItsOwnPageAlone) {
  struct Case {
    Image* tab;
    const char* page;
  };
  const Case cases[] = {
      {&w.systemTab, "System "},     {&w.helpTab, "Help "},     {&w.settingsTab, "Settings "},
      {&w.helpTab, "Help "},         {&w.systemTab, "System "}, {&w.systemTab, "System "},
      {&w.settingsTab, "Settings "},
  };
  for (const Case& c : cases) {
    c.tab->onClick();
    EXPECT_EQ(PagesInView(w), c.page) << c.tab->Name();
  }
}

// Clicking a tab switches the page but neither lights nor puts back any tab.
TEST_F(Tabs, ClicksDoNotChangeThePictures) {
  w.systemTab.onMouseMove();
  const std::vector<int> systemLit = {kSettingsTab, kSystemTabLit, kHelpTab, kBackButton};
  for (Image* tab : {&w.settingsTab, &w.systemTab, &w.helpTab, &w.backButton}) {
    tab->onClick();
    EXPECT_EQ(Pictures(), systemLit) << tab->Name();
  }
}

// Whatever happens over the tray icon, the tabs go back to normal, as a pointer move over the
// window puts them back; the window stays as it is unless the message asks for it.
TEST_F(Tabs, EveryTrayEventPutsTheTabsBack) {
  for (int message : {512, 513, 514, 515, 516, 517, 518, 519, 520, 0}) {
    w.ShowPage(Page::System);
    LightAll();
    f.app.OnTrayEvent(message);
    EXPECT_EQ(Pictures(), kAllNormal) << message;
    EXPECT_EQ(Shown(), kAllNormal) << message;
  }
}

}  // namespace
}  // namespace muan
