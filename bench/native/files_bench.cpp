// The two files as the program reads and writes them: se.txt formatted and parsed, its text
// converted to and from the files' code page by the program's own GB18030 conversion, and the
// ramp backup `data` written and read. The code page 936 table is looked up from memory, filled
// once from iconv, so that the figures are the program's code and not iconv's.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "base/file_text/file_text.h"
#include "iconv_code_page_936.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_backup_file.h"
#include "settings/settings_line.h"

namespace muan {
namespace {

// Code page 936 as a table in memory, as the system's own is.
class TableCodePage936 : public CodePage936 {
 public:
  TableCodePage936() {
    testing::IconvCodePage936 iconv;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const Pair pair{static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
        if (const std::optional<char32_t> character = iconv.Decode(pair)) {
          decode_[Key(pair)] = *character;
          encode_[*character] = pair;
        }
      }
    }
    if (const std::optional<char32_t> euro = iconv.Decode(Pair{0x80, 0})) encode_[*euro] = {0x80, 0};
  }
  std::optional<char32_t> Decode(Pair bytes) override {
    const auto found = decode_.find(Key(bytes));
    if (found == decode_.end()) return std::nullopt;
    return found->second;
  }
  std::optional<Pair> Encode(char32_t character) override {
    const auto found = encode_.find(character);
    if (found == encode_.end()) return std::nullopt;
    return found->second;
  }

 private:
  static int Key(Pair pair) { return pair[0] * 256 + pair[1]; }
  std::unordered_map<int, char32_t> decode_;
  std::unordered_map<char32_t, Pair> encode_;
};

SettingsRecord TypicalSettings() {
  SettingsRecord record;
  record.greenBackground = 1;
  record.popUpFrequency = "60";
  record.halfHourChime = true;
  record.reminderText = "起来走走，看看远处，喝一杯水。\r\n然后继续工作。";
  record.reminderHour = "15";
  record.reminderMinute = "30";
  return record;
}

void FormatSettings(benchmark::State& state) {
  const SettingsRecord record = TypicalSettings();
  for (auto _ : state) benchmark::DoNotOptimize(FormatSettingsLine(record));
}
BENCHMARK(FormatSettings);

void ParseSettings(benchmark::State& state) {
  const std::string line = FormatSettingsLine(TypicalSettings());
  for (auto _ : state) benchmark::DoNotOptimize(ParseSettingsLine(line));
}
BENCHMARK(ParseSettings);

// Save's text and start-up's read of it, through the program's code page conversion.
void SettingsThroughFileText(benchmark::State& state) {
  TableCodePage936 codePage;
  const std::string line = FormatSettingsLine(TypicalSettings());
  for (auto _ : state) {
    const std::optional<std::string> bytes = ToFileText(line, codePage);
    benchmark::DoNotOptimize(ParseSettingsLine(FromFileText(*bytes, codePage).value()));
  }
}
BENCHMARK(SettingsThroughFileText);

void FormatBackup(benchmark::State& state) {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) ramp.at(i, c) = ToSignedWord(i * 257);
  }
  for (auto _ : state) benchmark::DoNotOptimize(FormatRampBackup(ramp));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(FormatRampBackup(ramp).size()));
}
BENCHMARK(FormatBackup);

void ParseBackup(benchmark::State& state) {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) ramp.at(i, c) = ToSignedWord(i * 257);
  }
  const std::string text = FormatRampBackup(ramp);
  for (auto _ : state) benchmark::DoNotOptimize(ParseRampBackup(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseBackup);

}  // namespace
}  // namespace muan
