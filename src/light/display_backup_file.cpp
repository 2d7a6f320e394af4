/*
 * Formats and parses the companion backup, in which each display has a header line "display
 * <identity>" followed by a block in the ramp-backup format. The parser skips a leading UTF-8 mark
 * and leading blank lines. It then cuts the text at header lines and hands each block to
 * ParseRampBackup. Each problem is reported with its line number in the whole file.
 */
#include "light/display_backup_file.h"

#include <algorithm>

namespace muan {

namespace {

constexpr std::string_view kHeader = "display ";
constexpr std::string_view kHeaderWord = "display";
// The UTF-8 byte order mark that an editor may put at the start.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Identities that fail this test are skipped, so they are absent when the file is read back.
bool Writable(const std::string& identity) {
  return !identity.empty() && identity.find_first_of("\r\n") == std::string::npos;
}

std::string_view TrimBlanks(std::string_view text) {
  // The '\r' is treated as blank so that CR LF text reads like LF text, because LineAt splits on
  // '\n' alone.
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

struct Line {
  std::string_view text;  // without its line break
  std::size_t end;        // where the next line starts
};

Line LineAt(std::string_view text, std::size_t start) {
  const std::size_t feed = text.find('\n', start);
  // The last line has no line feed, so end becomes the text's size and the callers' loops stop.
  if (feed == std::string_view::npos) return {text.substr(start), text.size()};
  return {text.substr(start, feed - start), feed + 1};
}

// "display", a space or a tab, then the name.
bool IsHeader(std::string_view line) {
  line = TrimBlanks(line);
  // For example, "display\tDEV1" is a header, while "display" alone or "displayX" is not.
  return line.size() > kHeaderWord.size() && line.substr(0, kHeaderWord.size()) == kHeaderWord &&
         (line[kHeaderWord.size()] == ' ' || line[kHeaderWord.size()] == '\t');
}

}  // namespace

std::string FormatDisplayBackup(const DisplayRamps& ramps) {
  std::string text;
  for (const auto& [identity, ramp] : ramps) {
    if (!Writable(identity)) continue;
    text += std::string(kHeader) + identity + "\r\n" + FormatRampBackup(ramp);
  }
  return text;
}

DisplayBackupReading ParseDisplayBackup(std::string_view text) {
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  DisplayBackupReading reading;
  std::size_t at = 0;
  int lineNumber = 1;
  // Blank lines may stand before the first display.
  while (at < text.size() && TrimBlanks(LineAt(text, at).text).empty()) {
    at = LineAt(text, at).end;
    ++lineNumber;
  }
  // Text made only of blank lines gives no displays and no problem.
  if (at < text.size() && !IsHeader(LineAt(text, at).text)) {
    reading.problem = BackupProblem::NotADisplay;
    reading.line = lineNumber;
    return reading;
  }
  while (at < text.size()) {
    const Line header = LineAt(text, at);
    // Trimmed before and after removing the word, so "  display\t X " gives the identity "X".
    const std::string identity(TrimBlanks(TrimBlanks(header.text).substr(kHeaderWord.size())));
    const int headerLine = lineNumber;
    std::size_t end = header.end;
    ++lineNumber;
    // A block runs up to the next header or the end of the text, so blank lines between blocks
    // belong to the block before them.
    while (end < text.size() && !IsHeader(LineAt(text, end).text)) {
      end = LineAt(text, end).end;
      ++lineNumber;
    }
    const BackupReading block = ParseRampBackup(text.substr(header.end, end - header.end));
    if (block.problem != BackupProblem::None) {
      reading.problem = block.problem;
      reading.line =
          block.problem == BackupProblem::TooShort ? headerLine : headerLine + block.line;
      reading.values = block.values;
      return reading;
    }
    // A repeated identity is still parsed and checked before being dropped, so a fault in its
    // block fails the whole file.
    const bool named = std::any_of(reading.ramps.begin(), reading.ramps.end(),
                                   [&](const auto& entry) { return entry.first == identity; });
    if (!named) reading.ramps.emplace_back(identity, block.ramp);
    at = end;
  }
  return reading;
}

}  // namespace muan
