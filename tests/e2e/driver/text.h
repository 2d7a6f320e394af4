#pragma once

#include <string>
#include <string_view>

namespace muan_driver {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// Texts are printed on one line: backslash, CR, LF and tab become \\, \r, \n and \t.
std::wstring Escape(std::wstring_view text);

// What a user types, from an argument: \n (or \r, or \r\n) is the Enter key, \t Tab, \b
// Backspace, \\ a backslash, \uXXXX any UTF-16 unit. Throws on any other escape.
std::wstring UnescapeTyped(std::wstring_view text);

// Writes the line and a line feed to stdout, as UTF-8 (or UTF-16 on a real console).
void PrintLine(std::wstring_view line);
void PrintError(std::wstring_view line);

// Whole decimal numbers and seconds from arguments; throw a usage error naming `what`.
int ParseInt(std::wstring_view text, const char* what);
// A whole number, decimal or 0x hexadecimal, that fits 64 bits (negative ones too).
long long ParseNumber(std::wstring_view text, const char* what);
double ParseSeconds(std::wstring_view text);

}  // namespace muan_driver
