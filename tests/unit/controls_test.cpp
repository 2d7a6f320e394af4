#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/display_controls.h"
#include "controls/form_window.h"
#include "controls/hot_key_box.h"
#include "controls/text_boxes.h"
#include "controls/trackbar.h"

namespace muan {
namespace {

// What the screen shows of one control: the last text, value, state and items it was given.
// Nothing until the control has shown anything.
struct Screen : ControlPeer {
  std::optional<std::string> text;
  std::optional<int> value;
  std::optional<bool> enabled;
  std::optional<bool> visible;
  std::optional<std::uint32_t> colour;
  std::vector<std::string> items;

  void ShowEnabled(bool shown) override { enabled = shown; }
  void ShowVisible(bool shown) override { visible = shown; }
  void ShowText(const std::string& shown) override { text = shown; }
  void ShowValue(int shown) override { value = shown; }
  void ShowColour(std::uint32_t shown) override { colour = shown; }
  void ShowNewItem(const std::string& item) override { items.push_back(item); }
};

TEST(CheckBox, ANewValueFromCodeOrTheUserRunsTheClickHandlerAndShows) {
  CheckBox box("Check", nullptr, {}, "c");
  Screen screen;
  box.AttachPeer(&screen);
  std::vector<int> seen;  // the value the handler finds, at each run
  box.onClick = [&] { seen.push_back(box.Value()); };

  EXPECT_TRUE(box.SetValue(1));
  EXPECT_TRUE(box.SetValue(1));  // the value it has: no click
  EXPECT_TRUE(box.SetValue(2));
  EXPECT_TRUE(box.SetValue(0));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(screen.value, 0);

  // Code sets it while the box is disabled too; the user cannot.
  box.SetEnabled(false);
  EXPECT_TRUE(box.SetValue(2));
  EXPECT_EQ(seen.back(), 2);
  EXPECT_EQ(screen.value, 2);
  EXPECT_EQ(screen.enabled, false);
}

TEST(CheckBox, RefusesValuesOutsideZeroToTwo) {
  CheckBox box("Check", nullptr, {}, "c");
  box.SetValue(2);
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  for (int value : {-1, 3, 255}) EXPECT_FALSE(box.SetValue(value)) << value;
  EXPECT_EQ(box.Value(), 2);
  EXPECT_EQ(clicks, 0);
}

TEST(CheckBox, AUserClickChecksAnythingButCheckedAndIsIgnoredWhileDisabled) {
  struct Case {
    int before;
    bool enabled;
    int after;
    int clicks;
  };
  const Case cases[] = {
      {0, true, 1, 1},  {1, true, 0, 1},  {2, true, 1, 1},
      {0, false, 0, 0}, {1, false, 1, 0}, {2, false, 2, 0},
  };
  for (const Case& c : cases) {
    CheckBox box("Check", nullptr, {}, "c");
    box.SetValue(c.before);
    box.SetEnabled(c.enabled);
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.Click();
    EXPECT_EQ(box.Value(), c.after) << c.before << (c.enabled ? " enabled" : " disabled");
    EXPECT_EQ(clicks, c.clicks) << c.before << (c.enabled ? " enabled" : " disabled");
  }
}

// Two groups side by side, as the window has them: selecting in one leaves the other alone.
struct OptionGroups : ::testing::Test {
  Frame group{"Group", nullptr, {}, "g"};
  Frame other{"Other", nullptr, {}, "o"};
  OptionButton a{"A", &group, {}, "a"};
  CheckBox box{"Box", &group, {}, "not an option"};
  OptionButton b{"B", &group, {}, "b"};
  OptionButton c{"C", &other, {}, "c"};
  Screen aScreen, bScreen;
  std::vector<std::string> changes;  // which option changed, and to what

