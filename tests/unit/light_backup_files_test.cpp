/*
 * Pins down the two backup text formats and the folder logic built on them. A ramp file has 768 CR
 * LF lines of signed 16-bit words, running entry by entry with the three channels of each entry in
 * turn. Reading it forgives what an editor adds but names the line of a problem and, when the file
 * is short, how many values it found. A display file repeats a "display <name>" header with one
 * such ramp after it, and its line numbers count across the whole file. BackupFiles, over a
 * FakeFiles folder, writes data and a companion file, and reads the companion only when asked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "light/backup_files.h"
#include "light/display_backup_file.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

using testing::FakeFiles;
using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;

// Splits on CR LF only, so a bare LF stays inside a line. The check after the loop fails the test
// if the text does not end in CR LF, since anything after the last one would be dropped.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Every word different, many of them above 32767, and the channels told apart.
GammaRamp VariedRamp() {
  GammaRamp ramp;
  for (int k = 0; k < GammaRamp::kWords; ++k) {
    // Casting through uint16 turns words from 32768 up into negative int16 values. For example, k
    // = 400 gives 34007, stored as -31529. With steps of 85 the words stay distinct while k*85+7
    // is below 65536.
    ramp.words[static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(k * 85 + 7));
  }
  return ramp;
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST(RampBackupFile, IdentityRampIsWrittenByteForByte) {
  const std::string text = FormatRampBackup(IdentityRamp());
  EXPECT_EQ(text.size(), 5490u);
  const std::vector<std::string> lines = LinesOf(text);
  ASSERT_EQ(lines.size(), 768u);
  // Lines hold each word read as signed. On all three channels, entry 1 of the identity ramp is
  // 257 and entry 127 is 127 × 257 = 32639. Entry 128 is 32896, so it is written as 32896 − 65536
  // = −32640, and entry 255 (65535) is written as −1.
  for (int n : {1, 2, 3}) EXPECT_EQ(lines[n - 1], "0") << n;
  for (int n : {4, 5, 6}) EXPECT_EQ(lines[n - 1], "257") << n;
  for (int n : {382, 383, 384}) EXPECT_EQ(lines[n - 1], "32639") << n;
  for (int n : {385, 386, 387}) EXPECT_EQ(lines[n - 1], "-32640") << n;
  for (int n : {766, 767, 768}) EXPECT_EQ(lines[n - 1], "-1") << n;
}

TEST(RampBackupFile, LinesRunEntryMajorWhileTheRampIsChannelMajor) {
  GammaRamp ramp;
  ramp.at(0, 0) = 1;
  ramp.at(0, 1) = 2;
  ramp.at(0, 2) = 3;
  ramp.at(1, 0) = 4;
  ramp.at(255, 2) = -32768;
  const std::vector<std::string> lines = LinesOf(FormatRampBackup(ramp));
  ASSERT_EQ(lines.size(), 768u);
  EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 5)),
            (std::vector<std::string>{"1", "2", "3", "4", "0"}));
  EXPECT_EQ(lines[767], "-32768");
}

TEST(RampBackupFile, WhatIsWrittenReadsBackWordForWord) {
  // Words written as negatives, the identity and a default ramp must each come back unchanged
  // after format then parse.
  for (const GammaRamp& ramp : {VariedRamp(), IdentityRamp(), GammaRamp{}}) {
    const BackupReading reading = ParseRampBackup(FormatRampBackup(ramp));
    EXPECT_EQ(reading.problem, BackupProblem::None);
    EXPECT_EQ(reading.ramp, ramp);
  }
}

// A hand-edited file: LF line ends, blanks (spaces and tabs), a sign, leading zeros, a
// byte-order mark, no end of line after the last value, blank lines at the end.
TEST(RampBackupFile, ReadingForgivesWhatAnEditorAdds) {
  GammaRamp expected;
  expected.words.fill(12);
  expected.at(0, 0) = -5;
  const std::string body = Repeat("12\n", 766);
  // Every variant holds the same 768 values, -5 then 767 twelves, so only the bytes around them
  // differ.
  const std::string variants[] = {
      "-5\r\n" + body + "12",
      "\xEF\xBB\xBF-5\n" + body + "12\n",
      "  -5\t\r\n" + body + "+0012\r\n\r\n\n  \r\n",
      "-5\r\n" + Repeat(" 12 \r\n", 767),
      "\t-5\t\r\n" + Repeat("\t12\r\n", 767) + "\t\r\n",
  };
  for (const std::string& text : variants) {
    const BackupReading reading = ParseRampBackup(text);
    // Only the first 12 bytes are printed, enough to tell which variant failed.
    EXPECT_EQ(reading.problem, BackupProblem::None) << text.substr(0, 12);
    EXPECT_EQ(reading.ramp, expected) << text.substr(0, 12);
  }
}

TEST(RampBackupFile, ProblemsNameTheLine) {
  const std::string good = Repeat("100\r\n", 768);
  auto withLine = [&](int n, const std::string& value) {
    // withLine puts value on line n of an otherwise valid 768-line file, so the reported line must
    // equal n.
    return Repeat("100\r\n", n - 1) + value + "\r\n" + Repeat("100\r\n", 768 - n);
  };
  // When the file is too short, line is 0 and values counts what was read. For any other problem,
  // values is 0 and line is the 1-based line at fault.
  const struct {
    std::string name;
    std::string text;
    BackupProblem problem;
    int line;
    int values;
  } cases[] = {
      {"empty", "", BackupProblem::TooShort, 0, 0},
      {"blank only", "\r\n\r\n", BackupProblem::TooShort, 0, 0},
      {"767 values", Repeat("100\r\n", 767), BackupProblem::TooShort, 0, 767},
      {"767 values and blank lines", Repeat("100\r\n", 767) + "\r\n\r\n", BackupProblem::TooShort,
       0, 767},
      {"a word", withLine(5, "abc"), BackupProblem::NotANumber, 5, 0},
      {"digits then a letter", withLine(768, "12a"), BackupProblem::NotANumber, 768, 0},
      {"a sign alone", withLine(1, "-"), BackupProblem::NotANumber, 1, 0},
      {"a fraction", withLine(300, "1.5"), BackupProblem::NotANumber, 300, 0},
      {"two values on a line", withLine(2, "1 2"), BackupProblem::NotANumber, 2, 0},
      {"two values split by a tab", withLine(4, "1\t2"), BackupProblem::NotANumber, 4, 0},
      {"a blank line among the values", withLine(10, ""), BackupProblem::NotANumber, 10, 0},
      {"just above the range", withLine(7, "32768"), BackupProblem::OutOfRange, 7, 0},
      {"just below the range", withLine(8, "-32769"), BackupProblem::OutOfRange, 8, 0},
      {"an unsigned level", withLine(9, "65535"), BackupProblem::OutOfRange, 9, 0},
      {"far too many digits", withLine(3, "-99999999999999999999999"), BackupProblem::OutOfRange, 3,
       0},
      {"a 769th value", good + "100\r\n", BackupProblem::ExtraContent, 769, 0},
      {"text after blank lines", good + "\r\n\r\nnote\r\n", BackupProblem::ExtraContent, 771, 0},
  };
  for (const auto& c : cases) {
    const BackupReading reading = ParseRampBackup(c.text);
    EXPECT_EQ(reading.problem, c.problem) << c.name;
    EXPECT_EQ(reading.line, c.line) << c.name;
    EXPECT_EQ(reading.values, c.values) << c.name;
  }
}

TEST(RampBackupFile, TheRangeEndsAreValues) {
  GammaRamp expected;
  expected.words.fill(32767);
  expected.at(255, 2) = -32768;
  // 32767 and -32768, the int16 limits, are read as values, while the cases above refuse one step
  // past either end.
  const BackupReading reading = ParseRampBackup(Repeat("32767\r\n", 767) + "-32768\r\n");
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramp, expected);
}

// Two displays whose ramps differ, one of them with words above 32767.
const DisplayRamps kTwo = {{"\\\\?\\DISPLAY#DEL4058#5&1#{e6f07b5f}", ShiftedIdentityRamp(-20)},
                           {"\\\\.\\DISPLAY3", ShiftedIdentityRamp(40)}};

TEST(DisplayBackupFile, EachDisplayIsItsNameLineThenItsRampAsDataHoldsIt) {
  const std::string text = FormatDisplayBackup(kTwo);
  const std::string first = "display \\\\?\\DISPLAY#DEL4058#5&1#{e6f07b5f}\r\n";
  const std::string second = "display \\\\.\\DISPLAY3\r\n";
  // The display file is each ramp file as it stands, behind a header line made of the word
  // display, one space and the name.
  EXPECT_EQ(text, first + FormatRampBackup(ShiftedIdentityRamp(-20)) + second +
                      FormatRampBackup(ShiftedIdentityRamp(40)));
  EXPECT_EQ(text.substr(first.size(), 9), "0\r\n0\r\n0\r\n");  // entry 0 saturates at 0

  const DisplayBackupReading reading = ParseDisplayBackup(text);
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramps, kTwo);
}

TEST(DisplayBackupFile, NamesThatALineCannotHoldAreLeftOut) {
  // Empty names and names holding CR or LF are dropped on writing, so only C's ramp reaches the
  // text and comes back on reading.
  const DisplayRamps ramps = {{"", ShiftedIdentityRamp(-10)},
                              {"two\r\nlines", ShiftedIdentityRamp(-20)},
                              {"one\nline break", ShiftedIdentityRamp(-25)},
                              {"C", ShiftedIdentityRamp(-30)}};
  EXPECT_EQ(FormatDisplayBackup(ramps), FormatDisplayBackup({{"C", ShiftedIdentityRamp(-30)}}));
  EXPECT_EQ(ParseDisplayBackup(FormatDisplayBackup(ramps)).ramps,
            (DisplayRamps{{"C", ShiftedIdentityRamp(-30)}}));
  // No displays write as empty text, and empty text reads back as no displays.
  EXPECT_EQ(FormatDisplayBackup({}), "");
  EXPECT_TRUE(ParseDisplayBackup("").ramps.empty());
}

TEST(DisplayBackupFile, ForgivesWhatAnEditorAdds) {
  // Starts with a byte-order mark, a blank line and a header padded with spaces on an LF end; the
  // loop then adds a ramp with its CR bytes stripped.
  std::string edited = "\xEF\xBB\xBF\r\n  display   B  \n";
  for (char ch : FormatRampBackup(ShiftedIdentityRamp(-20))) {
    if (ch != '\r') edited += ch;
  }
  edited += "\n\ndisplay B\r\n" +
            FormatRampBackup(ShiftedIdentityRamp(-90));  // named twice: the first counts
  const DisplayBackupReading reading = ParseDisplayBackup(edited);
  EXPECT_EQ(reading.problem, BackupProblem::None);
  // The header's spaces are trimmed to leave the name B, and the second B block, though valid,
  // does not replace the first.
  EXPECT_EQ(reading.ramps, (DisplayRamps{{"B", ShiftedIdentityRamp(-20)}}));
}

// Tabs are blanks like spaces: before and after the header, between "display" and the name,
// around the values and on the blank lines between the displays.
TEST(DisplayBackupFile, TabsAreReadAsBlanks) {
  auto tabbed = [](const GammaRamp& ramp) {
    std::string text;
    // Wraps each of a ramp's 768 lines in tabs and keeps their CR LF ends.
    for (const std::string& line : LinesOf(FormatRampBackup(ramp))) text += "\t" + line + "\t\r\n";
    return text;
  };
  const std::string text = "\t\r\n\tdisplay\tMONITOR\\B\t\r\n" + tabbed(ShiftedIdentityRamp(-20)) +
                           "\t\r\ndisplay \t MONITOR\\C\r\n" + tabbed(ShiftedIdentityRamp(-40)) +
                           "\t\r\n";
  const DisplayBackupReading reading = ParseDisplayBackup(text);
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramps, (DisplayRamps{{"MONITOR\\B", ShiftedIdentityRamp(-20)},
                                         {"MONITOR\\C", ShiftedIdentityRamp(-40)}}));
}

TEST(DisplayBackupFile, ProblemsNameTheLineOfTheWholeFile) {
  const std::string ramp = FormatRampBackup(ShiftedIdentityRamp(-20));
  const std::string block = "display B\r\n" + ramp;
  const std::string shortRamp = "0\r\n0\r\n0\r\n0\r\n0\r\n";
  const struct {
    const char* name;
    std::string text;
    BackupProblem problem;
    int line;
    int values;
  } cases[] = {
      {"values before any display", ramp, BackupProblem::NotADisplay, 1, 0},
      {"after blank lines", "\r\n\r\n0\r\n", BackupProblem::NotADisplay, 3, 0},
      {"a word that is not display", "displays B\r\n" + ramp, BackupProblem::NotADisplay, 1, 0},
      {"second display short", block + "display C\r\n" + shortRamp, BackupProblem::TooShort, 770,
       5},
      {"second display not a number", block + "display C\r\n0\r\nx\r\n", BackupProblem::NotANumber,
       772, 0},
      {"out of range", "display B\r\n70000\r\n", BackupProblem::OutOfRange, 2, 0},
      {"a display without a ramp", "display B\r\n", BackupProblem::TooShort, 1, 0},
      {"one value too many", block + "0\r\n", BackupProblem::ExtraContent, 770, 0},
  };
  // Values before any header, or a header word other than display, give NotADisplay on that line.
  // A header with nothing after it is too short at its own line, with 0 values.
  for (const auto& c : cases) {
    const DisplayBackupReading reading = ParseDisplayBackup(c.text);
    EXPECT_EQ(reading.problem, c.problem) << c.name;
    EXPECT_EQ(reading.line, c.line) << c.name;
    EXPECT_EQ(reading.values, c.values) << c.name;
  }
}

// The two files in the program's folder, as BackupFiles writes and reads them.
struct BackupFolder : ::testing::Test {
  FakeFiles files;
  // files is declared first, so it is built before backup, which is built over it.
  BackupFiles backup{files};
};

TEST_F(BackupFolder, PresentIsAnOrdinaryFileNamedData) {
  EXPECT_FALSE(backup.Present());
  // Present asks only whether data exists as an ordinary file: an empty one counts, and one marked
  // not ordinary does not.
  files.files["data"] = "";
  EXPECT_TRUE(backup.Present());
  files.notOrdinary.insert("data");
  EXPECT_FALSE(backup.Present());
}

TEST_F(BackupFolder, WriteReplacesDataAndTheCompanionOnlyWhenOthersAreNamed) {
  files.files[kDisplayBackupName] = "left by an earlier run";
  // With no other displays the companion is left as it was, neither removed nor emptied, and the
  // result is still Both.
  EXPECT_EQ(backup.Write(ShiftedIdentityRamp(-10), {}), BackupFiles::Written::Both);
  EXPECT_EQ(files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-10)));
  EXPECT_EQ(files.Bytes(kDisplayBackupName), "left by an earlier run");

  const DisplayRamps others = {{"MONITOR\\B", ShiftedIdentityRamp(-25)}};
  EXPECT_EQ(backup.Write(ShiftedIdentityRamp(-15), others), BackupFiles::Written::Both);
  EXPECT_EQ(files.Bytes("data"), FormatRampBackup(ShiftedIdentityRamp(-15)));
  EXPECT_EQ(files.Bytes(kDisplayBackupName), FormatDisplayBackup(others));

  // Read(true) also loads the companion; an empty problem string marks a reading that can be used.
  const BackupFiles::Reading reading = backup.Read(true);
  EXPECT_EQ(reading.primary, ShiftedIdentityRamp(-15));
  EXPECT_EQ(reading.others, others);
  EXPECT_EQ(reading.problem, "");
}

TEST_F(BackupFolder, WriteThatCannotReplaceSaysWhichFileAndKeepsTheOldOnes) {
  const DisplayRamps others = {{"MONITOR\\B", ShiftedIdentityRamp(-25)}};
  files.files["data"] = "old";
  files.readOnlyDirectory = true;
  // A read-only folder stops data from being written, so the old data stays and the companion is
  // not written at all.
  EXPECT_EQ(backup.Write(IdentityRamp(), others), BackupFiles::Written::PrimaryFailed);
  EXPECT_EQ(files.Bytes("data"), "old");
  EXPECT_EQ(files.Bytes(kDisplayBackupName), std::nullopt);

  files.readOnlyDirectory = false;
  files.notOrdinary.insert(kDisplayBackupName);
  // When only the companion cannot be written, data has already been replaced with the new ramp.
  EXPECT_EQ(backup.Write(IdentityRamp(), others), BackupFiles::Written::OthersFailed);
  EXPECT_EQ(files.Bytes("data"), FormatRampBackup(IdentityRamp()));

  files.notOrdinary = {"data"};
  files.files["data"] = "the user's own";
  // If data itself is not an ordinary file nothing is written: the user's bytes stay and no
  // companion appears.
  EXPECT_EQ(backup.Write(ShiftedIdentityRamp(-5), others), BackupFiles::Written::NotOrdinary);
  EXPECT_EQ(files.Bytes("data"), "the user's own");
  EXPECT_EQ(files.Bytes(kDisplayBackupName), std::nullopt);
}

// The companion file is read only when asked for; a missing one names no display, a broken one
// makes the whole backup unusable.
TEST_F(BackupFolder, ReadTakesTheCompanionOnlyWhenAskedAndRefusesABrokenOne) {
  files.files["data"] = FormatRampBackup(ShiftedIdentityRamp(-10));
  const struct {
    const char* name;
    std::optional<std::string> companion;
    bool withOthers;
    bool usable;
    std::size_t others;
  } cases[] = {
      {"no companion", std::nullopt, true, true, 0},
      {"a companion", FormatDisplayBackup({{"B", IdentityRamp()}}), true, true, 1},
      {"a companion not asked for", FormatDisplayBackup({{"B", IdentityRamp()}}), false, true, 0},
      {"a broken companion not asked for", "broken", false, true, 0},
      {"a broken companion", "broken", true, false, 0},
  };
  for (const auto& c : cases) {
    // The companion is removed at the start of each round so one case's file does not carry over
    // into the next.
    files.files.erase(kDisplayBackupName);
    if (c.companion) files.files[kDisplayBackupName] = *c.companion;
    const BackupFiles::Reading reading = backup.Read(c.withOthers);
    // A broken companion that was asked for makes the whole reading unusable, with no primary ramp
    // and a problem text; when it is not asked for, it is never looked at.
    EXPECT_EQ(reading.primary,
              c.usable ? std::optional<GammaRamp>(ShiftedIdentityRamp(-10)) : std::nullopt)
        << c.name;
    EXPECT_EQ(reading.others.size(), c.others) << c.name;
    EXPECT_EQ(reading.problem.empty(), c.usable) << c.name;
  }
}

}  // namespace
}  // namespace muan
