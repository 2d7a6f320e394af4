// Access keys beyond the push buttons: a label gives the focus to the control it names, as a
// dialog's label does; check boxes and option buttons are pressed by theirs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/form_view.h"
#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"
#include "view/access_keys.h"

namespace muan {
namespace {

using testing::AppFixture;

// What the key reaches: "press X", "focus X", or "nothing".
std::string Reached(FormView& window, char letter) {
  const std::optional<AccessKeyTarget> target = AccessKeyTargetFor(window, letter);
  if (!target) return "nothing";
  return (target->action == AccessKeyAction::Press ? "press " : "focus ") + target->control->Name();
}

// A window of labels and buttons to show each rule alone: a label without a buddy, one whose
// buddy cannot take the focus, two controls with one key, and a frame that can be hidden.
struct LittleForm final : FormView {
  FormWindow window{"表", 4000, 3000, 0};
  Frame box{"Box", nullptr, {0, 0, 4000, 1500}, "框"};
  Label nameLabel{"NameLabel", &box, {}, "名称(&N):"};
  TextBox name{"Name", &box, {}, TextBoxSettings{}};
  Label noteLabel{"NoteLabel", &box, {}, "备注(&E):"};  // names nothing
  Label boxLabel{"BoxLabel", &box, {}, "框(&X):"};      // names a frame, which takes no focus
  CheckBox remember{"Remember", &box, {}, "记住(&R)"};
  OptionButton first{"First", &box, {}, "甲(&1)"};
  OptionButton second{"Second", &box, {}, "乙(&2)"};
  Label againLabel{"AgainLabel", &box, {}, "再(&G):"};
  TextBox again{"Again", &box, {}, TextBoxSettings{}};
  CommandButton againButton{"AgainButton", &box, {}, "再来(&G)"};  // the same key, later
  Frame lower{"Lower", nullptr, {0, 1500, 4000, 1500}, ""};
  Label lowerLabel{"LowerLabel", &lower, {}, "下(&L):"};  // names a control in the upper frame
  CommandButton lowerButton{"LowerButton", &lower, {}, "下面(&W)"};

  LittleForm() {
    nameLabel.buddy = &name;
    boxLabel.buddy = &box;
    againLabel.buddy = &again;
    lowerLabel.buddy = &name;
  }
  FormWindow& Form() override { return window; }
  std::vector<Control*> Controls() override {
    return {&box,    &nameLabel,  &name,  &noteLabel,   &boxLabel, &remember,   &first,
            &second, &againLabel, &again, &againButton, &lower,    &lowerLabel, &lowerButton};
  }
  std::vector<const Control*> FocusOrder() const override {
    return {&name, &remember, &first, &second, &again, &againButton, &lowerButton};
  }
};

TEST(LabelAccessKeys, ALabelFocusesItsBuddyAndButtonsOfEveryKindArePressed) {
  struct Case {
    const char* what;
    std::function<void(LittleForm&)> change;
    char letter;
    const char* reached;
  };
  const auto nothing = [](LittleForm&) {};
  const Case cases[] = {
      {"a label", nothing, 'n', "focus Name"},
      {"a label, upper case", nothing, 'N', "focus Name"},
      {"a check box", nothing, 'R', "press Remember"},
      {"an option button", nothing, '2', "press Second"},
      {"a label naming nothing", nothing, 'E', "nothing"},
      {"a label naming a frame", nothing, 'X', "nothing"},
      {"a label before a button of the same key", nothing, 'G', "focus Again"},
      {"the label's buddy disabled: the button of the same key",
       [](LittleForm& form) { form.again.SetEnabled(false); }, 'G', "press AgainButton"},
      {"the label disabled", [](LittleForm& form) { form.nameLabel.SetEnabled(false); }, 'N',
       "nothing"},
      {"the label hidden", [](LittleForm& form) { form.nameLabel.SetVisible(false); }, 'N',
       "nothing"},
      {"a label in a hidden frame, its buddy in view",
       [](LittleForm& form) { form.lower.SetVisible(false); }, 'L', "nothing"},
      {"a label in view, its buddy in a hidden frame",
       [](LittleForm& form) { form.box.SetVisible(false); }, 'L', "nothing"},
      {"a label in another frame than its buddy", nothing, 'L', "focus Name"},
      {"a disabled check box", [](LittleForm& form) { form.remember.SetEnabled(false); }, 'R',
       "nothing"},
      {"an option button in a hidden frame", [](LittleForm& form) { form.box.SetVisible(false); },
       '1', "nothing"},
      {"a button in a hidden frame", [](LittleForm& form) { form.lower.SetVisible(false); }, 'W',
       "nothing"},
  };
  for (const Case& c : cases) {
    LittleForm form;
    c.change(form);
    EXPECT_EQ(Reached(form, c.letter), c.reached) << c.what;
  }
}

// The 更多设置 window, opened with warm light on at all times: the times and the place have
// nothing to set, and their labels' keys reach nothing.
struct MoreSettingsKeys : ::testing::Test {
  AppFixture f;
  MoreSettingsWindow& w = f.app.MoreSettingsView();

  void SetUp() override {
    f.fake.files.files["data"] = FormatRampBackup(testing::IdentityRamp());
    f.fake.files.files["muan.ini"] = "[warm]\r\nmode = on\r\n";
    f.Start();
    w.Open();
  }
};

TEST_F(MoreSettingsKeys, EachLabelsKeyReachesItsFieldWhileItCanBeUsed) {
  ASSERT_FALSE(w.fromTime.Enabled()) << "warm light on at all times has no times";
  const struct {
    char letter;
    std::string reached;
  } cases[] = {
      {'o', "focus WarmMode"},    {'T', "focus NightKelvin"},
      {'F', "nothing"},           {'U', "nothing"},
      {'P', "nothing"},           {'1', "focus DarkerKey"},
      {'2', "focus LighterKey"},  {'3', "focus RestoreKey"},
      {'4', "focus WarmKey"},     {'b', "focus BreakMinutes"},
      {'S', "press SignInStart"}, {'q', "press QuietFullScreen"},
      {'A', "press ApplyButton"}, {'Z', "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(Reached(w, c.letter), c.reached) << c.letter;

  // By the clock, the times can be set: their labels answer.
  w.warmMode.UserEdited("按时间");
  ASSERT_EQ(w.warmMode.Text(), "按时间");
  EXPECT_EQ(Reached(w, 'F'), "focus FromTime");
  EXPECT_EQ(Reached(w, 'u'), "focus ToTime");
  EXPECT_EQ(Reached(w, 'g'), "focus FadeMinutes");
}

}  // namespace
}  // namespace muan
