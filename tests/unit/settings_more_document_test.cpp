/*
 * Checks that IniDocument::Parse sorts each line of settings text into a kind and tracks the
 * section it stands in, that Render gives the text back, and that Find and Set look up and change
 * entries without disturbing other lines. SeenIn flattens parsed lines into Seen values, so a
 * whole document compares in one EXPECT_EQ. ValueOf wraps Find to give the value the reader would
 * use. The Set tests render afterwards, and several parse the rendered text again to show that
 * what was written reads back as meant.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/ini_document.h"

namespace muan::testing {
namespace {

using Kind = IniDocument::LineKind;

// A line as the tests name it: what kind, in which section, which key and value.
struct Seen {
  Kind kind;
  std::string section;
  std::string key;
  std::string value;
  // number counts lines from 1, as the expected tables show.
  int number;

  // The defaulted comparison is what lets whole vectors of Seen compare in EXPECT_EQ.
  bool operator==(const Seen&) const = default;
};

// Copies every line's kind, section, key, value and number in document order. The text field is
// dropped, so spacing and line ends are checked only through Render.
std::vector<Seen> SeenIn(const IniDocument& document) {
  std::vector<Seen> seen;
  for (const IniDocument::Line& line : document.Lines()) {
    seen.push_back({line.kind, line.section, line.key, line.value, line.number});
  }
  return seen;
}

// The value of the entry that counts, or nothing when there is none.
std::optional<std::string> ValueOf(const IniDocument& document, const char* section,
                                   const char* key) {
  // Find gives null when the section or key is absent; that becomes nullopt, so a missing entry
  // compares directly.
  const IniDocument::Line* line = document.Find(section, key);
  if (line == nullptr) return std::nullopt;
  return line->value;
}

// gtest finds this PrintTo by argument lookup in the same namespace, so a failed comparison prints
// each line as kind, section, key, value and number.
void PrintTo(const Seen& s, std::ostream* out) {
  *out << static_cast<int>(s.kind) << " [" << s.section << "] " << s.key << "=" << s.value << " #"
       << s.number;
}

// Holds one line of each kind, with CR LF ends, spaces or tabs around headings and keys, a value
// holding '=', a half heading, an entry with no key and an empty heading.
const std::string kHandEdited =
    "; top comment\r\n"
    "global = 1\r\n"
    "\r\n"
    "  [ warm ]  \r\n"
    "\tnight\t=\t3000  \r\n"
    "mode=clock\r\n"
    "   # indented comment\r\n"
    "not a setting\r\n"
    "empty =\r\n"
    "formula = a = b\r\n"
    "[keys\r\n"
    "= no key\r\n"
    "[]\r\n"
    "after = empty section\r\n";

TEST(IniDocumentParse, TellsEveryKindOfLineAndTheSectionItStandsIn) {
  const IniDocument document = IniDocument::Parse(kHandEdited);
  // Headings and keys lose the spaces and tabs around them, and the value is split at the first
  // '=' only, so formula keeps 'a = b'. The empty heading [] puts 'after' back into the same
  // unnamed section that global stands in.
  const std::vector<Seen> expected = {
      {Kind::Comment, "", "", "", 1},
      {Kind::Entry, "", "global", "1", 2},
      {Kind::Blank, "", "", "", 3},
      {Kind::Section, "warm", "", "", 4},
      {Kind::Entry, "warm", "night", "3000", 5},
      {Kind::Entry, "warm", "mode", "clock", 6},
      {Kind::Comment, "warm", "", "", 7},
      {Kind::Unreadable, "warm", "", "", 8},
      {Kind::Entry, "warm", "empty", "", 9},
      {Kind::Entry, "warm", "formula", "a = b", 10},
      // Half a heading is no heading: the lines after it stay in [warm].
      {Kind::Unreadable, "warm", "", "", 11},
      {Kind::Unreadable, "warm", "", "", 12},
      {Kind::Section, "", "", "", 13},
      {Kind::Entry, "", "after", "empty section", 14},
  };
  EXPECT_EQ(SeenIn(document), expected);
  // The fifth line keeps its tabs and trailing spaces in text, without its CR LF.
  EXPECT_EQ(document.Lines()[4].text, "\tnight\t=\t3000  ") << "the line kept as written";
  EXPECT_EQ(document.Render(), kHandEdited) << "CR LF text without a mark renders byte for byte";
}

TEST(IniDocumentParse, AMarkAndEitherLineEndReadTheSame) {
  // Every case below must give these four lines; a blank line keeps the section of the line before
  // it.
  const std::vector<Seen> expected = {
      {Kind::Section, "warm", "", "", 1},
      {Kind::Entry, "warm", "night", "3000", 2},
      {Kind::Blank, "warm", "", "", 3},
      {Kind::Entry, "warm", "mode", "sun", 4},
  };
  struct Case {
    const char* what;
    std::string text;
  };
  // LF followed by CR ends two lines, so that case still yields the blank third line without a CR
  // LF anywhere. Two marks in a row at the start are both skipped.
  const Case cases[] = {
      {"CR LF", "[warm]\r\nnight = 3000\r\n\r\nmode = sun\r\n"},
      {"LF", "[warm]\nnight = 3000\n\nmode = sun\n"},
      {"mixed", "[warm]\r\nnight = 3000\n\r\nmode = sun\n"},
      {"lone CR, as old Mac files end lines", "[warm]\rnight = 3000\r\rmode = sun\r"},
      {"LF CR is two line ends", "[warm]\nnight = 3000\n\rmode = sun"},
      {"no last line end", "[warm]\r\nnight = 3000\r\n\r\nmode = sun"},
      {"mark and CR LF", "\xEF\xBB\xBF[warm]\r\nnight = 3000\r\n\r\nmode = sun\r\n"},
      {"mark and LF", "\xEF\xBB\xBF[warm]\nnight = 3000\n\nmode = sun\n"},
      {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF[warm]\nnight = 3000\n\nmode = sun\n"},
  };
  for (const Case& c : cases) {
    const IniDocument document = IniDocument::Parse(c.text);
    EXPECT_EQ(SeenIn(document), expected) << c.what;
    // Written back without the mark, every line ended by CR LF.
    EXPECT_EQ(document.Render(), "[warm]\r\nnight = 3000\r\n\r\nmode = sun\r\n") << c.what;
  }
}

TEST(IniDocumentParse, OnlyAMarkAtTheVeryStartIsSkipped) {
  // Here the mark opens the second line, so it stays part of the key, and a lookup by plain 'key'
  // finds nothing.
  const IniDocument document = IniDocument::Parse("[a]\r\n\xEF\xBB\xBFkey = 1\r\n");
  ASSERT_EQ(document.Lines().size(), 2u);
  EXPECT_EQ(document.Lines()[1].key, "\xEF\xBB\xBFkey");
  EXPECT_EQ(ValueOf(document, "a", "key"), std::nullopt);
  EXPECT_EQ(document.Render(), "[a]\r\n\xEF\xBB\xBFkey = 1\r\n");
}

TEST(IniDocumentParse, EmptyTextIsAnEmptyDocument) {
  // A mark with nothing after it is skipped like any leading mark and leaves no lines.
  for (const std::string text : {"", "\xEF\xBB\xBF"}) {
    const IniDocument document = IniDocument::Parse(text);
    EXPECT_TRUE(document.Lines().empty());
    EXPECT_EQ(document.Render(), "");
  }
}

TEST(IniDocumentFind, TheFirstOfAKeyCountsInAnyCaseAndAcrossRepeatedSections) {
  // Sections and keys match in any case, and the second [Warm] heading continues the first. So its
  // fade counts, while its night comes after the first night and is ignored.
  const IniDocument document = IniDocument::Parse(
      "[warm]\r\n"
      "night = 3000\r\n"
      "NIGHT = 4000\r\n"
      "[keys]\r\n"
      "fade = in keys\r\n"
      "[Warm]\r\n"
      "night = 5000\r\n"
      "fade = 10\r\n");
  EXPECT_EQ(ValueOf(document, "warm", "night"), "3000");
  ASSERT_NE(document.Find("WARM", "Night"), nullptr);
  // Number 2 is the first night, not NIGHT or the one under [Warm].
  EXPECT_EQ(document.Find("WARM", "Night")->number, 2);
  EXPECT_EQ(ValueOf(document, "warm", "fade"), "10") << "a second [warm] continues the first";
  EXPECT_EQ(ValueOf(document, "keys", "night"), std::nullopt);
  EXPECT_EQ(ValueOf(document, "rhythm", "fade"), std::nullopt);
}

TEST(IniDocumentSet, RewritesOnlyTheLineThatCounts) {
  // Set changes the line Find would return. Night=3000 comes first, so it is rewritten as 'Night =
  // 3400' with the key's own spelling, while the later night and the oddly spaced other stay as
  // they were.
  IniDocument document = IniDocument::Parse(
      "; mine\r\n"
      "[warm]\r\n"
      "Night=3000\r\n"
      "night = 4000\r\n"
      "other =  x  \r\n");
  document.Set("warm", "night", "3400");
  EXPECT_EQ(document.Render(),
            "; mine\r\n"
            "[warm]\r\n"
            "Night = 3400\r\n"
            "night = 4000\r\n"
            "other =  x  \r\n");
  EXPECT_EQ(ValueOf(document, "warm", "night"), "3400");
}

TEST(IniDocumentSet, AddsAMissingKeyAfterTheLastSettingOfItsSection) {
  // The new key goes into the first [warm] block, after 'odd line' and ahead of the blank line and
  // comment that lead into [keys]; the later [warm] heading is not used. A second missing key goes
  // after the one just added. The LF input comes out in CR LF.
  IniDocument document = IniDocument::Parse(
      "[warm]\n"
      "mode = on\n"
      "; lighter at night\n"
      "odd line\n"
      "\n"
      "; the keys\n"
      "[keys]\n"
      "darker = off\n"
      "[warm]\n"
      "fade = 5\n");
  document.Set("warm", "night", "3000");
  document.Set("keys", "lighter", "off");
  document.Set("warm", "to", "07:00");
  EXPECT_EQ(document.Render(),
            "[warm]\r\n"
            "mode = on\r\n"
            "; lighter at night\r\n"
            "odd line\r\n"
            "night = 3000\r\n"
            "to = 07:00\r\n"
            "\r\n"
            "; the keys\r\n"
            "[keys]\r\n"
            "darker = off\r\n"
            "lighter = off\r\n"
            "[warm]\r\n"
            "fade = 5\r\n");
  EXPECT_EQ(ValueOf(document, "warm", "night"), "3000");
}

TEST(IniDocumentSet, AddsAMissingSectionAtTheEnd) {
  struct Case {
    const char* what;
    std::string text;
    std::string rendered;
  };
  // Empty text gets the section with no blank line before it. An unended last line gets its end
  // plus one blank line. A trailing blank line is reused, not doubled. A heading in another case
  // already names the section, so only the key is added.
  const Case cases[] = {
      {"empty", "", "[rhythm]\r\nnatural_break = 5\r\n"},
      {"after a setting", "[warm]\r\nmode = on",
       "[warm]\r\nmode = on\r\n\r\n[rhythm]\r\nnatural_break = 5\r\n"},
      {"after a blank line", "[warm]\r\n\r\n", "[warm]\r\n\r\n[rhythm]\r\nnatural_break = 5\r\n"},
      {"the heading in another case is the same section", "[RHYTHM]\n",
       "[RHYTHM]\r\nnatural_break = 5\r\n"},
  };
  for (const Case& c : cases) {
    IniDocument document = IniDocument::Parse(c.text);
    document.Set("rhythm", "natural_break", "5");
    EXPECT_EQ(document.Render(), c.rendered) << c.what;
    EXPECT_EQ(ValueOf(document, "rhythm", "natural_break"), "5") << c.what;
  }
}

TEST(IniDocumentSet, LineBreaksInAValueDoNotSplitTheLine) {
  // CR and LF are dropped from values instead of starting a new line, so 'x\r\ny = 2' becomes 'xy
  // = 2', and the reread document still has three lines and no key y.
  IniDocument document = IniDocument::Parse("[a]\r\nk = 1\r\n");
  document.Set("a", "k", "x\r\ny = 2");
  document.Set("a", "new", "p\nq");
  EXPECT_EQ(document.Render(), "[a]\r\nk = xy = 2\r\nnew = pq\r\n");
  const IniDocument reread = IniDocument::Parse(document.Render());
  EXPECT_EQ(reread.Lines().size(), 3u);
  EXPECT_EQ(ValueOf(reread, "a", "y"), std::nullopt);
}

TEST(IniDocumentSet, ANewKeyAndSectionAreWrittenAsTheyWouldBeRead) {
  IniDocument document;
  // A new section and key are trimmed of spaces and stripped of line breaks before writing, so the
  // written names match what Parse reads back.
  document.Set(" b ", " spaced\r\n ", "1");
  EXPECT_EQ(document.Render(), "[b]\r\nspaced = 1\r\n");
  EXPECT_EQ(ValueOf(IniDocument::Parse(document.Render()), "b", "spaced"), "1");
}

}  // namespace
}  // namespace muan::testing
