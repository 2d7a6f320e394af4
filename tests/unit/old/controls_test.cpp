/*
 * Tests the behaviour of the form controls: the CheckBox's three values and click handler,
 * OptionButtons grouped by their container frame, CommandButton clicks, TextBox filtering of typed
 * text versus text set by code, ComboBox typed text, and a Trackbar's clamping and user events. A
 * second block builds Form1 and checks that control ids follow the order of its Controls() list.
 * Code-driven changes and user-driven changes are checked apart throughout, since they fire
 * handlers differently.
 */
#include <gtest/gtest.h>

#include "controls/buttons.h"
#include "controls/display_controls.h"
#include "controls/text_boxes.h"
#include "controls/trackbar.h"

namespace muan {
namespace {

// SetValue returns true for any accepted value, even an unchanged one, but the handler runs only
// on a change: 1, then 2, then 0.
TEST(CheckBox, SettingANewValueRunsTheClickHandlerOnce) {
  CheckBox box("Check", nullptr, {}, "c");
  std::vector<int> seen;
  box.onClick = [&] { seen.push_back(box.Value()); };
  EXPECT_TRUE(box.SetValue(1));
  EXPECT_TRUE(box.SetValue(1));  // unchanged: no click
  EXPECT_TRUE(box.SetValue(2));
  EXPECT_TRUE(box.SetValue(0));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
}

TEST(CheckBox, RefusesValuesOutsideZeroToTwo) {
  CheckBox box("Check", nullptr, {}, "c");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  // Only 0, 1 and 2 are values: -1, 3 and 255 are refused with no change and no click.
  for (int value : {-1, 3, 255}) EXPECT_FALSE(box.SetValue(value)) << value;
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(clicks, 0);
}

// The count of 4 is made of two user toggles, the SetValue(2) change and the click from greyed to
// checked; the click while disabled adds none.
TEST(CheckBox, UserClickTogglesAndIsIgnoredWhileDisabled) {
  CheckBox box("Check", nullptr, {}, "c");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  box.Click();
  EXPECT_EQ(box.Value(), 1);
  box.Click();
  EXPECT_EQ(box.Value(), 0);
  box.SetValue(2);
  box.Click();  // greyed becomes checked
  EXPECT_EQ(box.Value(), 1);
  box.SetEnabled(false);
  box.Click();
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(clicks, 4);
}

// Grouping is by parent frame: setting b clears a in the same frame, while c in the other frame
// stays set.
TEST(OptionButton, OptionsOfOneContainerClearEachOtherButNotOthers) {
  Frame group("Group", nullptr, {}, "g");
  Frame other("Other", nullptr, {}, "o");
  OptionButton a("A", &group, {}, "a");
  OptionButton b("B", &group, {}, "b");
  OptionButton c("C", &other, {}, "c");
  c.SetValue(true);
  a.SetValue(true);
  EXPECT_TRUE(a.Value());
  b.SetValue(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(c.Value());
  b.SetValue(false);  // clearing one selects nothing else
  EXPECT_FALSE(a.Value());
  EXPECT_FALSE(b.Value());
  a.Click();
  EXPECT_TRUE(a.Value());
}

TEST(CommandButton, ClickRunsHandlerOnlyWhenEnabled) {
  CommandButton button("Command", nullptr, {}, "确定(&O)");
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  button.Click();
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

// The limit counts UTF-16 units after refused characters are dropped: "ab\"cd" loses its quote and
// keeps four; an emoji counts as two units and is never split, so "abc😀" would need five and keeps
// "abc".
TEST(TextBox, UserInputLosesRefusedCharactersAndWhatPassesTheLimit) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  TextBoxSettings settings;
  settings.maxLength = 4;
  settings.refusedChars = "\"";
  const Case cases[] = {
      {"ab\"cd", "abcd"}, {"abcdef", "abcd"}, {"眸安眸安眸", "眸安眸安"},
      {"a😀bc", "a😀b"},    {"ab😀", "ab😀"},     {"abc😀", "abc"},
      {"\"\"", ""},
  };
  for (const Case& c : cases) {
    TextBox box("Text", nullptr, {}, settings);
    box.UserEdited(c.typed);
    EXPECT_EQ(box.Text(), c.kept) << c.typed;
  }
}

// Text set by code skips both the length limit and the refused characters.
TEST(TextBox, CodeSetsTextAsGiven) {
  TextBoxSettings settings;
  settings.maxLength = 2;
  settings.refusedChars = "\"";
  TextBox box("Text", nullptr, {}, settings);
  box.SetText("1234");
  EXPECT_EQ(box.Text(), "1234");
}

TEST(ComboBox, KeepsTypedTextWhateverItsItems) {
  ComboBox combo("Combo", nullptr, {}, "120", "\"");
  combo.AddItem("30");
  combo.AddItem("60");
  // The quote given at construction is dropped from typed text, and typing does not add to the
  // item list.
  combo.UserEdited("4\"5");
  EXPECT_EQ(combo.Text(), "45");
  EXPECT_EQ(combo.Items(), (std::vector<std::string>{"30", "60"}));
}

// SetValue clamps into -10..10 and raises no event; press reports the value before the move,
// change the value after; UserMoved alone raises nothing, and a disabled slider ignores a press.
TEST(Trackbar, ValuesStayInRangeAndEventsFollowTheUser) {
  Trackbar slider("Slider", nullptr, {}, -10, 10, 0);
  std::vector<std::string> events;
  slider.onPress = [&] { events.push_back("press@" + std::to_string(slider.Value())); };
  slider.onChange = [&] { events.push_back("change@" + std::to_string(slider.Value())); };
  slider.SetValue(15);
  EXPECT_EQ(slider.Value(), 10);
  slider.SetValue(-11);
  EXPECT_EQ(slider.Value(), -10);
  EXPECT_TRUE(events.empty());  // code raises no event
  slider.UserPress();
  slider.UserMoved(-3);
  slider.UserChanged();
  EXPECT_EQ(events, (std::vector<std::string>{"press@-10", "change@-3"}));
  slider.SetEnabled(false);
  slider.UserPress();
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace muan

#include "core/form1.h"
#include "fake_services.h"
#include "view/control_table.h"

namespace muan {
namespace {

// Each control's id is kFirstControlId plus its position in Form1's Controls(), which must have as
// many entries as kControlNames; an unknown name gives 0.
TEST(ControlIds, FollowTheWindowsCreationOrder) {
  testing::FakeServices services;
  Form1 form(services);
  const std::vector<Control*> controls = form.Controls();
  ASSERT_EQ(controls.size(), std::size(kControlNames));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(ControlId(controls[i]->Name()), kFirstControlId + static_cast<int>(i));
  }
  EXPECT_EQ(ControlId("NoSuchControl"), 0);
}

}  // namespace
}  // namespace muan
