#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "view/access_keys.h"
#include "view/focus_order.h"

namespace muan {
namespace {

using testing::FormFixture;
using Names = std::vector<std::string>;

Control* Named(Form1& form, const std::string& name) {
  for (Control* control : form.Controls()) {
    if (control->Name() == name) return control;
  }
  ADD_FAILURE() << "no control " << name;
  return nullptr;
}

std::string NameOf(const Control* control) {
  return control != nullptr ? control->Name() : "nothing";
}

// The stops of one round of Tab (or Shift+Tab) presses from nothing, ended by the first stop
// seen again: that it comes round again shows the wrap.
Names Round(const Form1& form, bool forward) {
  const std::vector<const Control*> order = form.FocusOrder();
  Names stops;
  const Control* at = NextInFocusOrder(order, nullptr, forward);
  const Control* first = at;
  do {
    stops.push_back(NameOf(at));
  } while (at != nullptr && (at = NextInFocusOrder(order, at, forward)) != first &&
           stops.size() < 40);
  stops.push_back(NameOf(at));
  return stops;
}

Names Reversed(Names names) {
  // The round back starts from the last stop and ends with it again.
  names.pop_back();
  std::reverse(names.begin(), names.end());
  names.push_back(names.front());
  return names;
}

struct WalkCase {
  const char* what;
  int page;
  Names disabled;
  Names round;
};

TEST(FocusOrder, TabWalksThePageInViewInTheListedOrderSkippingDisabledControls) {
  const WalkCase cases[] = {
      {"Settings page",
       0,
       {},
       {"Slider1", "Slider2", "Command1", "Command2", "Command5", "Text1", "Slider1"}},
      {"Settings page without a ramp backup",
       0,
       {"Slider1", "Command1", "Command3"},
       {"Slider2", "Command2", "Command5", "Text1", "Slider2"}},
      {"Settings page with a ramp backup",
       0,
       {"Command5"},
       {"Slider1", "Slider2", "Command1", "Command2", "Text1", "Slider1"}},
      {"System page",
       1,
       {},
       {"Check2", "Combo1", "Option1", "Option2", "Check4", "Command8", "Command4", "Command3",
        "Text2", "Text3", "Text5", "Command7", "Command6", "Check2"}},
      {"System page, reminder armed and chimes off",
       1,
       {"Command8", "Text3", "Text5", "Option1", "Option2"},
       {"Check2", "Combo1", "Check4", "Command4", "Command3", "Text2", "Command7", "Command6",
        "Check2"}},
      {"Help page", 2, {}, {"Text4", "Text4"}},
  };
  for (const WalkCase& c : cases) {
    FormFixture f;
    f.form.ShowPage(c.page);
    for (const std::string& name : c.disabled) Named(f.form, name)->SetEnabled(false);
    EXPECT_EQ(Round(f.form, true), c.round) << c.what;
    EXPECT_EQ(Round(f.form, false), Reversed(c.round)) << c.what << ", Shift+Tab";
  }
}

// From a control that lost its place (its page was switched away, or the browser panel that the
// user clicked into), Tab goes on from that control's place in the order.
TEST(FocusOrder, TabFromAControlOutOfViewGoesOnFromItsPlace) {
  struct Case {
    int page;
    const char* from;
    bool forward;
    const char* to;
  };
  const Case cases[] = {
      {0, "WebBrowser1", true, "Text1"},  {0, "WebBrowser1", false, "Command5"},
      {1, "WebBrowser1", true, "Check2"}, {1, "WebBrowser1", false, "Command6"},
      {0, "Command6", true, "Text1"},     {0, "Text4", true, "Slider1"},
      {1, "Slider2", true, "Check2"},     {1, "Slider2", false, "Command6"},
      {2, "Command3", false, "Text4"},    {2, "Frame1", true, "Text4"},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.form.ShowPage(c.page);
    EXPECT_EQ(NameOf(NextInFocusOrder(f.form.FocusOrder(), Named(f.form, c.from), c.forward)), c.to)
        << "page " << c.page << " from " << c.from << (c.forward ? " forward" : " back");
  }
}

TEST(FocusOrder, NothingTakesTheFocusWhenNoPageIsInViewOrAllIsDisabled) {
  FormFixture f;
  f.form.Frame1.SetVisible(false);
  EXPECT_EQ(NextInFocusOrder(f.form.FocusOrder(), nullptr, true), nullptr);
  EXPECT_EQ(NextInFocusOrder(f.form.FocusOrder(), &f.form.Slider1, false), nullptr);

  f.form.ShowPage(2);
  f.form.Text4.SetEnabled(false);
  EXPECT_EQ(NextInFocusOrder(f.form.FocusOrder(), nullptr, true), nullptr);
  EXPECT_EQ(NextInFocusOrder({}, nullptr, true), nullptr);
}

TEST(FocusOrder, FramesLabelsImagesAndTheBrowserPlaceTakeNoFocus) {
  FormFixture f;
  for (const char* name :
       {"Frame1", "Frame2", "Frame10", "Label1", "Label2", "Image1", "Image7", "WebBrowser1"}) {
    EXPECT_FALSE(TakesFocus(*Named(f.form, name))) << name;
  }
  for (const char* name : {"Slider1", "Text1", "Command2"}) {
    EXPECT_TRUE(TakesFocus(*Named(f.form, name))) << name;
  }
  // A control keeps its own flag on a hidden page; what counts is the page.
  EXPECT_TRUE(f.form.Text4.Visible());
  EXPECT_FALSE(InView(f.form.Text4));
  EXPECT_FALSE(TakesFocus(f.form.Text4));
}

// A control disabled where it stands hands the focus on to the next one; a page switched away
// hands it to the first control of the page now in view.
TEST(FocusOrder, TheFocusMovesOnFromAControlThatCanNoLongerKeepIt) {
  struct Case {
    const char* what;
    int page;
    const char* lost;
    const char* to;
  };
  const Case cases[] = {
      {"Slider1 disabled at start-up", 0, "Slider1", "Slider2"},
      {"Command5 disabled by Protect", 0, "Command5", "Text1"},
      {"Command8 disabled by Arm", 1, "Command8", "Command4"},
      {"Command6 disabled, last of its page", 1, "Command6", "Check2"},
      {"from the Help page to the Settings page", 0, "Text4", "Slider1"},
      {"from the Settings page to the System page", 1, "Command2", "Check2"},
      {"from the System page to the Help page", 2, "Command7", "Text4"},
      {"nothing had it", 1, nullptr, "Check2"},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.form.ShowPage(c.page);
    Control* lost = c.lost != nullptr ? Named(f.form, c.lost) : nullptr;
    if (lost != nullptr && InView(*lost)) lost->SetEnabled(false);
    EXPECT_EQ(NameOf(FocusAfterLoss(f.form.FocusOrder(), lost)), c.to) << c.what;
  }
}

TEST(AccessKeys, TheLetterAfterTheMark) {
  const struct {
    const char* caption;
    std::optional<char> key;
  } cases[] = {
      {"恢复(&R)", 'R'},      {"&save", 'S'},
      {"a&&b", std::nullopt}, {"a&&&b", 'B'},
      {"x&", std::nullopt},   {"", std::nullopt},
      {"&&", std::nullopt},   {"&1", '1'},
      {"&光", std::nullopt},  {"no mark", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AccessKeyOf(c.caption), c.key) << c.caption;
}

// Alt+R restores on the Settings page and resets the reminder on the System page; a button that
// is disabled, or on a page out of view, does not answer its key.
TEST(AccessKeys, OnlyAnEnabledButtonOnThePageInViewAnswers) {
  struct Case {
    int page;
    char letter;
    Names disabled;
    const char* button;
  };
  const Case cases[] = {
      {0, 'R', {}, "Command2"},          {0, 'r', {}, "Command2"},
      {1, 'R', {}, "Command7"},          {1, 'r', {}, "Command7"},
      {2, 'R', {}, "nothing"},           {0, 'O', {}, "Command1"},
      {0, 'O', {"Command1"}, "nothing"}, {0, 'B', {}, "Command5"},
      {0, 'C', {}, "nothing"},           {1, 'C', {}, "Command3"},
      {1, 'A', {}, "Command8"},          {1, 'A', {"Command8"}, "nothing"},
      {1, 'S', {}, "Command4"},          {1, 'D', {}, "Command6"},
      {1, 'O', {}, "nothing"},           {0, 'Z', {}, "nothing"},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.form.ShowPage(c.page);
    for (const std::string& name : c.disabled) Named(f.form, name)->SetEnabled(false);
    EXPECT_EQ(NameOf(ButtonForAccessKey(f.form, c.letter)), c.button)
        << "page " << c.page << ", " << c.letter;
  }
}

}  // namespace
}  // namespace muan
