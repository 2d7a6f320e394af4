// The two files: se.txt formatted and parsed (and through the file code page, as Save and
// start-up do), and the ramp backup `data` written and read.
#include <benchmark/benchmark.h>

#include "core/form1.h"
#include "fake_services.h"
#include "light/ramp_backup_file.h"
#include "settings/settings_line.h"

namespace muan {
namespace {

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

// Save and start-up's read as the program does them, code page conversion included.
void SaveAndLoadSettings(benchmark::State& state) {
  testing::FakeServices services;
  Form1 form(services);
  form.Text2.SetText(TypicalSettings().reminderText);
  for (auto _ : state) {
    form.Save();
    benchmark::DoNotOptimize(form.LoadSettings());
    services.log.clear();
  }
}
BENCHMARK(SaveAndLoadSettings);

void FormatBackup(benchmark::State& state) {
  const GammaRamp ramp = testing::IdentityRamp();
  for (auto _ : state) benchmark::DoNotOptimize(FormatRampBackup(ramp));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(FormatRampBackup(ramp).size()));
}
BENCHMARK(FormatBackup);

void ParseBackup(benchmark::State& state) {
  const std::string text = FormatRampBackup(testing::IdentityRamp());
  for (auto _ : state) benchmark::DoNotOptimize(ParseRampBackup(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseBackup);

}  // namespace
}  // namespace muan
