/*
 * Parses INI text into a list of classified lines, looks up the entry that counts for a section
 * and key, sets values in place or inserts them, and renders the lines back. Parse splits the text
 * at its line ends and passes each line to ReadLine with the name of the last heading seen, so
 * every line carries its section. Find and Set work only on that list. Render joins the stored
 * texts, so a line that Set never rewrote comes out as it was read, apart from its line end.
 */
#include "settings/ini_document.h"

#include <algorithm>
#include <cstddef>

namespace muan {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only A to Z are folded; every other byte, including each byte of a multibyte character, compares
// as it stands.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

// Drops CR and LF anywhere in the text, not only at its ends: "a\r\nb" becomes "ab".
std::string WithoutLineBreaks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\r' && c != '\n') kept += c;
  }
  return kept;
}

// One line of the file, without its line end; `section` is the section it stands in.
IniDocument::Line ReadLine(std::string_view text, const std::string& section, int number) {
  IniDocument::Line line;
  line.text = std::string(text);
  line.section = section;
  line.number = number;
  const std::string_view content = Trimmed(text);
  if (content.empty()) {
    line.kind = IniDocument::LineKind::Blank;
  } else if (content.front() == ';' || content.front() == '#') {
    line.kind = IniDocument::LineKind::Comment;
  } else if (content.front() == '[' && content.back() == ']') {
    line.kind = IniDocument::LineKind::Section;
    line.section = std::string(Trimmed(content.substr(1, content.size() - 2)));
  } else if (const std::size_t equals = content.find('=');
             equals != std::string_view::npos && equals > 0) {
    // The content starts with a non-blank character, so a key before the "=" is never empty.
    line.kind = IniDocument::LineKind::Entry;
    // Only the first "=" splits, so "a = b = c" gives key "a" and value "b = c"; a line such as "=
    // 5" fails the equals > 0 test and is unreadable.
    line.key = std::string(Trimmed(content.substr(0, equals)));
    line.value = std::string(Trimmed(content.substr(equals + 1)));
  } else {
    line.kind = IniDocument::LineKind::Unreadable;
  }
  return line;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  // A mark written twice over (some editors add one to a file that has one) is skipped too: a
  // mark left in the first line would vanish at the next read of what is written.
  while (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  IniDocument document;
  std::string section;
  int number = 0;
  while (!text.empty()) {
    // On a last line without a line end, find_first_of gives npos; min turns that into the text's
    // length.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view lineText = text.substr(0, end);
    // CR LF is one line end, and so is a lone CR or LF. "a\r\rb" yields the lines "a", "" and "b".
    // A final line end adds no empty line, since the loop stops once the text is empty.
    const std::size_t lineEnd = text.substr(end, 2) == "\r\n" ? 2 : 1;
    text.remove_prefix(std::min(end + lineEnd, text.size()));
    Line line = ReadLine(lineText, section, ++number);
    // A heading moves the lines after it into its section; the heading itself already carries its
    // own name from ReadLine.
    if (line.kind == LineKind::Section) section = line.section;
    document.lines_.push_back(std::move(line));
  }
  return document;
}

const IniDocument::Line* IniDocument::Find(std::string_view section, std::string_view key) const {
  // A scan from the top, so the first matching entry wins. Entries under a second heading of the
  // same name match as well, because each line carries its section's name.
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Entry && SameName(line.section, section) &&
        SameName(line.key, key)) {
      return &line;
    }
  }
  return nullptr;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string newValue = WithoutLineBreaks(value);
  if (const Line* found = Find(section, key)) {
    // Find gives a const pointer into lines_; its offset from data() is the index that reaches the
    // same line for writing.
    Line& line = lines_[static_cast<std::size_t>(found - lines_.data())];
    // The line is rebuilt around the file's own spelling of the key. The old spacing and anything
    // else on the line is replaced: "Mode=on ; x" set to "off" becomes "Mode = off".
    line.text = line.key + " = " + newValue;
    // Trimmed as Parse would read the rendered line back: a value " 5" is written as "k =  5" and
    // read again as "5".
    line.value = std::string(Trimmed(newValue));
    return;
  }

  // Its number stays 0, which marks a line added since parsing.
  Line entry;
  entry.kind = LineKind::Entry;
  entry.key = std::string(Trimmed(WithoutLineBreaks(key)));
  entry.value = std::string(Trimmed(newValue));
  entry.text = entry.key + " = " + newValue;

  // The first section of that name: from its heading to the next heading.
  const auto heading = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.kind == LineKind::Section && SameName(line.section, section);
  });
  if (heading != lines_.end()) {
    entry.section = heading->section;
    auto after = heading + 1;
    for (auto at = after; at != lines_.end() && at->kind != LineKind::Section; ++at) {
      // after moves past every entry or unreadable line of the section. With the lines heading, "a
      // = 1", blank, "; note", the new entry lands right after "a = 1". When the section holds
      // only blanks and comments, it lands right after the heading.
      if (at->kind != LineKind::Blank && at->kind != LineKind::Comment) after = at + 1;
    }
    lines_.insert(after, std::move(entry));
    return;
  }

  const std::string sectionName(Trimmed(WithoutLineBreaks(section)));
  // A blank line separates the new section unless the document is empty or already ends in a
  // blank. That blank takes the last line's section, so it belongs where it stands.
  if (!lines_.empty() && lines_.back().kind != LineKind::Blank) {
    lines_.push_back(Line{LineKind::Blank, "", lines_.back().section, "", "", 0});
  }
  lines_.push_back(Line{LineKind::Section, "[" + sectionName + "]", sectionName, "", "", 0});
  entry.section = sectionName;
  lines_.push_back(std::move(entry));
}

std::string IniDocument::Render() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.text;
    // Every line, the last included, gets CR LF, so a file read without a final line end gains one
    // when written.
    text += "\r\n";
  }
  return text;
}

}  // namespace muan