  void SetUp() override {
    a.AttachPeer(&aScreen);
    b.AttachPeer(&bScreen);
    for (OptionButton* option : {&a, &b, &c}) {
      option->onChange = [this, option] {
        changes.push_back(option->Name() + (option->Value() ? "=1" : "=0"));
      };
    }
  }
};

TEST_F(OptionGroups, SelectingOneClearsTheOthersOfItsContainerOnly) {
  c.SetValue(true);
  a.SetValue(true);
  box.SetValue(1);
  b.SetValue(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(c.Value()) << "another container's option stays";
  EXPECT_EQ(box.Value(), 1) << "a check box is no option";
  EXPECT_EQ(aScreen.value, 0);
  EXPECT_EQ(bScreen.value, 1);

  b.SetValue(false);  // clearing one selects nothing else
  EXPECT_FALSE(a.Value());
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(bScreen.value, 0);

  a.Click();
  EXPECT_TRUE(a.Value());
  EXPECT_FALSE(b.Value());
}

// The change event comes for every option whose value changed, the cleared one too, and never
// for a value set again.
TEST_F(OptionGroups, EveryOptionWhoseValueChangedRaisesItsChangeEvent) {
  a.SetValue(true);
  a.SetValue(true);
  b.Click();
  c.SetValue(false);
  b.SetValue(false);
  EXPECT_EQ(changes, (std::vector<std::string>{"A=1", "A=0", "B=1", "B=0"}));
}

TEST(CommandButton, AClickRunsTheHandlerOnlyWhenEnabled) {
  CommandButton button("Command", nullptr, {}, "确定(&O)");
  Screen screen;
  button.AttachPeer(&screen);
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  button.Click();
  button.SetEnabled(false);
  button.Click();
  button.SetEnabled(true);
  button.Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(screen.enabled, true);
  EXPECT_EQ(button.Caption(), "确定(&O)");

  CommandButton unbound("Other", nullptr, {}, "x");
  unbound.Click();  // no handler: nothing happens
}

// What is kept of text the user gives: the refused ASCII characters go, and the text is cut at
// the limit in UTF-16 units without splitting a character.
TEST(FilterTyped, DropsRefusedCharactersAndWhatPassesTheLimit) {
  struct Case {
    const char* typed;
    const char* refused;
    int maxLength;
    const char* kept;
  };
  const Case cases[] = {
      {"ab\"cd", "\"", 4, "abcd"},
      {"abcdef", "\"", 4, "abcd"},
      {"眸安眸安眸", "\"", 4, "眸安眸安"},
      {"a😀bc", "\"", 4, "a😀b"},  // the emoji counts two
      {"ab😀", "\"", 4, "ab😀"},
      {"abc😀", "\"", 4, "abc"},  // half of it would pass the limit: all of it goes
      {"\"\"", "\"", 4, ""},
      {"a\"b\"c", "\"", 0, "abc"},  // 0: no limit
      {"a,b;c", ",;", 0, "abc"},
      {"“引号”", "\"", 0, "“引号”"},  // only ASCII characters are refused
      {"", "\"", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilterTyped(c.typed, c.refused, c.maxLength), c.kept)
        << c.typed << " max " << c.maxLength;
  }
}

TEST(TextBox, WhatTheUserTypesIsFilteredAndTheScreenCorrectedOnlyWhenSomethingWasDropped) {
  TextBoxSettings settings;
  settings.maxLength = 4;
  settings.refusedChars = "\"";
  TextBox box("Text", nullptr, {}, settings);
  Screen screen;
  box.AttachPeer(&screen);

  box.UserEdited("ab");
  EXPECT_EQ(box.Text(), "ab");
  EXPECT_EQ(screen.text, std::nullopt) << "the box already shows what was typed";

  box.UserEdited("a\"bcdef");
  EXPECT_EQ(box.Text(), "abcd");
  EXPECT_EQ(screen.text, "abcd");
}

TEST(TextBox, CodeSetsTheTextAsGivenAndShowsIt) {
  TextBoxSettings settings;
  settings.maxLength = 2;
  settings.refusedChars = "\"";
  TextBox box("Text", nullptr, {}, settings, "first");
  EXPECT_EQ(box.Text(), "first");
  Screen screen;
  box.AttachPeer(&screen);
  box.SetText("12\"34");
  EXPECT_EQ(box.Text(), "12\"34");
  EXPECT_EQ(screen.text, "12\"34");
}

// The change event follows the text, whoever changed it: code, or the user (after the filter).
TEST(TextBox, AChangedTextRaisesTheChangeEventFromCodeAndFromTheUser) {
  TextBoxSettings settings;
  settings.maxLength = 3;
  settings.refusedChars = "\"";
  TextBox box("Text", nullptr, {}, settings);
  std::vector<std::string> seen;  // the text the handler finds, at each change
  box.onChange = [&] { seen.push_back(box.Text()); };

  box.SetText("7");
  box.SetText("7");        // the same text: no change
  box.UserEdited("7\"");   // filtered to the same text: no change
  box.UserEdited("7890");  // cut to "789"
  box.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"7", "789", ""}));
}

