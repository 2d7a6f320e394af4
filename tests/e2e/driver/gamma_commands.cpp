/*
 * Reads and changes the screen's gamma ramp and the system colours for scenarios. ShowGamma prints
 * the ramp as three lines, red, green and blue, each with 256 words. SetGamma reads text of that
 * same form from standard input, parses it into a Ramp and hands it to SetDeviceGammaRamp through
 * Apply. SetGammaIdentity builds the straight ramp itself. The colour commands read or set one
 * entry by index.
 */
#include <windows.h>

#include <string>

#include "commands.h"
#include "driver_error.h"
#include "handles.h"
#include "text.h"

namespace muan_driver {

namespace {

// Entries per channel; a Ramp holds three channels of them, 768 words in all, the layout the
// device gamma calls take.
constexpr int kEntries = 256;
using Ramp = WORD[3][kEntries];
constexpr const wchar_t* kChannels[3] = {L"red", L"green", L"blue"};

std::string ReadStandardInput() {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  // Stops when ReadFile fails or returns 0 bytes, which is the end of a pipe or file.
  while (ReadFile(in, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  return bytes;
}

// The words of a ramp in the form ShowGamma prints; channel names are skipped.
void ParseRamp(const std::string& text, Ramp& ramp) {
  // Word n goes to channel n/256 at entry n%256: word 300 lands in green (1) at entry 44.
  int count = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '-') throw DriverError(kExitUsage, "ramp words are 0..65535, not negative");
    // Spaces, newlines and letters all count as separators.
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    unsigned long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + static_cast<unsigned long>(text[i] - '0');
      // Checked after each digit, so the value stays at most 655359 and cannot overflow.
      if (value > 65535) throw DriverError(kExitUsage, "ramp words are 0..65535");
      ++i;
    }
    // Checked before storing, so a 769th word throws instead of writing past the ramp.
    if (count == 3 * kEntries) throw DriverError(kExitUsage, "more than 768 ramp words");
    ramp[count / kEntries][count % kEntries] = static_cast<WORD>(value);
    ++count;
  }
  if (count != 3 * kEntries) {
    throw DriverError(kExitUsage, "expected 768 ramp words, got " + std::to_string(count));
  }
}

void Apply(Ramp& ramp) {
  ScreenDC screen;
  if (!SetDeviceGammaRamp(screen.get(), ramp)) {
    throw DriverError(kExitFailed, "SetDeviceGammaRamp refused the ramp");
  }
}

}  // namespace

void ShowGamma(const Args&) {
  Ramp ramp{};
  ScreenDC screen;
  if (!GetDeviceGammaRamp(screen.get(), ramp)) {
    throw DriverError(kExitFailed, "GetDeviceGammaRamp failed");
  }
  for (int channel = 0; channel < 3; ++channel) {
    std::wstring line = kChannels[channel];
    for (int i = 0; i < kEntries; ++i) line += L" " + std::to_wstring(ramp[channel][i]);
    PrintLine(line);
  }
}

void SetGammaIdentity(const Args&) {
  Ramp ramp{};
  for (int channel = 0; channel < 3; ++channel) {
    // i*257 spreads 0..255 over 0..65535: 0 gives 0, 128 gives 32896, 255 gives 65535.
    for (int i = 0; i < kEntries; ++i) ramp[channel][i] = static_cast<WORD>(i * 257);
  }
  Apply(ramp);
}

void SetGamma(const Args&) {
  Ramp ramp{};
  ParseRamp(ReadStandardInput(), ramp);
  Apply(ramp);
}

void ShowSysColor(const Args& args) {
  const int index = ParseInt(args.at(0), "the colour index");
  PrintLine(std::to_wstring(GetSysColor(index)));
}

void SetSysColor(const Args& args) {
  const int index = ParseInt(args.at(0), "the colour index");
  const int colour = ParseInt(args.at(1), "the colour");
  // The int's bits become the COLORREF unchanged; SetSysColors changes the colour for every
  // program.
  const COLORREF value = static_cast<COLORREF>(colour);
  if (!SetSysColors(1, &index, &value)) throw DriverError(kExitFailed, "SetSysColors failed");
}

}  // namespace muan_driver
