/*
 * Tests how Command4 saves the form's settings to se.txt through ReplaceFile. The file is one
 * CRLF-ended line of nine comma-separated values in GB18030, with texts in quotes and check boxes
 * as 0 or 1. The options and Command8's enabled state are written as -1 or 0. A failed write keeps
 * the old file and shows kNotSavedBox.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;

const std::string kSavedBox = "InfoBox(保存完毕 | 数据保存)";
const std::string kNotSavedBox =
    "InfoBox(设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。 | 数据保存)";

struct SaveFixture : FormFixture {
  std::string Path() const { return services.FileAt("se.txt"); }

  // Clears the log first so Calls sees only this save.
  void Save() {
    services.log.clear();
    form.Command4.Click();
  }

  // operator[] yields an empty text when no file has been written.
  const std::string& File() { return services.files[Path()]; }
};

TEST(Save, DesignTimeValuesWriteTheDefaultLine) {
  SaveFixture f;
  f.Save();
  // Option2 being selected and Command8 being enabled each write -1; Option1 and the unchecked
  // boxes write 0.
  EXPECT_EQ(f.File(), "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n");
  EXPECT_EQ(f.services.Calls("InfoBox"), (std::vector<std::string>{kSavedBox}));
}

TEST(Save, WritesWhatTheControlsShowAndSavingTwiceLeavesOneLine) {
  SaveFixture f;
  f.form.Check2.Click();
  f.form.Combo1.UserEdited("60");
  f.form.Option1.Click();
  f.form.Text3.UserEdited("7");
  f.form.Text5.UserEdited("5");
  f.form.Command8.Click();  // armed
  f.Save();
  f.Save();
  // Arming turns the last value from -1 to 0, and the second save replaces the file rather than
  // adding a line.
  EXPECT_EQ(f.File(), "1,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n");
  EXPECT_EQ(f.services.Calls("ReplaceFile"),
            (std::vector<std::string>{"ReplaceFile(C:\\muan\\se.txt)"}));
}

TEST(Save, WritesGb18030) {
  SaveFixture f;
  f.form.Text2.UserEdited("喝水𠀀");  // 𠀀 takes four bytes in GB18030
  f.Save();
  EXPECT_EQ(f.File(), std::string("0,0,\"120\",0,-1,\"\xBA\xC8\xCB\xAE\x95\x32\x82\x36\",\"\","
                                  "\"\",-1\r\n"));
}

TEST(Save, AFailedSaveKeepsTheOldFileAndSaysSo) {
  struct Case {
    const char* what;
    bool readOnlyDirectory;
    bool targetIsDirectory;
    std::string text2;
  };
  const Case cases[] = {
      {"read-only directory", true, false, "x"},
      {"se.txt is a directory", false, true, "x"},
      {"text the file's code page cannot hold", false, false, "\xFF"},
  };
  for (const Case& c : cases) {
    SaveFixture f;
    // This existing file must survive every failure unchanged.
    const std::string old = "1,1,\"30\",-1,0,\"old\",\"1\",\"2\",-1\r\n";
    f.services.files[f.Path()] = old;
    f.services.readOnlyDirectory = c.readOnlyDirectory;
    if (c.targetIsDirectory) f.services.notOrdinary.insert(f.Path());
    // A lone 0xFF byte is not valid UTF-8, so encoding it for the file fails.
    f.form.Text2.SetText(c.text2);
    f.Save();
    EXPECT_EQ(f.File(), old) << c.what;
    EXPECT_EQ(f.services.Calls("InfoBox"), (std::vector<std::string>{kNotSavedBox})) << c.what;
    EXPECT_FALSE(f.services.ended) << c.what;
  }
}

}  // namespace
}  // namespace muan
