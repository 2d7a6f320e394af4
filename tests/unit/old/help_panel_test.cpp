#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "help/panel_navigation.h"

namespace muan {
namespace {

using testing::FormFixture;

constexpr std::int64_t kMinute = 60000;

// The help document's location is the program directory and the name joined as they are: a
// directory that already ends with a separator (a drive's root) gives two.
TEST(HelpPanel, HelpDocumentIsBesideTheProgramJoinedAsItIs) {
  struct Case {
    const char* directory;
    const char* location;
  };
  const Case cases[] = {
      {"C:\\muan", "C:\\muan\\muan.mht"},
      {"C:\\", "C:\\\\muan.mht"},
      {"D:\\绿色软件\\眸安", "D:\\绿色软件\\眸安\\muan.mht"},
      {"\\\\server\\share\\tools", "\\\\server\\share\\tools\\muan.mht"},
  };
  for (const Case& c : cases) {
    FormFixture f;
    f.services.programDirectory = c.directory;
    f.Load();
    EXPECT_EQ(f.services.Calls("Navigate("),
              (std::vector<std::string>{std::string("Navigate(") + c.location + ")"}))
        << c.directory;
  }
}

TEST(HelpPanel, LocationIsBuiltAfreshForEveryNavigation) {
  FormFixture f;
  f.Load();
  f.services.log.clear();
  f.services.programDirectory = "E:\\moved";
  f.form.Image4.onClick();
  EXPECT_EQ(f.services.Calls("Navigate("),
            (std::vector<std::string>{"Navigate(E:\\moved\\muan.mht)"}));
}

// The back button brings the help document back at once, also over the maker page, and reloads
// it when it is already shown; the cycle goes on counting and returns to the help at 32.
TEST(HelpPanel, BackButtonReloadsTheHelpAndLeavesTheCycleAlone) {
  const std::string help = "Navigate(C:\\muan\\muan.mht)";
  FormFixture f;
  f.services.tickCount = 90 * kMinute;
  f.Load();
  f.form.ShowPage(1);
  f.form.CycleCounter = 28;  // the maker page is showing

  f.services.log.clear();
  f.form.Image4.onClick();
  f.form.Image4.onClick();
  EXPECT_EQ(f.services.Calls("Navigate("), (std::vector<std::string>{help, help}));
  EXPECT_EQ(f.form.CycleCounter, 28);
  EXPECT_FALSE(f.form.Frame1.Visible()) << "the page shown stays";
  EXPECT_TRUE(f.form.Frame4.Visible());

  std::vector<std::pair<int, std::string>> navigations;
  for (int tick = 29; tick <= 33; ++tick) {
    f.services.log.clear();
    f.form.MinuteTick();
    for (const std::string& call : f.services.Calls("Navigate(")) {
      navigations.emplace_back(f.form.CycleCounter, call);
    }
  }
  EXPECT_EQ(navigations, (std::vector<std::pair<int, std::string>>{{32, help}}));
}

// What the browser panel carries out, step by step: "ask X" is a navigation the program asks
// for, "created" and "unavailable" what becomes of the browser, "go X" a navigation carried out.
TEST(PanelNavigation, WaitsForTheBrowserAndKeepsOnlyTheLastAddress) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"asked before the browser exists: the last address, once it does",
       {"ask help", "ask maker", "created"},
       {"ask help", "ask maker", "created", "go maker"}},
      {"nothing asked: the browser starts blank", {"created"}, {"created"}},
      {"asked once it exists: at once, each time, the same address too",
       {"created", "ask help", "ask help", "ask maker"},
       {"created", "ask help", "go help", "ask help", "go help", "ask maker", "go maker"}},
      {"asked before and after",
       {"ask help", "created", "ask maker"},
       {"ask help", "created", "go help", "ask maker", "go maker"}},
      {"the browser could not be created: nothing is carried out",
       {"ask help", "unavailable", "ask maker"},
       {"ask help", "unavailable", "ask maker"}},
      {"the browser is gone: nothing more is carried out",
       {"created", "ask help", "unavailable", "ask help"},
       {"created", "ask help", "go help", "unavailable", "ask help"}},
  };
  for (const Case& c : cases) {
    PanelNavigation navigation;
    std::vector<std::string> log;
    for (const std::string& step : c.steps) {
      log.push_back(step);
      if (step == "created") {
        navigation.BrowserCreated(
            [&log](const std::string& address) { log.push_back("go " + address); });
      } else if (step == "unavailable") {
        navigation.BrowserUnavailable();
      } else {
        navigation.Request(step.substr(4));
      }
    }
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_FALSE(navigation.Waiting().has_value()) << c.what;
  }
}

TEST(PanelNavigation, TheWaitingAddressIsTheLastOneAsked) {
  PanelNavigation navigation;
  EXPECT_FALSE(navigation.Waiting().has_value());
  navigation.Request("C:\\muan\\muan.mht");
  navigation.Request("https://example.invalid/");
  EXPECT_EQ(navigation.Waiting(), "https://example.invalid/");
}

}  // namespace
}  // namespace muan
