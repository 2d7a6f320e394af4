#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "pictures/picture_ids.h"

namespace muan {
namespace {

using testing::FormFixture;

std::vector<int> Pictures(const Form1& form) {
  return {form.Image1.Picture(), form.Image2.Picture(), form.Image3.Picture(),
          form.Image4.Picture()};
}

const std::vector<int> kAllNormal = {kSettingsTab, kSystemTab, kHelpTab, kBackButton};

TEST(TabHighlighting, APointerMoveOverATabLightsThatTabAlone) {
  struct Case {
    const char* tab;
    std::function<void(Form1&)> move;
    std::vector<int> pictures;
  };
  const Case cases[] = {
      {"Image1",
       [](Form1& f) { f.Image1.onMouseMove(); },
       {kSettingsTabLit, kSystemTab, kHelpTab, kBackButton}},
      {"Image2",
       [](Form1& f) { f.Image2.onMouseMove(); },
       {kSettingsTab, kSystemTabLit, kHelpTab, kBackButton}},
      {"Image3",
       [](Form1& f) { f.Image3.onMouseMove(); },
       {kSettingsTab, kSystemTab, kHelpTabLit, kBackButton}},
      {"Image4",
       [](Form1& f) { f.Image4.onMouseMove(); },
       {kSettingsTab, kSystemTab, kHelpTab, kBackButtonLit}},
  };
  for (const Case& c : cases) {
    FormFixture f;
    c.move(f.form);
    EXPECT_EQ(Pictures(f.form), c.pictures) << c.tab;
    // Moving on over the same tab changes nothing more.
    c.move(f.form);
    EXPECT_EQ(Pictures(f.form), c.pictures) << c.tab;
  }
}

// The window's bare background and each page's bare background put every tab back, in the order
// Image1 to Image4, afresh at every move, whichever page is shown.
TEST(TabHighlighting, TheWindowsAndEachPagesBackgroundPutTheTabsBack) {
  struct Case {
    const char* surface;
    int page;
    std::function<void(Form1&)> move;
  };
  const Case cases[] = {
      {"window", 0, [](Form1& f) { f.Form_MouseMove(); }},
      {"window on the Help page", 2, [](Form1& f) { f.Form_MouseMove(); }},
      {"Frame1", 0, [](Form1& f) { f.Frame1.onMouseMove(); }},
      {"Frame4", 1, [](Form1& f) { f.Frame4.onMouseMove(); }},
      {"Frame5", 2, [](Form1& f) { f.Frame5.onMouseMove(); }},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.form.ShowPage(c.page);
    for (Image* tab : {&f.form.Image1, &f.form.Image2, &f.form.Image3, &f.form.Image4}) {
      tab->onMouseMove();
    }
    f.services.log.clear();
    c.move(f.form);
    EXPECT_EQ(Pictures(f.form), kAllNormal) << c.surface;
    EXPECT_EQ(f.services.log, (std::vector<std::string>{"Image1.Value=101", "Image2.Value=103",
                                                        "Image3.Value=105", "Image4.Value=107"}))
        << c.surface;
    // Over and over: nothing records that the tabs are already back.
    f.services.log.clear();
    c.move(f.form);
    EXPECT_EQ(f.services.log.size(), 4u) << c.surface;
  }
}

// Clicking a tab switches the page but neither lights nor puts back any tab.
TEST(TabHighlighting, ClicksDoNotChangeThePictures) {
  FormFixture f;
  f.form.Image2.onMouseMove();
  for (Image* tab : {&f.form.Image1, &f.form.Image2, &f.form.Image3}) {
    tab->onClick();
    EXPECT_EQ(Pictures(f.form),
              (std::vector<int>{kSettingsTab, kSystemTabLit, kHelpTab, kBackButton}))
        << tab->Name();
  }
}

}  // namespace
}  // namespace muan
