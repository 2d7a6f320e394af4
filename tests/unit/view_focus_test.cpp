#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "light/ramp_backup_file.h"
#include "view/access_keys.h"
#include "view/focus_order.h"

namespace muan {
namespace {

using testing::AppFixture;
using Names = std::vector<std::string>;

// The controls these tests name, by their member names.
std::map<std::string, Control*> Members(AssistantWindow& w) {
  return {
      {"settingsTab", &w.settingsTab},
      {"uptimeFigure", &w.uptimeFigure},
      {"panelStrip", &w.panelStrip},
      {"helpPanel", &w.helpPanel},
      {"settingsPage", &w.settingsPage},
      {"lightFrame", &w.lightFrame},
      {"darkerPicture", &w.darkerPicture},
      {"lightLevel", &w.lightLevel},
      {"volumeLevel", &w.volumeLevel},
      {"hintBox", &w.hintBox},
      {"applyLightButton", &w.applyLightButton},
      {"restoreButton", &w.restoreButton},
      {"protectButton", &w.protectButton},
      {"greenBackground", &w.greenBackground},
      {"popUpFrequency", &w.popUpFrequency},
      {"halfHourChime", &w.halfHourChime},
      {"hourChime", &w.hourChime},
      {"chimesOff", &w.chimesOff},
      {"reminderText", &w.reminderText},
      {"reminderHour", &w.reminderHour},
      {"reminderColon", &w.reminderColon},
      {"reminderMinute", &w.reminderMinute},
      {"resetReminderButton", &w.resetReminderButton},
      {"clearReminderButton", &w.clearReminderButton},
      {"armReminderButton", &w.armReminderButton},
      {"saveButton", &w.saveButton},
      {"fixButton", &w.fixButton},
      {"aboutText", &w.aboutText},
  };
}

// A window, not yet started, and the names of its controls.
struct Window {
  AppFixture f;
  AssistantWindow& w = f.window;
  std::map<std::string, Control*> members = Members(w);

