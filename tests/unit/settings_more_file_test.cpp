/*
 * Drives MoreSettingsFile against FakeFiles to check when Load and Save read, write or leave
 * muan.ini alone, and what notice each gives. A test fills files in the fake, calls Load, then
 * calls Save with changed settings. It then compares the stored bytes, the replaces count and the
 * notice, which Said joins into one 'text | title' string. The tests expect a save to write only
 * settings that differ from the last load or save. A fresh MoreSettingsFile over the same fake
 * checks what the next start-up reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fakes/fake_services.h"
#include "settings/more_settings_file.h"

namespace muan::testing {
namespace {

const std::string kName = "muan.ini";
// Expected notices in Said's 'text | title' form. kProblemsIntro heads the list of refused lines,
// and one line per problem follows it.
const std::string kProblemsIntro =
    "设置文件 muan.ini 中以下几行未能读取，相应的设置本次使用默认值：";
const std::string kUnreadable =
    "设置文件 muan.ini 无法读取（可能是文件夹，或被其他程序占用），本次使用默认设置。 | 设置读取";
const std::string kNotWritten =
    "设置未能保存：程序目录中的 muan.ini 无法写入。原有的设置文件保持不变。 | 设置保存";
const std::string kNotReadForSave =
    "设置未能保存：程序目录中的 muan.ini 无法读取，为免覆盖其中的其他设置，没有写入。原有的设置文件"
    "保持不变。 | 设置保存";

// Joining text and title lets one comparison check both and show both on failure; no notice stays
// nullopt.
std::optional<std::string> Said(const std::optional<Notice>& notice) {
  if (!notice) return std::nullopt;
  return notice->text + " | " + notice->title;
}

// Every key set away from its default.
const std::string kEveryKey =
    "[warm]\r\n"
    "mode = sun\r\n"
    "night = 2700\r\n"
    "from = 19:30\r\n"
    "to = 06:15\r\n"
    "latitude = 31.23\r\n"
    "longitude = 121.47\r\n"
    "fade = 45\r\n"
    "\r\n"
    "[keys]\r\n"
    "darker = Ctrl+Shift+F9\r\n"
    "lighter = Win+Up\r\n"
    "restore = off\r\n"
    "warm = Alt+Insert\r\n"
    "\r\n"
    "[rhythm]\r\n"
    "quiet_when_fullscreen = 0\r\n"
    "natural_break = 20\r\n";

// The settings kEveryKey must read as, field by field. Times are minutes after midnight, so 19:30
// is 19 * 60 + 30 = 1170 and 06:15 is 375. restore is cleared to match 'off'.
MoreSettings EveryKeySettings() {
  MoreSettings s;
  s.warm = {WarmMode::Sun, 2700, 19 * 60 + 30, 6 * 60 + 15, 31.23, 121.47, 45};
  s.keys.darker = HotKey{2 | 4, 0x78};
  s.keys.lighter = HotKey{8, 0x26};
  s.keys.restore.reset();
  s.keys.warm = HotKey{1, 0x2D};
  s.rhythm = {false, 20};
  return s;
}

// files is declared before settings because members are built in declaration order and settings is
// constructed from files.
struct MoreSettingsFileFixture {
  FakeFiles files;
  MoreSettingsFile settings{files};

  // The stored bytes of muan.ini, or nullopt when the fake holds no such file.
  std::optional<std::string> File() const { return files.Bytes(kName); }
};

TEST(MoreSettingsFileLoad, AMissingFileIsTheDefaultsWithNothingToTellAndNothingWritten) {
  MoreSettingsFileFixture f;
  // Another file is present, so the last check can show that Load adds no muan.ini beside it.
  f.files.files["se.txt"] = "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n";
  const MoreSettingsFile::Reading reading = f.settings.Load();
  EXPECT_EQ(reading.settings, MoreSettings());
  EXPECT_EQ(reading.notice, std::nullopt);
  EXPECT_EQ(f.files.replaces, 0);
  EXPECT_EQ(f.File(), std::nullopt);
  EXPECT_EQ(f.files.files.size(), 1u) << "se.txt alone, as it was";
}

TEST(MoreSettingsFileLoad, ReadsEveryKeyInEitherLineEndWithOrWithoutAMark) {
  // Derives the LF form by deleting each CR. After an erase, at points at the LF, so the next
  // search starts past it.
  std::string lf = kEveryKey;
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
    lf.erase(at, 1);
  }
  // Four spellings of the same content: CR LF or LF, each with or without the mark at the start.
  for (const std::string& bytes :
       {kEveryKey, lf, "\xEF\xBB\xBF" + kEveryKey, "\xEF\xBB\xBF" + lf}) {
    MoreSettingsFileFixture f;
    f.files.files[kName] = bytes;
    const MoreSettingsFile::Reading reading = f.settings.Load();
    EXPECT_EQ(reading.settings, EveryKeySettings()) << bytes;
    EXPECT_EQ(Said(reading.notice), std::nullopt) << bytes;
    EXPECT_EQ(f.files.replaces, 0) << "a read never writes";
    // Load leaves the bytes exactly as they were, mark included.
    EXPECT_EQ(f.File(), bytes);
  }
}

TEST(MoreSettingsFileLoad, LinesItCannotUseAreToldOnceEachWithTheirLineAndWhatIsAccepted) {
  MoreSettingsFileFixture f;
  // The expected problems are night above 6500, a line without '=', fade over 60, darker lacking
  // Ctrl, Alt or Win, and natural_break below 3. The second fade is never checked because the
  // first one counts, and the copy of natural_break under an unknown section is ignored.
  f.files.files[kName] =
      "; my settings\n"
      "[warm]\n"
      "mode = clock\n"
      "night = 6550\n"
      "from 20:00\n"
      "fade = 61\n"
      "fade = 10\n"
      "latitude = 30.5\n"
      "[keys]\n"
      "darker = Shift+PageDown\n"
      "lighter = Ctrl+Alt+PageUp\n"
      "[rhythm]\n"
      "natural_break = 2\n"
      "quiet_when_fullscreen = 0\n"
      "[somebody else's]\n"
      "natural_break = 2\n";
  // Kept to show that Load changes no file at all.
  const std::map<std::string, std::string> before = f.files.files;
  const MoreSettingsFile::Reading reading = f.settings.Load();

  MoreSettings expected;  // the refused keys keep their defaults, the rest count
  expected.warm.mode = WarmMode::Clock;
  expected.warm.latitude = 30.5;
  expected.rhythm.quietWhenFullscreen = false;
  EXPECT_EQ(reading.settings, expected);
  // Problems come one per line in file order, each giving the line number and what the key
  // accepts.
  EXPECT_EQ(
      Said(reading.notice),
      kProblemsIntro +
          "\n"
          "muan.ini 第 4 行：night 应为 1900 到 6500 之间、100 的整数倍的色温\n"
          "muan.ini 第 5 行：无法识别，应为 [节名]、键 = 值、以 ; 或 # 开头的注释，或空行\n"
          "muan.ini 第 6 行：fade 应为 0 到 60 之间的分钟数\n"
          "muan.ini 第 10 行：darker 应为组合键（如 Ctrl+Alt+PageDown，须含 Ctrl、Alt 或 "
          "Win）或 off\n"
          "muan.ini 第 13 行：natural_break 应为 0（关闭）或 3 到 60 之间的分钟数 | 设置读取");
  EXPECT_EQ(f.files.files, before);
  EXPECT_EQ(f.files.replaces, 0);
}

TEST(MoreSettingsFileLoad, AFileThatIsThereButCannotBeReadIsTheDefaultsAndTheUserIsTold) {
  MoreSettingsFileFixture f;
  f.files.files[kName] = kEveryKey;
  // notOrdinary makes the fake hold the file but refuse to read it, so the settings fall back to
  // defaults, not to kEveryKey.
  f.files.notOrdinary.insert(kName);
  const MoreSettingsFile::Reading reading = f.settings.Load();
  EXPECT_EQ(reading.settings, MoreSettings());
  EXPECT_EQ(Said(reading.notice), kUnreadable);
  EXPECT_EQ(f.files.replaces, 0);
}

TEST(MoreSettingsFileSave, TheFirstSaveWritesEveryKeyWithoutMarkInCrLf) {
  MoreSettingsFileFixture f;
  // Load with no file first, so Save writes the whole file in one replace.
  f.settings.Load();
  MoreSettings settings;
  settings.warm.mode = WarmMode::On;
  EXPECT_EQ(Said(f.settings.Save(settings)), std::nullopt);
  // Every key is written, with sections in warm, keys, rhythm order, a blank line between them, CR
  // LF ends and no mark.
  EXPECT_EQ(f.File(),
            "[warm]\r\nmode = on\r\nnight = 3400\r\nfrom = 21:00\r\nto = 07:00\r\n"
            "latitude = 39.90\r\nlongitude = 116.41\r\nfade = 30\r\n\r\n"
            "[keys]\r\ndarker = Ctrl+Alt+PageDown\r\nlighter = Ctrl+Alt+PageUp\r\n"
            "restore = Ctrl+Alt+End\r\nwarm = Ctrl+Alt+Home\r\n\r\n"
            "[rhythm]\r\nquiet_when_fullscreen = 1\r\nnatural_break = 0\r\n");
  EXPECT_EQ(f.files.replaces, 1) << "written in one step";
}

TEST(MoreSettingsFileSave, KeepsEverythingElseAsTheUserWroteIt) {
  MoreSettingsFileFixture f;
  // A marked LF file with a foreign section, an unknown key, a second night, an odd line and
  // comments, all of which Save must keep.
  f.files.files[kName] =
      "\xEF\xBB\xBF; 眸安的设置\n"
      "[display]\n"
      "scale = 125%\n"
      "\n"
      "[warm]\n"
      "  mode=clock   \n"
      "# 晚上九点开始\n"
      "from = 21:00\n"
      "night = 3000\n"
      "colour = amber\n"
      "night = 2000\n"
      "odd line\n"
      "\n"
      "; 快捷键\n"
      "[keys]\n"
      "warm = ctrl+alt+home\n"
      "darker = Ctrl+Alt+PageDown\n";
  const MoreSettingsFile::Reading reading = f.settings.Load();
  // The first night counts, so 3000 is read and the later 2000 is ignored.
  ASSERT_EQ(reading.settings.warm.nightKelvin, 3000);

  // Only night and darker differ from what Load returned.
  MoreSettings changed = reading.settings;
  changed.warm.nightKelvin = 2800;
  changed.keys.darker.reset();
  EXPECT_EQ(Said(f.settings.Save(changed)), std::nullopt);
  // The two changed lines are new, the missing keys are added at the end of their sections and
  // the missing section at the end; everything else is as it was, in CR LF without the mark.
  EXPECT_EQ(f.File(),
            "; 眸安的设置\r\n"
            "[display]\r\n"
            "scale = 125%\r\n"
            "\r\n"
            "[warm]\r\n"
            "  mode=clock   \r\n"
            "# 晚上九点开始\r\n"
            "from = 21:00\r\n"
            "night = 2800\r\n"
            "colour = amber\r\n"
            "night = 2000\r\n"
            "odd line\r\n"
            "to = 07:00\r\n"
            "latitude = 39.90\r\n"
            "longitude = 116.41\r\n"
            "fade = 30\r\n"
            "\r\n"
            "; 快捷键\r\n"
            "[keys]\r\n"
            "warm = ctrl+alt+home\r\n"
            "darker = off\r\n"
            "lighter = Ctrl+Alt+PageUp\r\n"
            "restore = Ctrl+Alt+End\r\n"
            "\r\n"
            "[rhythm]\r\n"
            "quiet_when_fullscreen = 1\r\n"
            "natural_break = 0\r\n");
  EXPECT_EQ(f.files.replaces, 1);

  // The next start-up reads what was saved.
  MoreSettingsFile next(f.files);
  // A fresh MoreSettingsFile over the same fake reads the saved file as the changed settings.
  EXPECT_EQ(next.Load().settings, changed);
}

TEST(MoreSettingsFileSave, ARefusedValueStaysUntilTheUserChangesIt) {
  // night = 1899 is below the accepted range, so Load keeps the default 3400 for it.
  const std::string bad =
      "[warm]\r\nmode = on\r\nnight = 1899\r\nfrom = 21:00\r\nto = 07:00\r\n"
      "latitude = 39.90\r\nlongitude = 116.40\r\nfade = 30\r\n"
      "[keys]\r\ndarker = Ctrl+Alt+PageDown\r\nlighter = Ctrl+Alt+PageUp\r\n"
      "restore = Ctrl+Alt+End\r\nwarm = Ctrl+Alt+Home\r\n"
      "[rhythm]\r\nquiet_when_fullscreen = 1\r\nnatural_break = 0\r\n";
  MoreSettingsFileFixture f;
  f.files.files[kName] = bad;
  MoreSettings settings = f.settings.Load().settings;

  settings.warm.mode = WarmMode::Sun;
  f.settings.Save(settings);
  std::string expected = bad;
  // Only the mode line differs; 9 is the length of 'mode = on'. The refused night line stays
  // because the settings still hold the value Load gave.
  expected.replace(expected.find("mode = on"), 9, "mode = sun");
  EXPECT_EQ(f.File(), expected) << "the refused night is not the user's change";

  settings.warm.nightKelvin = 2200;
  f.settings.Save(settings);
  // Now night differs from the previous save, so its line is rewritten; 12 is the length of 'night
  // = 1899'.
  expected.replace(expected.find("night = 1899"), 12, "night = 2200");
  EXPECT_EQ(f.File(), expected);
  EXPECT_EQ(f.files.replaces, 2);
}

TEST(MoreSettingsFileSave, NothingChangedWritesNothing) {
  MoreSettingsFileFixture f;
  f.files.files[kName] = kEveryKey;
  const MoreSettings settings = f.settings.Load().settings;
  // The settings equal what Load returned, so no write is tried and the file keeps its bytes.
  EXPECT_EQ(f.settings.Save(settings), std::nullopt);
  EXPECT_EQ(f.files.replaces, 0);
  EXPECT_EQ(f.File(), kEveryKey);
}

TEST(MoreSettingsFileSave, EachSaveBuildsOnTheLastOne) {
  MoreSettingsFileFixture f;
  f.files.files[kName] = kEveryKey;
  MoreSettings settings = f.settings.Load().settings;
  settings.warm.fadeMinutes = 5;
  f.settings.Save(settings);
  settings.rhythm.naturalBreakMinutes = 0;
  f.settings.Save(settings);
  // The third save compares with the second, where fade was 5, so it writes 45 again. The file
  // ends with only natural_break changed; 18 is the length of 'natural_break = 20'.
  settings.warm.fadeMinutes = 45;  // back to what the file first held
  f.settings.Save(settings);

  std::string expected = kEveryKey;
  expected.replace(expected.find("natural_break = 20"), 18, "natural_break = 0");
  EXPECT_EQ(f.File(), expected);
  EXPECT_EQ(f.files.replaces, 3);
}

TEST(MoreSettingsFileSave, AFailedWriteIsToldAndLeavesTheOldFileByteForByte) {
  struct Case {
    const char* what;
    bool readOnlyDirectory;
    bool lockedAfterLoad;
  };
  const Case cases[] = {
      {"read-only folder", true, false},
      {"muan.ini locked after start-up", false, true},
  };
  // Marked and LF, so any rewrite would show as a dropped mark and CR LF ends.
  const std::string old = "\xEF\xBB\xBF; mine\n[warm]\nnight = 3000\n";
  for (const Case& c : cases) {
    MoreSettingsFileFixture f;
    f.files.files[kName] = old;
    MoreSettings settings = f.settings.Load().settings;
    // Either the folder refuses writes, or the file becomes unreadable only after Load succeeded.
    f.files.readOnlyDirectory = c.readOnlyDirectory;
    if (c.lockedAfterLoad) f.files.notOrdinary.insert(kName);

    settings.warm.nightKelvin = 2000;
    EXPECT_EQ(Said(f.settings.Save(settings)), kNotWritten) << c.what;
    EXPECT_EQ(f.File(), old) << c.what;
    // replaces counts the attempt even when it fails.
    EXPECT_EQ(f.files.replaces, 1) << c.what;

    // Once it can be written, the next save writes the change that failed.
    f.files.readOnlyDirectory = false;
    // The failed save did not become the base for comparison, so night still differs and the next
    // save writes it.
    f.files.notOrdinary.clear();
    EXPECT_EQ(Said(f.settings.Save(settings)), std::nullopt) << c.what;
    MoreSettingsFile next(f.files);
    EXPECT_EQ(next.Load().settings.warm.nightKelvin, 2000) << c.what;
    // 28 characters cover '; mine', '[warm]' and 'night = 2000' with two CR LF ends (8 + 8 + 12),
    // showing the mark dropped and the line ends rewritten.
    EXPECT_EQ(f.File().value_or("").substr(0, 28), "; mine\r\n[warm]\r\nnight = 2000") << c.what;
  }
}

TEST(MoreSettingsFileSave, AFileThatCouldNotBeReadIsNotOverwritten) {
  MoreSettingsFileFixture f;
  const std::string held = "[warm]\r\nnight = 2500\r\n; kept\r\n";
  f.files.files[kName] = held;
  // The file is unreadable from the start, so Load gives defaults.
  f.files.notOrdinary.insert(kName);
  MoreSettings settings = f.settings.Load().settings;
  settings.warm.mode = WarmMode::On;

  // Still locked: nothing written, the user is told.
  EXPECT_EQ(Said(f.settings.Save(settings)), kNotReadForSave);
  // Unlike a failed write, no replace is even tried, so the held contents are not overwritten.
  EXPECT_EQ(f.files.replaces, 0);

  // Readable again: the change goes into what it holds.
  f.files.notOrdinary.clear();
  EXPECT_EQ(Said(f.settings.Save(settings)), std::nullopt);
  const std::string saved = f.File().value_or("");
  // night = 2500 stays because the settings never changed it. mode and the other missing warm keys
  // go in after it and before the trailing comment, and [keys] follows.
  const std::string warm =
      "[warm]\r\nnight = 2500\r\nmode = on\r\nfrom = 21:00\r\nto = 07:00\r\n"
      "latitude = 39.90\r\nlongitude = 116.41\r\nfade = 30\r\n; kept\r\n\r\n[keys]";
  EXPECT_EQ(saved.substr(0, warm.size()), warm);
  MoreSettingsFile next(f.files);
  // The file's 2500 never reached these settings, so the expectation is set to it before
  // comparing.
  settings.warm.nightKelvin = 2500;
  EXPECT_EQ(next.Load().settings, settings);
}

}  // namespace
}  // namespace muan::testing
