// The pages by the keyboard (Ctrl+Tab, Ctrl+PageDown and back): the next or previous page in
// the window's order, round again at either end, its tab lit as the pointer would light it, and
// the focus on the first control of the page that the user can use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"
#include "pictures/picture_ids.h"
#include "view/focus_order.h"

namespace muan {
namespace {

using testing::AppFixture;

// The pages in view, by name: exactly one, whatever the keys did.
std::string PagesInView(const AssistantWindow& w) {
  std::string pages;
  if (w.settingsPage.Visible()) pages += "Settings ";
  if (w.systemPage.Visible()) pages += "System ";
  if (w.helpPage.Visible()) pages += "Help ";
  return pages;
}

std::vector<int> TabPictures(const AssistantWindow& w) {
  return {w.settingsTab.Picture(), w.systemTab.Picture(), w.helpTab.Picture(),
          w.backButton.Picture()};
}

const std::vector<int> kSettingsLit = {kSettingsTabLit, kSystemTab, kHelpTab, kBackButton};
const std::vector<int> kSystemLit = {kSettingsTab, kSystemTabLit, kHelpTab, kBackButton};
const std::vector<int> kHelpLit = {kSettingsTab, kSystemTab, kHelpTabLit, kBackButton};

// The window, started with or without a ramp backup.
struct Window {
  AppFixture f;
  AssistantWindow& w = f.window;

  void StartWithBackup() {
    f.fake.files.files["data"] = FormatRampBackup(testing::IdentityRamp());
    f.Start();
  }
  // Where the keyboard puts the focus once the page has turned.
  std::string FocusTarget() const {
    const Control* target = NextInFocusOrder(w.FocusOrder(), nullptr, true);
    return target != nullptr ? target->Name() : "nothing";
  }
};

TEST(PageKeys, ForwardAndBackGoRoundThePagesLightingTheTabOfThePageShown) {
  Window window;
  AssistantWindow& w = window.w;
  window.StartWithBackup();
  // The pointer had lit every tab and the back button: the keys leave only the new page's lit.
  for (Image* image : {&w.settingsTab, &w.systemTab, &w.helpTab, &w.backButton}) {
    image->onMouseMove();
  }
  const struct {
    bool forward;
    const char* page;
    std::vector<int> pictures;
  } steps[] = {
      {true, "System ", kSystemLit},     {true, "Help ", kHelpLit},
      {true, "Settings ", kSettingsLit},  // round again
      {false, "Help ", kHelpLit},         // and back past the first
      {false, "System ", kSystemLit},    {false, "Settings ", kSettingsLit},
      {false, "Help ", kHelpLit},
  };
  int step = 0;
  for (const auto& s : steps) {
    ++step;
    EXPECT_TRUE(w.SwitchPage(s.forward)) << "step " << step;
    EXPECT_EQ(PagesInView(w), s.page) << "step " << step;
    EXPECT_EQ(TabPictures(w), s.pictures) << "step " << step;
  }
}

// The keys go on from the page in view, however it came into view.
TEST(PageKeys, TheKeysGoOnFromAPageTheTrayOrATabShowed) {
  Window window;
  AssistantWindow& w = window.w;
  window.StartWithBackup();
  w.helpTab.onClick();
  EXPECT_TRUE(w.SwitchPage(true));
  EXPECT_EQ(PagesInView(w), "Settings ");
  w.systemTab.onClick();
  EXPECT_TRUE(w.SwitchPage(false));
  EXPECT_EQ(PagesInView(w), "Settings ");
  w.ShowPage(Page::Help);
  w.ShowAssistant();  // the tray brings the window back on the Settings page
  EXPECT_TRUE(w.SwitchPage(true));
  EXPECT_EQ(PagesInView(w), "System ");
}

TEST(PageKeys, TheFocusGoesToTheFirstControlOfTheNewPageThatCanBeUsed) {
  struct Case {
    const char* what;
    std::function<void(Window&)> state;
    Page from;
    bool forward;
    const char* page;
    const char* focus;
  };
  const auto withBackup = [](Window& t) { t.StartWithBackup(); };
  const auto withoutBackup = [](Window& t) { t.f.Start(); };
  const Case cases[] = {
      {"the System page", withBackup, Page::Settings, true, "System ", "Check2"},
      {"the System page, green background disabled",
       [](Window& t) {
         t.StartWithBackup();
         t.w.greenBackground.SetEnabled(false);
       },
       Page::Settings, true, "System ", "Combo1"},
      {"the System page, its options disabled",
       [](Window& t) {
         t.StartWithBackup();
         t.w.greenBackground.SetEnabled(false);
         t.w.popUpFrequency.SetEnabled(false);
       },
       Page::Settings, true, "System ", "Option1"},
      {"the Help page", withBackup, Page::System, true, "Help ", "Text4"},
      {"the Help page, back from the Settings page", withBackup, Page::Settings, false, "Help ",
       "Text4"},
      {"the Settings page", withBackup, Page::Help, true, "Settings ", "Slider1"},
      {"the Settings page without a backup: the light slider disabled", withoutBackup, Page::Help,
       true, "Settings ", "Slider2"},
      {"the Settings page, back from the System page, without a backup", withoutBackup,
       Page::System, false, "Settings ", "Slider2"},
  };
  for (const Case& c : cases) {
    Window t;
    c.state(t);
    t.w.ShowPage(c.from);
    ASSERT_TRUE(t.w.SwitchPage(c.forward)) << c.what;
    EXPECT_EQ(PagesInView(t.w), c.page) << c.what;
    EXPECT_EQ(t.FocusTarget(), c.focus) << c.what;
  }
}

TEST(PageKeys, AWindowWithoutPagesDoesNotTakeTheKeys) {
  Window window;
  AssistantWindow& w = window.w;
  window.f.Start();
  MoreSettingsWindow& more = window.f.app.MoreSettingsView();
  EXPECT_FALSE(more.SwitchPage(true));
  EXPECT_FALSE(more.SwitchPage(false));
  EXPECT_EQ(PagesInView(w), "Settings ") << "the main window's pages stay";
}

}  // namespace
}  // namespace muan
