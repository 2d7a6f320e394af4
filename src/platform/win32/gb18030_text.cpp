/*
 * Converts between UTF-16 and GB18030 bytes. It uses the system's GB18030 code page when it is
 * valid and otherwise works around code page 936. To encode, runs that 936 can take are broken at
 * surrogate pairs, written as four-byte sequences, and at U+20AC, written as A2 E3. Decoding scans
 * for four-byte sequences and A2 E3 and passes the runs between them to code page 936. A lone
 * surrogate, a malformed sequence or any character or byte a run cannot map empties the whole
 * result.
 */
#include "platform/win32/gb18030_text.h"

#include <climits>
#include <cstdint>

#include "platform/win32/code_page_text.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

namespace {

constexpr UINT kGbkCodePage = 936;
// GB18030 places U+20AC at A2 E3, where code page 936 has a single byte.
constexpr wchar_t kEuro = 0x20AC;
constexpr char kEuroBytes[] = "\xA2\xE3";
// Four-byte sequences count up from 81 30 81 30; U+10000 is number 189000 (90 30 81 30).
constexpr std::uint32_t kFirstSupplementary = 189000;
// Supplementary code points, U+10000 to U+10FFFF, number 0x100000.
constexpr std::uint32_t kSupplementaryCount = 0x100000;

bool IsDigitByte(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }
bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Mixed radix, 10·126·10, last byte first. 189000 gives 30, then 18900 % 126 = 0 gives 81, then
// 150 % 10 = 0 gives 30, and 15 gives 81 + 15 = 90: 90 30 81 30.
void AppendFourBytes(std::string& bytes, std::uint32_t number) {
  const char b4 = static_cast<char>(0x30 + number % 10);
  number /= 10;
  const char b3 = static_cast<char>(0x81 + number % 126);
  number /= 126;
  const char b2 = static_cast<char>(0x30 + number % 10);
  const char b1 = static_cast<char>(0x81 + number / 10);
  bytes += {b1, b2, b3, b4};
}

// Characters of the Basic Multilingual Plane through code page 936, refusing any it lacks.
bool AppendGbk(std::string& bytes, std::wstring_view run) {
  if (run.empty()) return true;
  // The API takes an int length, so a longer run is refused.
  if (run.size() > INT_MAX) return false;
  const int length = static_cast<int>(run.size());
  BOOL defaulted = FALSE;
  // The first call only measures. WC_NO_BEST_FIT_CHARS with `defaulted` makes a character without
  // an exact mapping a failure, not a substitute.
  const int needed = ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, run.data(), length,
                                           nullptr, 0, nullptr, &defaulted);
  if (needed <= 0 || defaulted) return false;
  const std::size_t start = bytes.size();
  bytes.resize(start + static_cast<std::size_t>(needed));
  return ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, run.data(), length,
                               bytes.data() + start, needed, nullptr, &defaulted) == needed &&
         !defaulted;
}

bool AppendFromGbk(std::wstring& text, std::string_view run) {
  const std::optional<std::wstring> converted = FromCodePage(run, kGbkCodePage, true);
  if (!converted) return false;
  text += *converted;
  return true;
}

}  // namespace

std::optional<std::string> ToGb18030(std::wstring_view text) {
  // Without the system's code page, the conversion is done here instead.
  if (::IsValidCodePage(kGb18030CodePage)) return ToCodePage(text, kGb18030CodePage, true);
  return ToGb18030Without54936(text);
}

std::optional<std::wstring> FromGb18030(std::string_view bytes) {
  if (::IsValidCodePage(kGb18030CodePage)) return FromCodePage(bytes, kGb18030CodePage, true);
  return FromGb18030Without54936(bytes);
}

std::optional<std::string> ToGb18030Without54936(std::wstring_view text) {
  std::string bytes;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t unit = text[i];
    // A high surrogate counts as a pair only when a low one follows it.
    const bool pair =
        IS_HIGH_SURROGATE(unit) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]);
    if (!pair && unit != kEuro) {
      // A lone surrogate cannot be encoded, so the whole text fails.
      if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit)) return std::nullopt;
      continue;
    }
    // The run before this character goes through code page 936 first, keeping the bytes in order.
    if (!AppendGbk(bytes, text.substr(runStart, i - runStart))) return std::nullopt;
    if (pair) {
      // U+1F600 is D83D DE00: (0x3D << 10) + 0x200 + 0x10000 = 0x1F600, encoded as number 189000 +
      // 0xF600 = 251976.
      const std::uint32_t codePoint = 0x10000 +
                                      ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                      (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
      AppendFourBytes(bytes, kFirstSupplementary + codePoint - 0x10000);
      ++i;
    } else {
      bytes += kEuroBytes;
    }
    // The next run starts after the euro or after both units of the pair.
    runStart = i + 1;
  }
  if (!AppendGbk(bytes, text.substr(runStart))) return std::nullopt;
  return bytes;
}

std::optional<std::wstring> FromGb18030Without54936(std::string_view bytes) {
  std::wstring text;
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    // A byte of 0x80, 0xFF or a lead byte with nothing after it is malformed.
    if (!IsLeadByte(byte) || i + 1 >= bytes.size()) return std::nullopt;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const bool euro = bytes.substr(i, 2) == kEuroBytes;
    // A second byte that is not a digit makes a two-byte character, left in the run for code page
    // 936 to check.
    if (!IsDigitByte(second) && !euro) {
      i += 2;  // a two-byte character, checked with its run
      continue;
    }
    if (!AppendFromGbk(text, bytes.substr(runStart, i - runStart))) return std::nullopt;
    if (euro) {
      text += kEuro;
      i += 2;
    } else {
      // A four-byte sequence needs all four bytes present.
      if (i + 3 >= bytes.size()) return std::nullopt;
      const auto third = static_cast<unsigned char>(bytes[i + 2]);
      const auto fourth = static_cast<unsigned char>(bytes[i + 3]);
      if (!IsLeadByte(third) || !IsDigitByte(fourth)) return std::nullopt;
      // The inverse of AppendFourBytes: 90 30 81 30 gives ((9·10 + 0)... that is ((0x90 − 0x81)·10
      // + 0)·126 + 0)·10 + 0 = 189000.
      const std::uint32_t number =
          ((static_cast<std::uint32_t>(byte - 0x81) * 10 + (second - 0x30)) * 126 +
           (third - 0x81)) *
              10 +
          (fourth - 0x30);
      // Numbers below the first supplementary one and beyond U+10FFFF are refused.
      if (number < kFirstSupplementary || number - kFirstSupplementary >= kSupplementaryCount) {
        return std::nullopt;
      }
      const std::uint32_t offset = number - kFirstSupplementary;
      // The offset splits into a high surrogate from its upper 10 bits and a low one from its
      // lower 10.
      text += static_cast<wchar_t>(0xD800 + (offset >> 10));
      text += static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
      i += 4;
    }
    runStart = i;
  }
  if (!AppendFromGbk(text, bytes.substr(runStart))) return std::nullopt;
  return text;
}

}  // namespace muan::win32
