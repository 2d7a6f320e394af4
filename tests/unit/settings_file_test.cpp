/*
 * Tests SettingsFile over FakeFiles. Save turns a SettingsRecord into one line in the file's code
 * page, replaces se.txt with it and answers with a Notice. Load reads se.txt back and reports
 * Found as Loaded, Missing or Malformed, and NoticeFor turns that into what the user is told. A
 * failed save leaves the old bytes, and a load never changes any file.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "fakes/fake_services.h"

namespace muan::testing {
namespace {

const std::string kSaved = "保存完毕 | 数据保存";
const std::string kNotSaved =
    "设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。 | 数据保存";
const std::string kUnreadable =
    "设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。 | 数据读取";

// Joins text and title the same way the window fixtures do, so a whole notice compares as one
// string.
std::string Said(const Notice& notice) { return notice.text + " | " + notice.title; }

// The arguments follow the record's member order, so the braced list fills the fields one by one.
SettingsRecord Record(int green, int chimesOff, std::string frequency, bool halfHour, bool hour,
                      std::string text, std::string reminderHour, std::string reminderMinute,
                      bool notArmed) {
  return {green,   chimesOff,       std::move(frequency),    halfHour,
          hour,    std::move(text), std::move(reminderHour), std::move(reminderMinute),
          notArmed};
}

struct SettingsFileFixture {
  FakeFiles files;
  // Declared after files, which it is built with.
  SettingsFile settings{files};
};

// Each save must report success, write the exact bytes and leave no file but se.txt. Booleans are
// written as -1 for true and 0 for false, strings are quoted, and the line ends in CR LF.
TEST(SettingsFileSave, WritesTheLineInTheFilesCodePageAndSaysSo) {
  struct Case {
    SettingsRecord record;
    std::string bytes;
  };
  const Case cases[] = {
      {SettingsRecord{}, "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n"},
      // 喝水 in two bytes a character, 𠀀 in four.
      {Record(1, 2, "60", true, false, "喝水𠀀", "7", "5", false),
       "1,2,\"60\",-1,0,\"\xBA\xC8\xCB\xAE\x95\x32\x82\x36\",\"7\",\"5\",0\r\n"},
      // The euro sign is the one byte 0x80, as code page 936 has it.
      {Record(0, 0, "30", false, true, "交房租€800\r\n", "9", "30", true),
       "0,0,\"30\",0,-1,\"\xBD\xBB\xB7\xBF\xD7\xE2\x80\x38\x30\x30\r\n\",\"9\",\"30\",-1\r\n"},
  };
  for (const Case& c : cases) {
    SettingsFileFixture f;
    EXPECT_EQ(Said(f.settings.Save(c.record)), kSaved) << c.record.reminderText;
    EXPECT_EQ(f.files.Bytes("se.txt"), c.bytes) << c.record.reminderText;
    EXPECT_EQ(f.files.files.size(), 1u) << "no other file";
  }
}

// Checks that a save replaces the whole file and appends nothing. A longer line from before leaves
// no tail, and two saves still leave one line.
TEST(SettingsFileSave, TheNewLineReplacesTheWholeOldFile) {
  SettingsFileFixture f;
  f.files.files["se.txt"] =
      "1,1,\"30\",-1,0,\"a much longer reminder than the next\",\"1\",\"2\",-1\r\n";
  f.settings.Save(SettingsRecord{});
  f.settings.Save(SettingsRecord{});
  EXPECT_EQ(f.files.Bytes("se.txt"), "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n");
}

// Checks that a read-only folder, a path that is not an ordinary file, and a text the code page
// cannot hold each give kNotSaved and leave the old bytes untouched.
TEST(SettingsFileSave, AFailedSaveKeepsTheOldFileAndSaysSo) {
  struct Case {
    const char* what;
    bool readOnlyDirectory;
    bool notOrdinary;
    std::string reminderText;
  };
  const Case cases[] = {
      {"read-only folder", true, false, "x"},
      {"se.txt is a directory or locked", false, true, "x"},
      {"text the file's code page cannot hold", false, false, "\xFF"},
  };
  for (const Case& c : cases) {
    SettingsFileFixture f;
    const std::string old = "1,1,\"30\",-1,0,\"old\",\"1\",\"2\",-1\r\n";
    f.files.files["se.txt"] = old;
    f.files.readOnlyDirectory = c.readOnlyDirectory;
    if (c.notOrdinary) f.files.notOrdinary.insert("se.txt");
    SettingsRecord record;
    record.reminderText = c.reminderText;
    EXPECT_EQ(Said(f.settings.Save(record)), kNotSaved) << c.what;
    EXPECT_EQ(f.files.Bytes("se.txt"), old) << c.what;
  }
}

// Loading must report Loaded, give the expected record and raise no notice. Saving that record
// must give back the same bytes, including a CR LF kept inside a quoted text and empty hour and
// minute strings.
TEST(SettingsFileLoad, ReadsTheNineItemsFromTheFilesCodePage) {
  struct Case {
    std::string bytes;
    SettingsRecord record;
  };
  const Case cases[] = {
      // Files of the earlier program: 该休息了 CR LF 看远处; 交房租€800; €€ €.
      {"1,0,\"60\",-1,0,\"\xB8\xC3\xD0\xDD\xCF\xA2\xC1\xCB\r\n\xBF\xB4\xD4\xB6\xB4\xA6\",\"7\","
       "\"5\",0\r\n",
       Record(1, 0, "60", true, false, "该休息了\r\n看远处", "7", "5", false)},
      {"0,0,\"120\",0,-1,\"\xBD\xBB\xB7\xBF\xD7\xE2\x80\x38\x30\x30\",\"9\",\"30\",-1\r\n",
       Record(0, 0, "120", false, true, "交房租€800", "9", "30", true)},
      {"2,1,\"30\",-1,0,\"\x80\x80 \x80\",\"\",\"\",-1\r\n",
       Record(2, 1, "30", true, false, "€€ €", "", "", true)},
  };
  for (const Case& c : cases) {
    SettingsFileFixture f;
    f.files.files["se.txt"] = c.bytes;
    const SettingsFile::Reading reading = f.settings.Load();
    EXPECT_EQ(reading.found, SettingsFile::Found::Loaded) << c.record.reminderText;
    EXPECT_EQ(reading.record, c.record) << c.record.reminderText;
    EXPECT_EQ(SettingsFile::NoticeFor(reading.found), std::nullopt);
    // What was read is saved back byte for byte.
    f.settings.Save(*reading.record);
    EXPECT_EQ(f.files.Bytes("se.txt"), c.bytes) << c.record.reminderText;
  }
}

// Missing means no file and an ordinary path. An empty file, a bad item, the wrong item count,
// bytes outside the code page, or a path that is not an ordinary file, even with no bytes, are all
// Malformed. Only Malformed raises a notice.
TEST(SettingsFileLoad, AMissingFileIsTheFirstRunAndAnyOtherFaultIsMalformed) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;
    bool notOrdinary;
    SettingsFile::Found found;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false, SettingsFile::Found::Missing},
      {"empty", "", false, SettingsFile::Found::Malformed},
      {"check box value 3", "3,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n", false,
       SettingsFile::Found::Malformed},
      {"eight items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\"\r\n", false,
       SettingsFile::Found::Malformed},
      {"ten items", "1,1,\"45\",-1,0,\"x\",\"7\",\"5\",0,9\r\n", false,
       SettingsFile::Found::Malformed},
      {"not a number", "1,1,\"45\",yes,0,\"x\",\"7\",\"5\",0\r\n", false,
       SettingsFile::Found::Malformed},
      {"not the files' code page", "1,1,\"\x81\x20\",-1,0,\"x\",\"7\",\"5\",0\r\n", false,
       SettingsFile::Found::Malformed},
      {"a directory or a locked file", "0,1,\"60\",0,-1,\"\",\"\",\"\",-1\r\n", true,
       SettingsFile::Found::Malformed},
      {"a directory and nothing else", std::nullopt, true, SettingsFile::Found::Malformed},
  };
  for (const Case& c : cases) {
    SettingsFileFixture f;
    if (c.bytes) f.files.files["se.txt"] = *c.bytes;
    if (c.notOrdinary) f.files.notOrdinary.insert("se.txt");
    // The snapshot and the replaces count show that Load writes and replaces nothing, even for a
    // file it refuses.
    const std::map<std::string, std::string> before = f.files.files;
    const SettingsFile::Reading reading = f.settings.Load();
    EXPECT_EQ(reading.found, c.found) << c.what;
    EXPECT_EQ(reading.record, std::nullopt) << c.what;
    const std::optional<Notice> notice = SettingsFile::NoticeFor(reading.found);
    EXPECT_EQ(notice ? Said(*notice) : "",
              c.found == SettingsFile::Found::Malformed ? kUnreadable : "")
        << c.what;
    EXPECT_EQ(f.files.files, before) << c.what;
    EXPECT_EQ(f.files.replaces, 0) << c.what;
  }
}

}  // namespace
}  // namespace muan::testing
