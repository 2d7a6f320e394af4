/*
 * Tests the text form of a SettingsRecord. FormatSettingsLine writes its nine items as one
 * comma-separated line ending in CR LF. ParseSettingsLine reads such a line back into a record, or
 * gives nullopt for the whole line. The tests cover exact round trips, lenient reading of other
 * spellings, refusal of anything else, and quotes dropped from strings when writing.
 */
#include "settings/settings_line.h"

#include <gtest/gtest.h>

#include <string>

namespace muan {
namespace {

// Same positions as the file test's Record; here the parameters are named after the window's
// controls.
SettingsRecord Record(int check2, int check4, std::string combo, bool option1, bool option2,
                      std::string text2, std::string text3, std::string text5, bool command8) {
  return {check2,           check4,           std::move(combo), option1, option2,
          std::move(text2), std::move(text3), std::move(text5), command8};
}

// Both directions must match exactly. Strings keep their inner commas, spaces and CR LF inside the
// quotes, and booleans are -1 or 0.
TEST(SettingsLine, RecordsAndTheirExactLines) {
  struct Case {
    SettingsRecord record;
    std::string line;
  };
  const Case cases[] = {
      {Record(1, 0, "60", true, false, "", "7", "5", false),
       "1,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n"},
      {Record(0, 0, "120", false, true, "", "", "", true),
       "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n"},
      {Record(2, 1, "45", false, false, "喝水, 休息\r\n做眼保健操", "23", "59", true),
       "2,1,\"45\",0,0,\"喝水, 休息\r\n做眼保健操\",\"23\",\"59\",-1\r\n"},
      {Record(0, 2, " 30 ", true, false, "  a,b  ", " 7", "5 ", false),
       "0,2,\" 30 \",-1,0,\"  a,b  \",\" 7\",\"5 \",0\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSettingsLine(c.record), c.line);
    EXPECT_EQ(ParseSettingsLine(c.line), c.record) << c.line;
  }
}

// Reading tolerates a missing line end, a bare LF, trailing blank lines, spaces around items and
// unquoted strings. An unquoted item loses its leading spaces but keeps inner and trailing ones up
// to the comma. Leading zeros pass, and any non-zero integer in the signed 16-bit range reads as
// true.
TEST(SettingsLine, ReadsWhatOtherHandsMayHaveWritten) {
  struct Case {
    const char* line;
    SettingsRecord record;
  };
  const Case cases[] = {
      {"1,0,\"60\",-1,0,\"\",\"7\",\"5\",0",  // no line end
       Record(1, 0, "60", true, false, "", "7", "5", false)},
      {"1,0,\"60\",-1,0,\"\",\"7\",\"5\",0\n\r\n  \r\n",  // LF, then blank lines
       Record(1, 0, "60", true, false, "", "7", "5", false)},
      {"  1, 0, \"60\",  -1 , 0,\"\", \"7\" ,\"5\", 0\r\n",  // spaces around the items
       Record(1, 0, "60", true, false, "", "7", "5", false)},
      {"0,0,120,0,-1,,7,5,-1\r\n",  // unquoted strings
       Record(0, 0, "120", false, true, "", "7", "5", true)},
      {"0,0,  12 0 ,0,-1,,,,-1\r\n",  // runs to the comma, inner and trailing spaces kept
       Record(0, 0, "12 0 ", false, true, "", "", "", true)},
      {"00,01,\"\",5,-32768,\"\",\"\",\"\",32767\r\n",  // any non-zero integer is true
       Record(0, 1, "", true, true, "", "", "", true)},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSettingsLine(c.line), c.record) << c.line;
}

// Checks that any of these gives nullopt, never a partial record. Exactly nine items on one line
// are required, and check boxes may only be 0 to 2. Integers are plain digits with an optional
// minus, within -32768 to 32767. Quotes must open and close a whole item, and a tab is not taken
// as a space.
TEST(SettingsLine, RefusesAnythingElseWhole) {
  const char* const lines[] = {
      "",
      "\r\n",
      "1,0,\"60\",-1,0,\"\",\"7\",\"5\"\r\n",            // eight items
      "1,0,\"60\",-1,0,\"\",\"7\",\"5\",\r\n",           // ninth item empty
      "1,0,\"60\",-1,0,\"\",\"7\",\"5\",0,0\r\n",        // ten items
      "1,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\nmore\r\n",  // a second line
      "3,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n",          // check box values 0..2 only
      "0,-1,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n",
      "x,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n",  // integers are digits
      "1,0,\"60\",+1,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",1.5,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",1e1,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",-,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",32768,0,\"\",\"7\",\"5\",0\r\n",  // 16 bits
      "1,0,\"60\",-32769,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",-1,0,\"\",\"7\",\"5\",99999999999999999999\r\n",
      "1,0,\"60,-1,0,,7,5,0\r\n",                    // quote never closed
      "1,0,\"60\"x,-1,0,\"\",\"7\",\"5\",0\r\n",     // junk after a quoted item
      "1,0,6\"0,-1,0,\"\",\"7\",\"5\",0\r\n",        // a quote inside an unquoted item
      "1,0,\"60\",-1,0,\"a\"b\",\"7\",\"5\",0\r\n",  // a quote inside a quoted item
      "1\t,0,\"60\",-1,0,\"\",\"7\",\"5\",0\r\n",
      "1,0,\"60\",-1,0,line\r\nbreak,\"7\",\"5\",0\r\n",  // unquoted items end at a line end
  };
  for (const char* line : lines) EXPECT_EQ(ParseSettingsLine(line), std::nullopt) << line;
}

// Checks that quotes inside a string are dropped when writing, so the line stays readable and the
// other items survive. A string that was only a quote becomes empty, and reading back gives the
// record without the quotes, not the one typed.
TEST(SettingsLine, AQuoteThatSlipsInIsLeftOutAndTheOtherItemsSurvive) {
  const SettingsRecord typed = Record(0, 0, "\"60\"", false, true, "say \"hi\"", "\"", "5", false);
  const std::string line = FormatSettingsLine(typed);
  EXPECT_EQ(line, "0,0,\"60\",0,-1,\"say hi\",\"\",\"5\",0\r\n");
  EXPECT_EQ(ParseSettingsLine(line), Record(0, 0, "60", false, true, "say hi", "", "5", false));
}

}  // namespace
}  // namespace muan