TEST(ComboBox, KeepsTypedTextWhateverItsItemsAndRaisesItsChangeEvent) {
  ComboBox combo("Combo", nullptr, {}, "120", "\"");
  Screen screen;
  combo.AttachPeer(&screen);
  std::vector<std::string> seen;
  combo.onChange = [&] { seen.push_back(combo.Text()); };

  combo.AddItem("30");
  combo.AddItem("60");
  EXPECT_EQ(combo.Items(), (std::vector<std::string>{"30", "60"}));
  EXPECT_EQ(screen.items, (std::vector<std::string>{"30", "60"}));
  EXPECT_EQ(combo.Text(), "120") << "adding items leaves the text";

  combo.UserEdited("4\"5");
  EXPECT_EQ(combo.Text(), "45");
  EXPECT_EQ(screen.text, "45");
  combo.UserEdited("60");  // picked: shown already
  EXPECT_EQ(screen.text, "45");
  combo.SetText("60");  // the same text from code: no change
  combo.SetText("30");
  EXPECT_EQ(screen.text, "30");
  EXPECT_EQ(seen, (std::vector<std::string>{"45", "60", "30"}));
  EXPECT_EQ(combo.RefusedChars(), "\"");
}

TEST(Trackbar, ValuesStayInRangeAndOnlyTheUserRaisesEvents) {
  Trackbar slider("Slider", nullptr, {}, -10, 10, 0);
  Screen screen;
  slider.AttachPeer(&screen);
  std::vector<std::string> events;
  slider.onPress = [&] { events.push_back("press@" + std::to_string(slider.Value())); };
  slider.onChange = [&] { events.push_back("change@" + std::to_string(slider.Value())); };

  slider.SetValue(15);
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_EQ(screen.value, 10);
  slider.SetValue(-11);
  EXPECT_EQ(slider.Value(), -10);
  EXPECT_TRUE(events.empty()) << "code raises no event";

  // The press comes before the thumb moves, the change once the move is finished.
  slider.UserPress();
  slider.UserMoved(-3);
  slider.UserMoved(40);
  EXPECT_EQ(slider.Value(), 10) << "the user cannot leave the range either";
  slider.UserMoved(-3);
  slider.UserChanged();
  EXPECT_EQ(events, (std::vector<std::string>{"press@-10", "change@-3"}));

  slider.SetEnabled(false);
  slider.UserPress();
  slider.UserChanged();
  EXPECT_EQ(events.size(), 2u) << "a disabled slider raises nothing";
}

TEST(Trackbar, TheFirstValueIsKeptInRangeToo) {
  EXPECT_EQ(Trackbar("S", nullptr, {}, 0, 5, 9).Value(), 5);
  EXPECT_EQ(Trackbar("S", nullptr, {}, 0, 5, -1).Value(), 0);
}

TEST(DisplayControls, ShowWhatTheyAreGiven) {
  Label label("Label", nullptr, {}, "0", true, true);
  Screen labelScreen;
  label.AttachPeer(&labelScreen);
  EXPECT_EQ(label.ForeColour(), std::nullopt) << "the system's text colour until one is set";
  label.SetCaption("已启用:5分钟");
  label.SetForeColour(0x0000FF);
  EXPECT_EQ(label.Caption(), "已启用:5分钟");
  EXPECT_EQ(labelScreen.text, "已启用:5分钟");
  EXPECT_EQ(label.ForeColour(), 0x0000FFu);
  EXPECT_EQ(labelScreen.colour, 0x0000FFu);

  Image image("Image", nullptr, {}, 101);
  Screen imageScreen;
  image.AttachPeer(&imageScreen);
  image.SetPicture(102);
  EXPECT_EQ(image.Picture(), 102);
  EXPECT_EQ(imageScreen.value, 102);

  Frame page("Page", nullptr, {}, "", true);
  Frame group("Group", &page, {}, "光控:");
  EXPECT_EQ(page.Kind(), ControlKind::BorderlessFrame);
  EXPECT_EQ(group.Kind(), ControlKind::Frame);
  EXPECT_EQ(group.Container(), &page);
  EXPECT_EQ(page.Children(), (std::vector<Control*>{&group}));
  Screen pageScreen;
  page.AttachPeer(&pageScreen);
  page.SetVisible(false);
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(pageScreen.visible, false);
  EXPECT_TRUE(group.Visible()) << "a control keeps its own flag inside a hidden container";
}