  Control* operator[](const std::string& name) {
    const auto found = members.find(name);
    if (found != members.end()) return found->second;
    ADD_FAILURE() << "no control " << name;
    return nullptr;
  }
  std::string NameOf(const Control* control) const {
    if (control == nullptr) return "nothing";
    for (const auto& [name, member] : members) {
      if (member == control) return name;
    }
    return control->Name();
  }
  // The stops of one round of Tab (or Shift+Tab) presses from nothing, ended by the first stop
  // seen again: that it comes round again shows the wrap.
  Names Round(bool forward) const {
    const std::vector<const Control*> order = w.FocusOrder();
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
};

Names Reversed(Names names) {
  // The round back starts from the last stop and ends with it again.
  names.pop_back();
  std::reverse(names.begin(), names.end());
  names.push_back(names.front());
  return names;
}

// The states the window is in after start-up and the user's commands: with or without the ramp
// backup, with the reminder armed and the chimes off.
void StartWithBackup(Window& window) {
  window.f.fake.files.files["data"] = FormatRampBackup(testing::IdentityRamp());
  window.f.Start();
}
void StartWithoutBackup(Window& window) { window.f.Start(); }
void ArmedAndChimesOff(Window& window) {
  StartWithBackup(window);
  window.w.ShowPage(Page::System);
  window.w.reminderHour.UserEdited("7");
  window.w.reminderMinute.UserEdited("5");
  window.w.armReminderButton.Click();
  window.w.chimesOff.Click();
}

TEST(FocusOrder, TabWalksThePageInViewInItsOrderSkippingWhatIsDisabled) {
  struct Case {
    const char* what;
    std::function<void(Window&)> state;
    Page page;
    Names round;
  };
  const Case cases[] = {
      {"Settings page before start-up",
       [](Window&) {},
       Page::Settings,
       {"lightLevel", "volumeLevel", "applyLightButton", "restoreButton", "protectButton",
        "hintBox", "lightLevel"}},
      {"Settings page without a ramp backup: light slider and OK disabled",
       StartWithoutBackup,
       Page::Settings,
       {"volumeLevel", "restoreButton", "protectButton", "hintBox", "volumeLevel"}},
      {"Settings page with a ramp backup: Protect disabled",
       StartWithBackup,
       Page::Settings,
       {"lightLevel", "volumeLevel", "applyLightButton", "restoreButton", "hintBox", "lightLevel"}},
      {"System page",
       StartWithBackup,
       Page::System,
       {"greenBackground", "popUpFrequency", "halfHourChime", "hourChime", "chimesOff",
        "armReminderButton", "saveButton", "fixButton", "reminderText", "reminderHour",
        "reminderMinute", "resetReminderButton", "clearReminderButton", "greenBackground"}},
      {"System page without a ramp backup: Fix disabled",
       StartWithoutBackup,
       Page::System,
       {"greenBackground", "popUpFrequency", "halfHourChime", "hourChime", "chimesOff",
        "armReminderButton", "saveButton", "reminderText", "reminderHour", "reminderMinute",
        "resetReminderButton", "clearReminderButton", "greenBackground"}},
      {"System page, reminder armed and chimes off",
       ArmedAndChimesOff,
       Page::System,
       {"greenBackground", "popUpFrequency", "chimesOff", "saveButton", "fixButton", "reminderText",
        "resetReminderButton", "clearReminderButton", "greenBackground"}},
      {"Help page", StartWithBackup, Page::Help, {"aboutText", "aboutText"}},
  };
  for (const Case& c : cases) {
    Window window;
    c.state(window);
    window.w.ShowPage(c.page);
    EXPECT_EQ(window.Round(true), c.round) << c.what;
    EXPECT_EQ(window.Round(false), Reversed(c.round)) << c.what << ", Shift+Tab";
  }
}

// From a control that lost its place (its page was switched away, or the browser panel that the
// user clicked into), Tab goes on from that control's place in the order.
TEST(FocusOrder, TabFromAControlOutOfViewGoesOnFromItsPlace) {
  struct Case {
    Page page;
    const char* from;
    bool forward;
    const char* to;
  };
  const Case cases[] = {
      {Page::Settings, "helpPanel", true, "hintBox"},
      {Page::Settings, "helpPanel", false, "protectButton"},
      {Page::System, "helpPanel", true, "greenBackground"},
      {Page::System, "helpPanel", false, "clearReminderButton"},
      {Page::Settings, "clearReminderButton", true, "hintBox"},
      {Page::Settings, "aboutText", true, "lightLevel"},
      {Page::System, "volumeLevel", true, "greenBackground"},
      {Page::System, "volumeLevel", false, "clearReminderButton"},
      {Page::Help, "fixButton", false, "aboutText"},
      {Page::Help, "settingsPage", true, "aboutText"},  // outside the order: from its start
      {Page::Help, "settingsPage", false, "aboutText"},
      {Page::Settings, "settingsPage", true, "lightLevel"},
      {Page::Settings, "settingsPage", false, "hintBox"},
  };
  for (const Case& c : cases) {
    Window window;
    window.w.ShowPage(c.page);
    EXPECT_EQ(window.NameOf(NextInFocusOrder(window.w.FocusOrder(), window[c.from], c.forward)),
              c.to)
        << "page " << static_cast<int>(c.page) << " from " << c.from
        << (c.forward ? " forward" : " back");
  }
}

TEST(FocusOrder, NothingTakesTheFocusWhenNoPageIsInViewOrAllIsDisabled) {
  Window window;
  const std::vector<const Control*> order = window.w.FocusOrder();
  window.w.settingsPage.SetVisible(false);
  EXPECT_EQ(NextInFocusOrder(order, nullptr, true), nullptr);
  EXPECT_EQ(NextInFocusOrder(order, &window.w.lightLevel, false), nullptr);
  EXPECT_EQ(FocusAfterLoss(order, &window.w.lightLevel), nullptr);

  window.w.ShowPage(Page::Help);
  window.w.aboutText.SetEnabled(false);
  EXPECT_EQ(NextInFocusOrder(order, nullptr, true), nullptr);
  EXPECT_EQ(NextInFocusOrder({}, nullptr, true), nullptr);
}

TEST(FocusOrder, FramesLabelsImagesAndTheBrowserPlaceTakeNoFocus) {
  Window window;
  for (const char* name : {"settingsPage", "lightFrame", "panelStrip", "uptimeFigure",
                           "reminderColon", "settingsTab", "darkerPicture", "helpPanel"}) {
    EXPECT_FALSE(TakesFocus(*window[name])) << name;
  }
  for (const char* name : {"lightLevel", "hintBox", "restoreButton"}) {
    EXPECT_TRUE(TakesFocus(*window[name])) << name;
  }
  // A control keeps its own flag on a hidden page; what counts is the page.
  EXPECT_TRUE(window.w.aboutText.Visible());
  EXPECT_FALSE(InView(window.w.aboutText));
  EXPECT_FALSE(TakesFocus(window.w.aboutText));
  // A hidden container anywhere above counts as well.
  window.w.ShowPage(Page::Help);
  window.w.aboutFrame.SetVisible(false);
  EXPECT_FALSE(InView(window.w.aboutText));
}

// Every control that takes the focus is in the order, once.
TEST(FocusOrder, EveryControlTheUserCanReachIsInTheOrderOnce) {
  Window window;
  const std::vector<const Control*> order = window.w.FocusOrder();
  for (Page page : {Page::Settings, Page::System, Page::Help}) {
    window.w.ShowPage(page);
    for (const Control* control : window.w.Controls()) {
      if (!TakesFocus(*control)) continue;
      EXPECT_EQ(std::count(order.begin(), order.end(), control), 1) << control->Name();
    }
  }
}

// A control disabled where it stands hands the focus on to the next one; a page switched away
// hands it to the first control of the page now in view.
TEST(FocusOrder, TheFocusMovesOnFromAControlThatCanNoLongerKeepIt) {
  struct Case {
    const char* what;
    std::function<void(Window&)> change;
    const char* lost;
    const char* to;
  };
  const auto disable = [](const char* name) {
    return [name](Window& window) { window[name]->SetEnabled(false); };
  };
  const auto show = [](Page page) { return [page](Window& window) { window.w.ShowPage(page); }; };
  const Case cases[] = {
      {"the light slider disabled by start-up without a backup", StartWithoutBackup, "lightLevel",
       "volumeLevel"},
      {"Protect disabled by start-up with a backup", StartWithBackup, "protectButton", "hintBox"},
      {"Arm disabled by arming",
       [](Window& window) {
         window.w.ShowPage(Page::System);
         window.w.reminderHour.UserEdited("7");
         window.w.reminderMinute.UserEdited("5");
         window.w.armReminderButton.Click();
       },
       "armReminderButton", "saveButton"},
      {"Clear disabled, last of its page",
       [disable](Window& window) {
         window.w.ShowPage(Page::System);
         disable("clearReminderButton")(window);
       },
       "clearReminderButton", "greenBackground"},
      {"from the Help page to the Settings page",
       [](Window& window) {
         window.w.ShowPage(Page::Help);
         window.w.settingsTab.onClick();
       },
       "aboutText", "lightLevel"},
      {"from the Settings page to the System page", show(Page::System), "restoreButton",
       "greenBackground"},
      // Not from its place: the hint box comes after the reminder's text in the order.
      {"from the System page's reminder text to the Settings page",
       [](Window& window) {
         window.w.ShowPage(Page::System);
         window.w.settingsTab.onClick();
       },
       "reminderText", "lightLevel"},
      {"from the System page to the Help page",
       [](Window& window) {
         window.w.ShowPage(Page::System);
         window.w.helpTab.onClick();
       },
       "resetReminderButton", "aboutText"},
      {"nothing had it", show(Page::System), nullptr, "greenBackground"},
  };
  for (const Case& c : cases) {
    Window window;
    c.change(window);
    const Control* lost = c.lost != nullptr ? window[c.lost] : nullptr;
    if (lost != nullptr) {
      ASSERT_FALSE(TakesFocus(*lost)) << c.what;
    }
    EXPECT_EQ(window.NameOf(FocusAfterLoss(window.w.FocusOrder(), lost)), c.to) << c.what;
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
      {"&a&b", 'A'},          {"a&&b&c", 'C'},
  };
  for (const auto& c : cases) EXPECT_EQ(AccessKeyOf(c.caption), c.key) << c.caption;
}

// What the key reaches in the window: the control it presses, the one it gives the focus to, or
// nothing.
std::string Reached(Window& window, char letter) {
  const std::optional<AccessKeyTarget> target = AccessKeyTargetFor(window.w, letter);
  if (!target) return "nothing";
  const std::string name = window.NameOf(target->control);
  return target->action == AccessKeyAction::Press ? name : "focus on " + name;
}

// Alt+R restores on the Settings page and resets the reminder on the System page; a button that
// is disabled, or on a page out of view, does not answer its key.
TEST(AccessKeys, OnlyAnEnabledButtonOnThePageInViewAnswers) {
  struct Case {
    Page page;
    char letter;
    Names disabled;
    const char* button;
  };
  const Case cases[] = {
      {Page::Settings, 'R', {}, "restoreButton"},
      {Page::Settings, 'r', {}, "restoreButton"},
      {Page::System, 'R', {}, "resetReminderButton"},
      {Page::System, 'r', {}, "resetReminderButton"},
      {Page::Help, 'R', {}, "nothing"},
      {Page::Settings, 'O', {}, "applyLightButton"},
      {Page::Settings, 'o', {}, "applyLightButton"},
      {Page::Settings, 'O', {"applyLightButton"}, "nothing"},
      {Page::Settings, 'B', {}, "protectButton"},
      {Page::Settings, 'C', {}, "nothing"},
      {Page::System, 'C', {}, "fixButton"},
      {Page::System, 'A', {}, "armReminderButton"},
      {Page::System, 'A', {"armReminderButton"}, "nothing"},
      {Page::System, 'S', {}, "saveButton"},
      {Page::System, 'D', {}, "clearReminderButton"},
      {Page::System, 'O', {}, "nothing"},
      {Page::Settings, 'Z', {}, "nothing"},
  };
  for (const Case& c : cases) {
    Window window;
    window.w.ShowPage(c.page);
    for (const std::string& name : c.disabled) window[name]->SetEnabled(false);
    EXPECT_EQ(Reached(window, c.letter), c.button)
        << "page " << static_cast<int>(c.page) << ", " << c.letter;
  }
}

// The key presses the button: Alt+A on the System page arms the reminder.
TEST(AccessKeys, TheButtonFoundIsTheOneWhoseCommandRuns) {
  Window window;
  window.f.Start();
  window.w.ShowPage(Page::System);
  window.w.reminderHour.UserEdited("7");
  window.w.reminderMinute.UserEdited("5");
  const std::optional<AccessKeyTarget> target = AccessKeyTargetFor(window.w, 'a');
  ASSERT_TRUE(target);
  ASSERT_EQ(target->control->Kind(), ControlKind::CommandButton);
  static_cast<CommandButton*>(target->control)->Click();
  EXPECT_FALSE(window.w.armReminderButton.Enabled());
  EXPECT_EQ(Reached(window, 'a'), "nothing") << "armed: the key no longer answers";
}

}  // namespace
}  // namespace muan
