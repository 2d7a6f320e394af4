// The light's own work on full ramps: making a level's ramp from a baseline, in neutral and in
// warm light (a fade makes one for every display at every step), the read-back comparison,
// finding the level a refused display still carries, and OK on N displays (the apply loop, ramp
// making and read-back) over displays that only keep their ramps in memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "light/light.h"
#include "light/light_level.h"
#include "light/light_ramp.h"
#include "light/ramp_arithmetic.h"

namespace muan {
namespace {

GammaRamp Identity() {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    for (int c = 0; c < GammaRamp::kChannels; ++c) ramp.at(i, c) = ToSignedWord(i * 257);
  }
  return ramp;
}

// Displays that take every ramp and keep it, and nothing else.
class MemoryDisplays : public DisplayService {
 public:
  explicit MemoryDisplays(int count) : ramps_(static_cast<std::size_t>(count), Identity()) {
    for (int i = 0; i < count; ++i) {
      list_.push_back(Display{"\\\\.\\DISPLAY" + std::to_string(i + 1),
                              "MONITOR\\" + std::to_string(i), i == 0});
    }
  }
  std::vector<Display> List() override { return list_; }
  std::optional<GammaRamp> ReadRamp(const Display& display) override {
    return ramps_[Index(display)];
  }
  bool LoadRamp(const Display& display, const GammaRamp& ramp) override {
    ramps_[Index(display)] = ramp;
    return true;
  }
  DisplayLimits Limits(const Display&) override { return {}; }
  bool RemoteSession() override { return false; }

 private:
  std::size_t Index(const Display& display) const {
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i].device == display.device) return i;
    }
    return 0;
  }
  std::vector<Display> list_;
  std::vector<GammaRamp> ramps_;
};

// Files that hold nothing: OK does not touch them.
class NoFiles : public FileService {
 public:
  std::string ProgramDirectory() override { return "C:\\muan"; }
  std::string ProgramPath() override { return "C:\\muan\\muan.exe"; }
  bool IsOrdinaryFile(const std::string&) override { return false; }
  bool Exists(const std::string&) override { return false; }
  std::optional<std::string> ReadFile(const std::string&) override { return std::nullopt; }
  bool ReplaceFile(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> ToFileText(std::string_view text) override {
    return std::string(text);
  }
  std::optional<std::string> FromFileText(std::string_view bytes) override {
    return std::string(bytes);
  }
};

void MakeLevelRamp(benchmark::State& state) {
  const GammaRamp baseline = Identity();
  std::int16_t offset = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeRamp(baseline, {offset}));
    offset = static_cast<std::int16_t>(offset == 100 ? -100 : offset + 10);
  }
  state.SetItemsProcessed(state.iterations() * GammaRamp::kWords);
}
BENCHMARK(MakeLevelRamp);

// The same with warm light (3400 K): every word multiplied by its channel's factor first.
void MakeWarmLevelRamp(benchmark::State& state) {
  const GammaRamp baseline = Identity();
  std::int16_t offset = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeRamp(baseline, {offset, 3400}));
    offset = static_cast<std::int16_t>(offset == 100 ? -100 : offset + 10);
  }
  state.SetItemsProcessed(state.iterations() * GammaRamp::kWords);
}
BENCHMARK(MakeWarmLevelRamp);

void CompareReadBack(benchmark::State& state) {
  const GammaRamp wanted = MakeRamp(Identity(), {-30});
  const GammaRamp carried = wanted;
  for (auto _ : state) benchmark::DoNotOptimize(RampsMatch(wanted, carried));
}
BENCHMARK(CompareReadBack);

// The slowest search: the display carries the ramp of the level farthest from the one asked.
void FindLevelCarried(benchmark::State& state) {
  const GammaRamp baseline = Identity();
  const GammaRamp carried = MakeRamp(baseline, {-100});
  for (auto _ : state) benchmark::DoNotOptimize(LevelCarried(baseline, carried, 10));
}
BENCHMARK(FindLevelCarried);

// OK at changing levels on N displays.
void OkOnDisplays(benchmark::State& state) {
  MemoryDisplays displays(static_cast<int>(state.range(0)));
  NoFiles files;
  Light light(displays, files);
  light.Start();
  int level = -10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(light.Ok(level));
    level = level == 0 ? -10 : level + 1;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OkOnDisplays)->Arg(1)->Arg(2)->Arg(4);

}  // namespace
}  // namespace muan
