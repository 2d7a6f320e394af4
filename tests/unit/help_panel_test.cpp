#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fakes/app_fixture.h"
#include "help/help_addresses.h"
#include "help/panel_navigation.h"

namespace muan {
namespace {

using testing::AppFixture;

constexpr std::int64_t kMinute = 60000;
const std::string kMakerPage = "https://www.xiulang.cn/sctg.htm";

// The pages the browser panel loaded, in order: a reload of the page shown counts as a load.
struct PanelLoads : ControlPeer {
  std::vector<std::string> loaded;
  void ShowEnabled(bool) override {}
  void ShowVisible(bool) override {}
  void ShowText(const std::string& address) override { loaded.push_back(address); }
  void ShowValue(int) override {}
};

// The help document's location is the program directory and the name joined as they are: a
// directory that already ends with a separator (a drive's root) gives two.
TEST(HelpPanel, StartUpShowsTheHelpDocumentBesideTheProgramJoinedAsItIs) {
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
    AppFixture f;
    f.fake.files.programDirectory = c.directory;
    PanelLoads loads;
    f.window.helpPanel.AttachPeer(&loads);
    f.Start();
    EXPECT_EQ(f.window.helpPanel.Address(), c.location) << c.directory;
    EXPECT_EQ(loads.loaded, std::vector<std::string>{c.location}) << c.directory << ": once";
  }
}

TEST(HelpPanel, TheLocationIsTakenAfreshForEveryNavigation) {
  AppFixture f;
  f.Start();
  f.fake.files.programDirectory = "E:\\moved";
  f.window.backButton.onClick();
  EXPECT_EQ(f.window.helpPanel.Address(), "E:\\moved\\muan.mht");
}

// Started 90 minutes after the system, so that every tick counts in the cycle; the panel's
// loads recorded from then on.
struct Cycle : ::testing::Test {
  AppFixture f;
  AssistantWindow& w = f.window;
  PanelLoads loads;
  std::string help;

  void SetUp() override {
    f.fake.clock.uptimeMilliseconds = 90 * kMinute;
    f.Start();
    help = w.helpPanel.Address();
    w.helpPanel.AttachPeer(&loads);
  }
  int Counter() { return f.app.RhythmOfDay().CycleCounter(); }
  void TickUntil(int counter) {
    while (Counter() < counter) f.app.OnTimer(TimerId::Minute);
  }
};

// The panel shows the maker's page at the 28th tick of the cycle and the help document again at
// the 32nd.
TEST_F(Cycle, TheMakerPageComesAtTwentyEightAndTheHelpAtThirtyTwo) {
  std::vector<std::pair<int, std::string>> navigations;
  for (int tick = Counter() + 1; tick <= 40; ++tick) {
    loads.loaded.clear();
    f.app.OnTimer(TimerId::Minute);
    for (const std::string& address : loads.loaded) navigations.emplace_back(Counter(), address);
  }
  EXPECT_EQ(navigations, (std::vector<std::pair<int, std::string>>{{28, kMakerPage}, {32, help}}));
  EXPECT_EQ(w.helpPanel.Address(), help);
}

// The back button brings the help document back at once, also over the maker page, and reloads
// it when it is already shown; the page in view stays, and the cycle goes on counting and
// returns to the help at 32.
TEST_F(Cycle, TheBackButtonReloadsTheHelpAndLeavesTheCycleAlone) {
  TickUntil(28);
  ASSERT_EQ(w.helpPanel.Address(), kMakerPage);
  w.systemTab.onClick();
  loads.loaded.clear();

  w.backButton.onClick();
  w.backButton.onClick();
  EXPECT_EQ(loads.loaded, (std::vector<std::string>{help, help}));
  EXPECT_EQ(w.helpPanel.Address(), help);
  EXPECT_EQ(Counter(), 28);
  EXPECT_FALSE(w.settingsPage.Visible()) << "the page shown stays";
  EXPECT_TRUE(w.systemPage.Visible());

  std::vector<std::pair<int, std::string>> navigations;
  for (int tick = 29; tick <= 33; ++tick) {
    loads.loaded.clear();
    f.app.OnTimer(TimerId::Minute);
    for (const std::string& address : loads.loaded) navigations.emplace_back(Counter(), address);
  }
  EXPECT_EQ(navigations, (std::vector<std::pair<int, std::string>>{{32, help}}));
}

// The maker's address on the Help page opens the maker's home page in the system's browser;
// the panel stays where it is.
TEST(HelpPanel, TheMakersAddressOpensItsHomePageInTheSystemsBrowser) {
  AppFixture f;
  f.Start();
  const std::string shown = f.window.helpPanel.Address();
  f.window.helpTab.onClick();
  f.window.makerAddress.onClick();
  EXPECT_EQ(f.fake.system.commandLines,
            std::vector<std::string>{"explorer https://www.xiulang.cn"});
  EXPECT_EQ(f.window.helpPanel.Address(), shown);
  EXPECT_EQ(f.window.makerAddress.Caption(), "www.xiulang.cn");
}

TEST(HelpAddresses, TheMakersPagesTravelEncrypted) {
  testing::FakeFiles files;
  files.programDirectory = "C:\\muan";
  EXPECT_EQ(HelpDocumentAddress(files), "C:\\muan\\muan.mht");
  EXPECT_EQ(MakerPageAddress(), kMakerPage);
  EXPECT_EQ(MakerHomePageCommand(), "explorer https://www.xiulang.cn");
}

// What the browser panel carries out, step by step: "ask X" is a navigation the program asks
// for, "created" and "unavailable" what becomes of the browser, "go X" a navigation carried out.
// The order is the point: what waits goes once the browser exists, not before.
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
  EXPECT_EQ(navigation.Waiting(), "C:\\muan\\muan.mht");
  navigation.Request("https://example.invalid/");
  EXPECT_EQ(navigation.Waiting(), "https://example.invalid/");
}

}  // namespace
}  // namespace muan
