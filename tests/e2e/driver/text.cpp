/*
 * Converts between UTF-16 and UTF-8, turns texts into single printed lines and arguments into the
 * characters a user would type, writes output lines, and parses numeric arguments. Each parser
 * rejects an argument unless all of it is consumed, throwing a usage DriverError that names what
 * was expected. WriteLine chooses per handle between UTF-16 console writes and UTF-8 bytes.
 */
#include "text.h"

#include <windows.h>

#include <cerrno>
#include <cwchar>
#include <string>

#include "driver_error.h"

namespace muan_driver {

std::string ToUtf8(std::wstring_view text) {
  // Returns early because WideCharToMultiByte fails when given a zero source length.
  if (text.empty()) return {};
  // The first call, with no buffer, measures the byte count; the second fills a string of exactly
  // that size.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

// Escaping the backslash itself keeps output unambiguous: a literal backslash followed by n prints
// as \\n, distinct from a line feed's \n.
std::wstring Escape(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'\\':
        result += L"\\\\";
        break;
      case L'\r':
        result += L"\\r";
        break;
      case L'\n':
        result += L"\\n";
        break;
      case L'\t':
        result += L"\\t";
        break;
      default:
        result += c;
    }
  }
  return result;
}

namespace {

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace

std::wstring UnescapeTyped(std::wstring_view text) {
  constexpr wchar_t kEnter = L'\r';
  std::wstring result;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\n' || c == L'\r') {
      // A line break given literally is one Enter, whichever form it has.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      result += kEnter;
      continue;
    }
    if (c != L'\\') {
      result += c;
      continue;
    }
    // The pre-increment steps past the backslash; reaching the end here means nothing follows it.
    if (++i == text.size()) throw DriverError(kExitUsage, "a lone backslash ends the text");
    switch (text[i]) {
      case L'r':
        // The four characters \r\n collapse to one Enter, just as a literal CR LF does.
        if (i + 2 < text.size() && text[i + 1] == L'\\' && text[i + 2] == L'n') i += 2;
        result += kEnter;
        break;
      case L'n':
        result += kEnter;
        break;
      case L't':
        result += L'\t';
        break;
      case L'b':
        result += L'\b';
        break;
      case L'\\':
        result += L'\\';
        break;
      case L'u': {
        unsigned value = 0;
        for (int k = 0; k < 4; ++k) {
          const int digit = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
          if (digit < 0) throw DriverError(kExitUsage, "\\u needs four hex digits");
          value = value * 16 + static_cast<unsigned>(digit);
          ++i;
        }
        // Four hex digits fill one UTF-16 unit, so a character beyond the Basic Multilingual Plane
        // takes two escapes, one per surrogate.
        result += static_cast<wchar_t>(value);
        break;
      }
      default:
        throw DriverError(kExitUsage, "unknown escape \\" + ToUtf8(std::wstring(1, text[i])));
    }
  }
  return result;
}

namespace {

void WriteLine(DWORD which, std::wstring_view line) {
  HANDLE out = GetStdHandle(which);
  // With no standard handle, such as a process without a console or redirection, the line is
  // dropped silently.
  if (out == nullptr || out == INVALID_HANDLE_VALUE) return;
  std::wstring text(line);
  text += L'\n';
  DWORD mode = 0;
  DWORD written = 0;
  // GetConsoleMode succeeds only on a console handle, where WriteConsoleW takes UTF-16 directly. A
  // pipe or file gets UTF-8 bytes instead.
  if (GetConsoleMode(out, &mode)) {
    WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  const std::string bytes = ToUtf8(text);
  WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void PrintLine(std::wstring_view line) { WriteLine(STD_OUTPUT_HANDLE, line); }
void PrintError(std::wstring_view line) { WriteLine(STD_ERROR_HANDLE, line); }

int ParseInt(std::wstring_view text, const char* what) {
  const std::wstring copy(text);
  wchar_t* end = nullptr;
  errno = 0;
  const long value = std::wcstol(copy.c_str(), &end, 10);
  // errno is reset before the call because wcstol reports overflow only through it. Accepted
  // values run from -2147483647 to 2147483647.
  if (copy.empty() || end != copy.c_str() + copy.size() || errno != 0 || value < -2147483647L ||
      value > 2147483647L) {
    throw DriverError(kExitUsage,
                      std::string(what) + " must be a whole number, not \"" + ToUtf8(text) + "\"");
  }
  return static_cast<int>(value);
}

long long ParseNumber(std::wstring_view text, const char* what) {
  const std::wstring copy(text);
  wchar_t* end = nullptr;
  errno = 0;
  // A 0x prefix selects base 16. Requiring more than two characters leaves a bare "0x" to base 10,
  // where parsing stops at x and the argument is rejected.
  const bool hex = copy.size() > 2 && copy[0] == L'0' && (copy[1] == L'x' || copy[1] == L'X');
  const long long value = std::wcstoll(copy.c_str(), &end, hex ? 16 : 10);
  if (copy.empty() || end != copy.c_str() + copy.size() || errno != 0) {
    throw DriverError(kExitUsage,
                      std::string(what) + " must be a number, not \"" + ToUtf8(text) + "\"");
  }
  return value;
}

double ParseSeconds(std::wstring_view text) {
  const std::wstring copy(text);
  wchar_t* end = nullptr;
  const double value = std::wcstod(copy.c_str(), &end);
  // !(value >= 0) also rejects NaN, since every comparison with NaN is false. The 3600 limit caps
  // a wait at one hour.
  if (copy.empty() || end != copy.c_str() + copy.size() || !(value >= 0) || value > 3600) {
    throw DriverError(kExitUsage,
                      "seconds must be a number from 0 to 3600, not \"" + ToUtf8(text) + "\"");
  }
  return value;
}

}  // namespace muan_driver
