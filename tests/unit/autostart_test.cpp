/*
 * Tests the sign-in start value. ProgramOfCommand and SamePath pick out and compare the program
 * path in a stored command. SignInStart reads, writes, deletes and repairs that value through
 * FakeRegistry and FakeFiles. The app tests check the tray menu's toggle and the repair done at
 * start-up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "autostart/sign_in_start.h"
#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::FakeFiles;
using testing::FakeRegistry;

constexpr int kRightButtonUp = 517;

// A quoted path is taken whole, spaces included, and an unclosed quote takes the rest of the text.
// Otherwise the first word is taken after leading spaces are skipped; an empty command gives an
// empty path.
TEST(ProgramOfCommand, TheQuotedPathOrTheFirstWord) {
  const struct {
    const char* command;
    const char* program;
  } cases[] = {
      {"\"C:\\眸安\\muan.exe\" --tray", "C:\\眸安\\muan.exe"},
      {"\"D:\\Program Files\\muan.exe\"", "D:\\Program Files\\muan.exe"},
      {"C:\\tools\\muan.exe --tray", "C:\\tools\\muan.exe"},
      {"   C:\\x.exe", "C:\\x.exe"},
      {"\"C:\\unclosed\\muan.exe", "C:\\unclosed\\muan.exe"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramOfCommand(c.command), c.program) << c.command;
}

// The whole length must match; only letter case and the slash direction are ignored.
TEST(SamePath, LettersWhateverTheirCaseAndEitherSlash) {
  EXPECT_TRUE(SamePath("C:\\Muan\\MUAN.EXE", "c:\\muan\\muan.exe"));
  EXPECT_TRUE(SamePath("C:/muan/muan.exe", "C:\\muan\\muan.exe"));
  EXPECT_FALSE(SamePath("C:\\muan\\muan.exe", "C:\\muan2\\muan.exe"));
  EXPECT_FALSE(SamePath("C:\\muan\\muan.exe", "C:\\muan\\muan.ex"));
}

struct SignIn : ::testing::Test {
  FakeRegistry registry;
  FakeFiles files;  // the program runs as C:\muan\muan.exe
  SignInStart start{registry, files};
};

// Set(true) writes this copy's quoted path with --tray, and Enabled stays true only while the
// value names this copy.
TEST_F(SignIn, OnWritesTheQuotedPathOfThisCopyInTheTrayAndOffDeletesIt) {
  EXPECT_FALSE(start.Enabled());
  EXPECT_TRUE(start.Set(true));
  EXPECT_EQ(registry.signInCommand, "\"C:\\muan\\muan.exe\" --tray");
  EXPECT_TRUE(start.Enabled());
  EXPECT_TRUE(start.Set(false));
  EXPECT_EQ(registry.signInCommand, std::nullopt);
  EXPECT_FALSE(start.Enabled());
}

// Enabled compares the program path through SamePath, so a value differing only in case still
// counts as this copy's.
TEST_F(SignIn, AValueOfAnotherCopyIsNotThisOnes) {
  registry.signInCommand = "\"D:\\other\\muan.exe\" --tray";
  EXPECT_FALSE(start.Enabled());
  registry.signInCommand = "\"C:\\MUAN\\Muan.exe\" --tray";
  EXPECT_TRUE(start.Enabled());
}

// A refused write makes Set return false and leaves no value behind.
TEST_F(SignIn, ARefusedWriteIsSaid) {
  registry.refuses = true;
  EXPECT_FALSE(start.Set(true));
  EXPECT_EQ(registry.signInCommand, std::nullopt);
}

// The program's folder, and one other program file somewhere else that is still there.
struct FolderWithAnother : FakeFiles {
  std::string other;
  // other is reported as existing alongside FakeFiles' own files, so a case can claim that another
  // copy is still there.
  bool Exists(const std::string& path) override {
    return (!other.empty() && SamePath(path, other)) || FakeFiles::Exists(path);
  }
};

// A value is rewritten only when it names a missing program with this program's file name. A
// missing program under another file name, an existing other copy, this copy's own value and no
// value at all are all left as they were.
TEST(SignInRepair, AValueNamingAMovedCopyIsPointedHereAndNothingElseIsWritten) {
  struct Case {
    std::optional<std::string> value;
    bool stillThere;  // the program the value names exists
    std::optional<std::string> after;
  };
  const std::string here = "\"C:\\muan\\muan.exe\" --tray";
  const Case cases[] = {
      // The folder moved: the old path is gone.
      {"\"D:\\old place\\muan.exe\" --tray", false, here},
      // Another copy that is still there keeps its value.
      {"\"D:\\other\\muan.exe\" --tray", true, "\"D:\\other\\muan.exe\" --tray"},
      // Another program's value under the name is not the program's to change.
      {"\"D:\\gone\\other.exe\"", false, "\"D:\\gone\\other.exe\""},
      // Already here, or nothing at all: nothing is written.
      {here, true, here},
      {std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    FakeRegistry registry;
    FolderWithAnother files;
    registry.signInCommand = c.value;
    // Only a value whose program still exists is made to exist in the fake file system.
    if (c.stillThere && c.value) files.other = ProgramOfCommand(*c.value);
    SignInStart start(registry, files);
    start.RepairAfterAMove();
    // The value is streamed, or "none" when there is none, so that a failure names its case.
    EXPECT_EQ(registry.signInCommand, c.after) << (c.value ? *c.value : "none");
  }
}

TEST(SignInInTheTray, TheMenuShowsWhetherItStartsThisCopyAndTogglesIt) {
  AppFixture f;
  f.Start();
  f.app.OnFirstDrawn();
  // choose names the item the fake tray picks once the menu opens.
  f.fake.tray.choose = "开机启动(&S)";
  f.app.OnTrayEvent(kRightButtonUp);
  // menus records each opened menu in order; item 3 unchecked in the first menu means the choice
  // switched sign-in start on.
  EXPECT_FALSE(f.fake.tray.menus[0][3].checked);
  EXPECT_EQ(f.fake.registry.signInCommand, "\"C:\\muan\\muan.exe\" --tray");

  f.fake.tray.choose = "开机启动(&S)";
  f.app.OnTrayEvent(kRightButtonUp);
  // The second menu shows the item checked, and choosing it deletes the value.
  EXPECT_TRUE(f.fake.tray.menus[1][3].checked);
  EXPECT_EQ(f.fake.registry.signInCommand, std::nullopt);

  f.fake.registry.refuses = true;
  f.fake.tray.choose = "开机启动(&S)";
  f.app.OnTrayEvent(kRightButtonUp);
  // When the registry refuses the write, the toggle reports it with one notice titled after the
  // menu item.
  ASSERT_EQ(f.fake.notices.shown.size(), 1u);
  EXPECT_EQ(f.fake.notices.shown[0].title, "开机启动");
}

TEST(SignInAtStart, AValueLeftByAMovedFolderIsRepairedAtStartUp) {
  AppFixture f;
  f.fake.registry.signInCommand = "\"E:\\旧文件夹\\muan.exe\" --tray";
  // Start runs the repair, so a value left by a moved folder points here afterwards.
  f.Start();
  EXPECT_EQ(f.fake.registry.signInCommand, "\"C:\\muan\\muan.exe\" --tray");
}

}  // namespace
}  // namespace muan
