/*
 * Drives Form1 through FormFixture, whose fake services append one line per platform call to a
 * shared log. It covers start-up, the tray's mouse message and menu, page switching and the System
 * page controls. Order checks chain Find calls, each one starting where the previous one matched,
 * so a step out of order shows up as a missing line. The other tests read control state straight
 * from the form after Load or after an event.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/colour.h"
#include "form_fixture.h"
#include "view/control_table.h"

namespace muan::testing {
namespace {

// Position of the first log line at or after `from` that starts with `prefix`; fails the test
// when there is none.
std::size_t Find(const std::vector<std::string>& log, const std::string& prefix,
                 std::size_t from = 0) {
  // Matching is by prefix at position 0 (rfind with start 0), so a line with more text after
  // `prefix` still matches.
  for (std::size_t i = from; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) return i;
  }
  ADD_FAILURE() << "no log line starts with: " << prefix;
  // Returning log.size() keeps chained calls in range: a later Find starting there finds nothing
  // and adds its own failure.
  return log.size();
}

std::string DataFile() {
  std::string bytes;
  for (int k = 0; k < 768; ++k) bytes += "0\r\n";
  return bytes;
}

TEST(StartUp, RunsItsStepsInOrder) {
  FormFixture f;
  f.services.files[f.services.FileAt("data")] = DataFile();
  // Tick counts here are milliseconds: 5 * 60000 gives the uptime label 5 minutes, found below as
  // 已启用:5分钟.
  f.services.tickCount = 5 * 60000;
  f.Load();
  const std::vector<std::string>& log = f.services.log;

  ASSERT_FALSE(log.empty());
  // Making the window topmost comes before every other logged step.
  EXPECT_EQ(log.front(), "MakeTopmost(form)");
  // The ramp is captured through the window's own device context.
  const std::size_t dc = Find(log, "GetDC(form)");
  const std::size_t capture = Find(log, "GetDeviceGammaRamp(dc:form)", dc);
  const std::size_t release = Find(log, "ReleaseDC(form, dc:form)", capture);
  const std::size_t settings = Find(log, "ReadFile(C:\\muan\\se.txt)", release);
  const std::size_t data = Find(log, "IsOrdinaryFile(C:\\muan\\data)", settings);
  // Slider1 is enabled only after the backup file "data" has been checked as an ordinary file.
  const std::size_t availability = Find(log, "Slider1.Enabled=1", data);
  const std::size_t tick = Find(log, "TickCount64()", availability);
  const std::size_t uptime = Find(log, "Label1.Text=已启用:5分钟", tick);
  const std::size_t colour =
      Find(log, "SetSysColor(5, " + std::to_string(Rgb(255, 255, 255)), uptime);
  // Find confirms only the first volume-up after the colour is set; the count of all of them is
  // checked below.
  const std::size_t volume = Find(log, "SendMessage(form, 793, 197266, 655360)", colour);
  const std::size_t items = Find(log, "Combo1.AddItem=30", volume);
  const std::size_t tray = Find(log, "ShellNotifyIcon(0)", items);
  const std::size_t help = Find(log, "Navigate(C:\\muan\\muan.mht)", tray);
  const std::size_t shown = Find(log, "Form1.Visible=1", help);
  EXPECT_LT(shown, log.size());

  // Exactly 26 volume-up commands, one after another.
  const auto volumeUps = f.services.Calls("SendMessage(form, 793, 197266, 655360)");
  EXPECT_EQ(volumeUps.size(), 26u);
  // Each AddItem sits at the very next position, so the three frequencies are added back to back
  // in the order 30, 60, 120.
  EXPECT_EQ(Find(log, "Combo1.AddItem=60", items), items + 1);
  EXPECT_EQ(Find(log, "Combo1.AddItem=120", items), items + 2);
}

TEST(StartUp, LightCommandsFollowThePresenceOfTheBackupFile) {
  struct Case {
    const char* what;
    bool dataPresent;
    bool dataOrdinary;
  };
  for (const Case c : {Case{"absent", false, true}, Case{"present", true, true},
                       Case{"a directory of that name", true, false}}) {
    FormFixture f;
    if (c.dataPresent) f.services.files[f.services.FileAt("data")] = DataFile();
    if (!c.dataOrdinary) f.services.notOrdinary.insert(f.services.FileAt("data"));
    f.Load();
    // Only a present, ordinary file counts. A directory of that name disables Slider1, Command1
    // and Command3 and enables Command5 exactly as an absent file does. Command2 stays enabled in
    // all three cases.
    const bool usable = c.dataPresent && c.dataOrdinary;
    EXPECT_EQ(f.form.Slider1.Enabled(), usable) << c.what;
    EXPECT_EQ(f.form.Command1.Enabled(), usable) << c.what;
    EXPECT_EQ(f.form.Command3.Enabled(), usable) << c.what;
    EXPECT_EQ(f.form.Command5.Enabled(), !usable) << c.what;
    EXPECT_TRUE(f.form.Command2.Enabled()) << c.what;
  }
}

TEST(StartUp, FillsTheFrequencyListAfterTheSettingsAndShowsTheFilesText) {
  FormFixture f;
  f.services.files[f.services.FileAt("se.txt")] = "0,0,\"45\",0,-1,\"\",\"\",\"\",-1\r\n";
  f.Load();
  // The saved text "45" stays in the box although the list holds only 30, 60 and 120, so filling
  // the list after the settings does not overwrite that text.
  EXPECT_EQ(f.form.Combo1.Text(), "45");
  EXPECT_EQ(f.form.Combo1.Items(), (std::vector<std::string>{"30", "60", "120"}));
}

TEST(StartUp, AnArmedReminderLocksItsTimeBoxes) {
  FormFixture f;
  f.services.files[f.services.FileAt("se.txt")] = "0,0,\"120\",0,-1,\"喝水\",\"7\",\"5\",0\r\n";
  f.Load();
  // With this settings record the reminder starts armed: its button and both time boxes are
  // disabled.
  EXPECT_FALSE(f.form.Command8.Enabled());
  EXPECT_FALSE(f.form.Text3.Enabled());
  EXPECT_FALSE(f.form.Text5.Enabled());
}

TEST(StartUp, AddsTheTrayIconWithItsRecord) {
  FormFixture f;
  f.Load();
  const TrayData& tray = f.services.lastTray;
  EXPECT_EQ(tray.cbSize, 88u);
  EXPECT_EQ(tray.hWnd, kFormWindow);
  EXPECT_EQ(tray.uID, 0u);
  EXPECT_EQ(tray.uFlags, 7u);
  // A message of the program's own (WM_APP and up), not WM_MOUSEMOVE: see
  // Tray.PointerMovesNeverActAsTrayEvents.
  EXPECT_EQ(tray.uCallbackMessage, kTrayMessage);
  EXPECT_GE(tray.uCallbackMessage, 0x8000u);
  EXPECT_EQ(tray.hIcon, kWindowIcon);
  EXPECT_EQ(tray.szTip, "岫朗眸安");
}

TEST(ShowAssistant, LandsOnTheSettingsPageFromEveryPage) {
  for (int page : {0, 1, 2}) {
    FormFixture f;
    f.form.ShowPage(page);
    f.form.Form_Unload();  // closed to the tray: hidden and minimised
    f.services.log.clear();
    f.form.ShowAssistant();
    // The same five lines come from every starting page, so each frame is written even when it
    // already has that visibility.
    EXPECT_EQ(f.services.log,
              (std::vector<std::string>{"Form1.Visible=1", "Form1.State=Normal", "Frame1.Visible=1",
                                        "Frame4.Visible=0", "Frame5.Visible=0"}))
        << "from page " << page;
    EXPECT_TRUE(f.form.window.Visible());
    EXPECT_EQ(f.form.window.State(), WindowState::Normal);
  }
}

TEST(Tray, DecodesTheTraysMouseMessage) {
  struct Case {
    int message;
    bool shows;
    bool menu;
  };
  // Of these nine messages, only 514 shows the window and only 517 opens the menu; the others
  // leave the hidden window as it is.
  const Case cases[] = {{512, false, false}, {513, false, false}, {514, true, false},
                        {515, false, false}, {516, false, false}, {517, false, true},
                        {518, false, false}, {519, false, false}, {520, false, false}};
  for (const Case& c : cases) {
    FormFixture f;
    // 104 differs from the picture the reset writes, so finding 103 afterwards shows that the tray
    // event itself reset the tabs.
    f.form.Image2.SetPicture(104);
    f.form.Form_Unload();
    f.form.TrayEvent(c.message);
    EXPECT_EQ(f.form.window.Visible(), c.shows) << c.message;
    EXPECT_EQ(f.services.Calls("PopupMenu(眸安, 退出)").size(), c.menu ? 1u : 0u) << c.message;
    EXPECT_EQ(f.form.Image2.Picture(), 103) << c.message;  // every tray event resets the tabs
  }
}

// Pointer moves over the window only reset the tabs, wherever they are: a window drawn wider
// than 514 pixels (at 125 % scaling and above) must not take a move for a tray click.
TEST(Tray, PointerMovesNeverActAsTrayEvents) {
  FormFixture f;
  f.form.Form_Unload();
  f.services.log.clear();
  // Image1 is set to 102 so that the reset back to 101 can be seen, while the window stays hidden
  // and no menu opens.
  f.form.Image1.SetPicture(102);
  f.form.Form_MouseMove();
  EXPECT_FALSE(f.form.window.Visible());
  EXPECT_TRUE(f.services.Calls("PopupMenu").empty());
  EXPECT_EQ(f.form.Image1.Picture(), 101);
}

TEST(Tray, MenuItemsShowTheWindowOrEndTheProgram) {
  FormFixture f;
  f.Load();
  f.form.Form_Unload();
  // popupChoice is the item the fake menu returns: 0 shows the window, and 1 ends the program.
  f.services.popupChoice = 0;
  f.form.TrayEvent(517);
  EXPECT_TRUE(f.form.window.Visible());
  EXPECT_FALSE(f.services.ended);

  f.services.log.clear();
  f.services.popupChoice = 1;
  f.form.TrayEvent(517);
  const std::vector<std::string>& log = f.services.log;
  // The display gets its saved ramp back before the icon goes and the program ends.
  const std::size_t ramp = Find(log, "SetDeviceGammaRamp(dc:form)");
  const std::size_t icon = Find(log, "ShellNotifyIcon(2)", ramp);
  Find(log, "EndProgram()", icon);
  EXPECT_TRUE(f.services.ended);
}

TEST(Pages, TabsSwitchPagesAndClosingKeepsTheProgram) {
  FormFixture f;
  f.form.Image2.onClick();
  EXPECT_EQ(std::vector<bool>(
                {f.form.Frame1.Visible(), f.form.Frame4.Visible(), f.form.Frame5.Visible()}),
            std::vector<bool>({false, true, false}));
  f.form.Image3.onClick();
  EXPECT_EQ(std::vector<bool>(
                {f.form.Frame1.Visible(), f.form.Frame4.Visible(), f.form.Frame5.Visible()}),
            std::vector<bool>({false, false, true}));
  // Form_Unload returns true and only hides and minimises the window; services.ended stays false.
  EXPECT_TRUE(f.form.Form_Unload());
  EXPECT_FALSE(f.form.window.Visible());
  EXPECT_EQ(f.form.window.State(), WindowState::Minimised);
  EXPECT_FALSE(f.services.ended);
}

// The maker's site is reached encrypted; Label9 still shows the bare host.
TEST(SystemPage, MakerSiteOverHttps) {
  FormFixture f;
  EXPECT_EQ(f.form.Label9.Caption(), "www.xiulang.cn");
  f.services.log.clear();
  f.form.Label9.onClick();
  // Nothing else changes: no window, page or control of the assistant.
  EXPECT_EQ(f.services.log,
            (std::vector<std::string>{"RunHidden(explorer https://www.xiulang.cn)"}));
}

TEST(SystemPage, GreenBackgroundAndChimeSwitch) {
  FormFixture f;
  // Two clicks turn the green background on and then off again. Setting the value to 2 writes
  // white as well, the same as off.
  f.form.Check2.Click();
  f.form.Check2.Click();
  f.form.Check2.SetValue(2);
  EXPECT_EQ(
      f.services.Calls("SetSysColor"),
      (std::vector<std::string>{"SetSysColor(5, " + std::to_string(Rgb(218, 231, 209)) + ")",
                                "SetSysColor(5, " + std::to_string(Rgb(255, 255, 255)) + ")",
                                "SetSysColor(5, " + std::to_string(Rgb(255, 255, 255)) + ")"}));
  // Checking Check4 disables both options but keeps their values; setting it to 2 enables them
  // again.
  f.form.Check4.Click();
  EXPECT_FALSE(f.form.Option1.Enabled());
  EXPECT_FALSE(f.form.Option2.Enabled());
  EXPECT_TRUE(f.form.Option2.Value());  // keeps its selection
  f.form.Check4.SetValue(2);
  EXPECT_TRUE(f.form.Option1.Enabled());
  EXPECT_TRUE(f.form.Option2.Enabled());
}

}  // namespace
}  // namespace muan::testing
