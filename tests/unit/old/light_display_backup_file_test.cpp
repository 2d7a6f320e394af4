/*
 * Checks FormatDisplayBackup and ParseDisplayBackup, which keep several displays' ramps in one
 * text file. Each display is a "display <name>" line followed by its ramp, written the way
 * FormatRampBackup writes data. The tests cover the round trip, names that cannot fit on one line,
 * text an editor may have altered, and the line numbers reported for broken files, counted over
 * the whole file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fake_services.h"
#include "light/display_backup_file.h"
#include "light/ramp_arithmetic.h"

namespace muan {
namespace {

using testing::ShiftedIdentityRamp;

// Two displays whose ramps differ, one of them with words above 32767.
const DisplayRamps kTwo = {{"\\\\?\\DISPLAY#DEL4058#5&1#{e6f07b5f}", ShiftedIdentityRamp(-20)},
                           {"\\\\.\\DISPLAY3", ShiftedIdentityRamp(40)}};

TEST(DisplayBackupFile, EachDisplayIsItsNameLineThenItsRampAsDataHoldsIt) {
  const std::string text = FormatDisplayBackup(kTwo);
  const std::string first = "display \\\\?\\DISPLAY#DEL4058#5&1#{e6f07b5f}\r\n";
  const std::string second = "display \\\\.\\DISPLAY3\r\n";
  EXPECT_EQ(text, first + FormatRampBackup(ShiftedIdentityRamp(-20)) + second +
                      FormatRampBackup(ShiftedIdentityRamp(40)));
  EXPECT_EQ(text.substr(first.size(), 9), "0\r\n0\r\n0\r\n");  // entry 0 saturates at 0

  // Parsing the formatted text gives kTwo back unchanged, including its unsigned-range words and
  // the names with backslashes, braces and ampersands.
  const DisplayBackupReading reading = ParseDisplayBackup(text);
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramps, kTwo);
}

TEST(DisplayBackupFile, NamesThatALineCannotHoldAreLeftOut) {
  const DisplayRamps ramps = {{"", ShiftedIdentityRamp(-10)},
                              {"two\r\nlines", ShiftedIdentityRamp(-20)},
                              {"C", ShiftedIdentityRamp(-30)}};
  // The empty name and the name with a line break are skipped when writing, so only C is read
  // back.
  EXPECT_EQ(ParseDisplayBackup(FormatDisplayBackup(ramps)).ramps,
            (DisplayRamps{{"C", ShiftedIdentityRamp(-30)}}));
  EXPECT_EQ(FormatDisplayBackup({}), "");
  EXPECT_TRUE(ParseDisplayBackup("").ramps.empty());
}

TEST(DisplayBackupFile, ForgivesWhatAnEditorAdds) {
  // A byte-order mark, a blank line, spaces around the keyword and name, and LF-only line ends are
  // all tolerated; the name is read as B.
  std::string edited = "\xEF\xBB\xBF\r\n  display   B  \n";
  for (char ch : FormatRampBackup(ShiftedIdentityRamp(-20))) {
    if (ch != '\r') edited += ch;
  }
  edited += "\n\ndisplay B\r\n" +
            FormatRampBackup(ShiftedIdentityRamp(-90));  // named twice: the first counts
  const DisplayBackupReading reading = ParseDisplayBackup(edited);
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramps, (DisplayRamps{{"B", ShiftedIdentityRamp(-20)}}));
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
      {"second display short", block + "display C\r\n" + shortRamp, BackupProblem::TooShort, 770,
       5},
      {"second display not a number", block + "display C\r\n0\r\nx\r\n", BackupProblem::NotANumber,
       772, 0},
      {"out of range", "display B\r\n70000\r\n", BackupProblem::OutOfRange, 2, 0},
      {"a display without a ramp", "display B\r\n", BackupProblem::TooShort, 1, 0},
  };
  for (const auto& c : cases) {
    const DisplayBackupReading reading = ParseDisplayBackup(c.text);
    EXPECT_EQ(reading.problem, c.problem) << c.name;
    EXPECT_EQ(reading.line, c.line) << c.name;
    EXPECT_EQ(reading.values, c.values) << c.name;
  }
}

}  // namespace
}  // namespace muan
