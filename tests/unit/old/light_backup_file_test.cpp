/*
 * Tests the ramp backup text format. FormatRampBackup writes one signed word per line with CR LF,
 * entry by entry, and ParseRampBackup reads it back. Parsing forgives an editor's changes but
 * reports the kind of problem, the line it is on, and how many values were read when the file is
 * too short. LinesOf checks the exact line ends, VariedRamp makes every word distinct, and Repeat
 * builds long bodies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fake_services.h"
#include "light/ramp_backup_file.h"

namespace muan {
namespace {

// Splits on CR LF only, and fails the test if anything follows the last CR LF, so a missing final
// line end is caught.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop condition both finds the next CR LF and ends the loop when none is left; start then
  // points past the last one.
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
    // The words k*85+7 run from 7 to 65202 for k up to 767, all distinct and without wrap; going
    // through uint16 stores those above 32767 as negatives, e.g. 34007 becomes -31529.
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
  const std::string text = FormatRampBackup(testing::IdentityRamp());
  // Each of the 768 lines carries a two-byte CR LF, so 1536 of these bytes are line ends.
  EXPECT_EQ(text.size(), 5490u);
  const std::vector<std::string> lines = LinesOf(text);
  ASSERT_EQ(lines.size(), 768u);
  for (int n : {1, 2, 3}) EXPECT_EQ(lines[n - 1], "0") << n;
  for (int n : {4, 5, 6}) EXPECT_EQ(lines[n - 1], "257") << n;
  for (int n : {382, 383, 384}) EXPECT_EQ(lines[n - 1], "32639") << n;
  // Entry 128 is 128*257 = 32896, which is past 32767 and so is written signed as -32640; entry
  // 255 (65535) is written as -1.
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
  // The fifth line is entry 1's green, which was left at 0, so the lines go through the channels
  // within each entry.
  EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 5)),
            (std::vector<std::string>{"1", "2", "3", "4", "0"}));
  EXPECT_EQ(lines[767], "-32768");
}

TEST(RampBackupFile, WhatIsWrittenReadsBackWordForWord) {
  // The round trip also covers a default ramp and words above 32767, which are written and read
  // back as negatives.
  for (const GammaRamp& ramp : {VariedRamp(), testing::IdentityRamp(), GammaRamp{}}) {
    const BackupReading reading = ParseRampBackup(FormatRampBackup(ramp));
    EXPECT_EQ(reading.problem, BackupProblem::None);
    EXPECT_EQ(reading.ramp, ramp);
  }
}

// A hand-edited file: LF line ends, blanks, a sign, leading zeros, a byte-order mark, no end of
// line after the last value, blank lines at the end.
TEST(RampBackupFile, ReadingForgivesWhatAnEditorAdds) {
  GammaRamp expected;
  expected.words.fill(12);
  expected.at(0, 0) = -5;
  const std::string body = Repeat("12\n", 766);
  // Trailing blank lines are forgiven here, but a blank line among the values is a problem (see
  // below).
  const std::string variants[] = {
      "-5\r\n" + body + "12",
      "\xEF\xBB\xBF-5\n" + body + "12\n",
      "  -5\t\r\n" + body + "+0012\r\n\r\n\n  \r\n",
      "-5\r\n" + Repeat(" 12 \r\n", 767),
  };
  for (const std::string& text : variants) {
    const BackupReading reading = ParseRampBackup(text);
    EXPECT_EQ(reading.problem, BackupProblem::None) << text.substr(0, 12);
    EXPECT_EQ(reading.ramp, expected) << text.substr(0, 12);
  }
}

TEST(RampBackupFile, ProblemsNameTheLine) {
  const std::string good = Repeat("100\r\n", 768);
  auto withLine = [&](int n, const std::string& value) {
    // Builds a full 768-line file with line n replaced by the given value.
    std::string text = Repeat("100\r\n", n - 1) + value + "\r\n" + Repeat("100\r\n", 768 - n);
    return text;
  };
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
  // Both ends of int16 are accepted, with 32767 on 767 lines and -32768 as the last blue word.
  const BackupReading reading = ParseRampBackup(Repeat("32767\r\n", 767) + "-32768\r\n");
  EXPECT_EQ(reading.problem, BackupProblem::None);
  EXPECT_EQ(reading.ramp, expected);
}

}  // namespace
}  // namespace muan
