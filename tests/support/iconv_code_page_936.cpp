#include "iconv_code_page_936.h"

#include <cstdlib>

namespace muan::testing {

namespace {

// Converts `in` completely into `out`; the number of bytes written, or nothing on failure.
std::optional<std::size_t> Convert(iconv_t cd, const unsigned char* in, std::size_t inSize,
                                   unsigned char* out, std::size_t outSize) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every character
  // iconv's interface takes char** without const; it does not write through it.
  char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(in));
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = inSize;
  std::size_t outLeft = outSize;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0) {
    return std::nullopt;
  }
  return outSize - outLeft;
}

iconv_t Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // Without the converter no test here means anything.
  if (cd == reinterpret_cast<iconv_t>(-1)) std::abort();
  return cd;
}

}  // namespace

IconvCodePage936::IconvCodePage936()
    : toUnicode_(Open("UTF-32LE", "CP936")), fromUnicode_(Open("CP936", "UTF-32LE")) {}

std::optional<char32_t> IconvCodePage936::Decode(Pair bytes) {
  unsigned char out[8];
  if (Convert(toUnicode_.get(), bytes.data(), bytes.size(), out, sizeof out) != 4) {
    return std::nullopt;
  }
  char32_t character = 0;
  for (int i = 3; i >= 0; --i) character = character << 8 | out[i];
  return character;
}

std::optional<CodePage936::Pair> IconvCodePage936::Encode(char32_t character) {
  const unsigned char in[4] = {
      static_cast<unsigned char>(character), static_cast<unsigned char>(character >> 8),
      static_cast<unsigned char>(character >> 16), static_cast<unsigned char>(character >> 24)};
  unsigned char out[8];
  if (Convert(fromUnicode_.get(), in, sizeof in, out, sizeof out) != 2) return std::nullopt;
  return Pair{out[0], out[1]};
}

}  // namespace muan::testing