// Every navigation loads, the address already shown too.
TEST(WebBrowser, KeepsTheAddressOfTheLastNavigationAndLoadsEveryOne) {
  struct Loads : Screen {
    std::vector<std::string> loaded;
    void ShowText(const std::string& address) override { loaded.push_back(address); }
  };
  WebBrowser browser("Browser", nullptr, {});
  Loads loads;
  browser.AttachPeer(&loads);
  EXPECT_EQ(browser.Address(), "");
  browser.Navigate("C:\\muan\\muan.mht");
  browser.Navigate("C:\\muan\\muan.mht");
  browser.Navigate("https://www.xiulang.cn/sctg.htm");
  EXPECT_EQ(browser.Address(), "https://www.xiulang.cn/sctg.htm");
  EXPECT_EQ(loads.loaded, (std::vector<std::string>{"C:\\muan\\muan.mht", "C:\\muan\\muan.mht",
                                                    "https://www.xiulang.cn/sctg.htm"}));
}

TEST(FormWindow, HiddenNormalAndNotTopmostUntilToldAndEndedOnce) {
  struct WindowScreen : WindowPeer {
    std::optional<bool> visible;
    std::optional<WindowState> state;
    bool topmost = false;
    bool ended = false;
    void ShowVisible(bool shown) override { visible = shown; }
    void ShowState(WindowState shown) override { state = shown; }
    void ShowTopmost() override { topmost = true; }
    void End() override { ended = true; }
  };
  FormWindow window("岫朗眸安 beta4", 7545, 6105, 0);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.State(), WindowState::Normal);
  EXPECT_FALSE(window.Topmost());
  EXPECT_FALSE(window.Ended());

  WindowScreen screen;
  window.AttachPeer(&screen);
  window.SetVisible(true);
  window.SetState(WindowState::Minimised);
  window.MakeTopmost();
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.State(), WindowState::Minimised);
  EXPECT_TRUE(window.Topmost());
  EXPECT_EQ(screen.visible, true);
  EXPECT_EQ(screen.state, WindowState::Minimised);
  EXPECT_TRUE(screen.topmost);
  EXPECT_FALSE(screen.ended);
  window.End();
  EXPECT_TRUE(window.Ended());
  EXPECT_TRUE(screen.ended);
}

}  // namespace
}  // namespace muan

namespace muan {
namespace {

// The key field's packing: Shift 1, Ctrl 2, Alt 4 beside the key; its flag 8 marks an extended
// key (Page Down, not the number pad's 3) and is never the Win key.
TEST(HotKeyField, CombinationsPackAsTheFieldHoldsThem) {
  constexpr std::uint32_t kAlt = 1, kCtrl = 2, kShift = 4, kWin = 8;
  struct Case {
    std::optional<HotKey> key;
    int packed;
  };
  const std::vector<Case> cases = {
      {HotKey{kCtrl | kAlt, 0x22}, 0x0622},
      {HotKey{kShift | kCtrl, 0x41}, 0x0341},
      {HotKey{kAlt, 0x70}, 0x0470},
      {std::nullopt, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackedHotKey(c.key), c.packed) << c.packed;
    EXPECT_EQ(UnpackHotKey(c.packed), c.key) << c.packed;
  }
  EXPECT_EQ(UnpackHotKey(0x0E22), (HotKey{kCtrl | kAlt, 0x22})) << "extended Page Down";
  EXPECT_EQ(PackedHotKey(HotKey{kWin | kAlt, 0x58}), 0x0458) << "the field shows no Win";
  EXPECT_EQ(UnpackHotKey(0x0600), std::nullopt) << "modifiers without a key";
}

}  // namespace
}  // namespace muan
