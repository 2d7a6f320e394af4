/*
 * Writes a ramp as the backup text and reads that text back, mapping each line to a ramp word by
 * its index. Parsing trims each line and drops trailing blank lines. It then reads up to 768
 * values in order and stops at the first bad one. The reading reports what went wrong and on which
 * line, and its ramp is whole only when there is no problem.
 */
#include "light/ramp_backup_file.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace muan {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Element (i, c) of line k: the file is entry-major, the ramp channel-major.
int EntryOfLine(int k) { return k / GammaRamp::kChannels; }
int ChannelOfLine(int k) { return k % GammaRamp::kChannels; }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    // A text ending in a newline yields a final empty line here, which the loop below removes.
    lines.push_back(Trim(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

enum class NumberReading { Value, NotANumber, OutOfRange };

NumberReading ReadWord(std::string_view text, std::int16_t& word) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A bare sign or a blank line is not a number.
  if (text.empty()) return NumberReading::NotANumber;
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return NumberReading::NotANumber;
    magnitude = magnitude * 10 + (ch - '0');
    // A magnitude of 32768 is still allowed so that -32768 can be read; a positive 32768 is
    // rejected below as out of range.
    if (magnitude > 32768) {
      tooLarge = true;
      magnitude = 32768 + 1;  // keeps a long run of digits from overflowing
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (tooLarge || value < -32768 || value > 32767) return NumberReading::OutOfRange;
  word = static_cast<std::int16_t>(value);
  return NumberReading::Value;
}

}  // namespace

std::string FormatRampBackup(const GammaRamp& ramp) {
  std::string text;
  // Eight bytes fit the longest line, -32768 followed by CR LF.
  text.reserve(static_cast<std::size_t>(kBackupLines) * 8);
  for (int k = 0; k < kBackupLines; ++k) {
    text += std::to_string(ramp.at(EntryOfLine(k), ChannelOfLine(k)));
    text += "\r\n";
  }
  return text;
}

BackupReading ParseRampBackup(std::string_view text) {
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  const std::vector<std::string_view> lines = SplitLines(text);
  BackupReading reading;
  const int count = static_cast<int>(lines.size());
  // Values are stored as they are read even when the file later turns out short, so a TooShort
  // reading carries a partly filled ramp.
  for (int k = 0; k < count && k < kBackupLines; ++k) {
    std::int16_t word = 0;
    const NumberReading result = ReadWord(lines[static_cast<std::size_t>(k)], word);
    if (result != NumberReading::Value) {
      reading.problem = result == NumberReading::NotANumber ? BackupProblem::NotANumber
                                                            : BackupProblem::OutOfRange;
      reading.line = k + 1;
      return reading;
    }
    reading.ramp.at(EntryOfLine(k), ChannelOfLine(k)) = word;
  }
  // The count is taken after trailing blank lines are dropped, so blank lines at the end never
  // make a file too long.
  if (count < kBackupLines) {
    reading.problem = BackupProblem::TooShort;
    reading.values = count;
  } else if (count > kBackupLines) {
    int k = kBackupLines;
    while (lines[static_cast<std::size_t>(k)].empty()) ++k;  // the last line is never blank
    reading.problem = BackupProblem::ExtraContent;
    reading.line = k + 1;
  }
  return reading;
}

}  // namespace muan
