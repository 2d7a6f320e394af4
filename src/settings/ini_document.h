#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace muan {

// An INI file kept line by line, so that writing it back changes only the lines that were set:
// comments, blank lines, unknown sections and keys and their order stay as they were.
//
// Reading: UTF-8 byte-order marks at the start are skipped; a line ends at CR LF, LF or a lone CR
// (as Notepad reads them). A line is blank (spaces and tabs only), a comment (first non-blank
// character ";" or "#"), a section ("[name]"), an entry ("key = value": the key is what stands
// before the first "=", the value what follows it, both without the spaces and tabs around them)
// or, when it is none of these, unreadable. Entries before the first section belong to the section
// "". Section and key names compare without regard to ASCII case, as Windows' own INI files do.
//
// A key named twice in a section (or in two sections of the same name): the first counts, the
// later ones are kept as they stand and otherwise ignored.
//
// Writing: every line followed by CR LF, no byte-order mark.
class IniDocument {
 public:
  enum class LineKind { Blank, Comment, Section, Entry, Unreadable };

  struct Line {
    LineKind kind = LineKind::Blank;
    std::string text;     // the line as it is written, without its line end
    std::string section;  // Section: its name; every other line: the section it stands in
    std::string key;      // Entry only
    std::string value;    // Entry only
    int number = 0;       // 1-based line of the text parsed; 0 for a line added since

    bool operator==(const Line&) const = default;
  };

  IniDocument() = default;
  static IniDocument Parse(std::string_view text);

  const std::vector<Line>& Lines() const { return lines_; }

  // The entry that counts for a key of a section: the first of that name; nothing when the
  // section holds none.
  const Line* Find(std::string_view section, std::string_view key) const;

  // Gives a key its value. The entry that counts is rewritten as "key = value" (the key as the
  // file spells it); a missing key is added to the first section of that name, after its last
  // line that is neither blank nor a comment (so before the blank lines and comments that lead
  // into the next section); a missing section is added at the end, after a blank line. Line
  // breaks in the names or the value are left out, since they would end the line, and blanks
  // around a new name, since a read would leave them out.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Render() const;

 private:
  std::vector<Line> lines_;
};

}  // namespace muan
