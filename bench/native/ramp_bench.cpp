// The light commands' arithmetic on a full ramp: building a level's ramp from the baseline, the
// read-back comparison, finding the level a refused display still carries, and SG end to end
// through the services (the recording fake, so the figure includes its bookkeeping).
#include <benchmark/benchmark.h>

#include "core/form1.h"
#include "fake_services.h"
#include "light/light_level.h"
#include "light/ramp_arithmetic.h"

namespace muan {
namespace {

void AdjustFullRamp(benchmark::State& state) {
  const GammaRamp baseline = testing::IdentityRamp();
  std::int16_t offset = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AdjustRamp(baseline, offset, offset, offset));
    offset = static_cast<std::int16_t>(offset == 100 ? -100 : offset + 10);
  }
  state.SetItemsProcessed(state.iterations() * GammaRamp::kWords);
}
BENCHMARK(AdjustFullRamp);

void CompareReadBack(benchmark::State& state) {
  const GammaRamp wanted = AdjustRamp(testing::IdentityRamp(), -30, -30, -30);
  const GammaRamp carried = wanted;
  for (auto _ : state) benchmark::DoNotOptimize(RampsMatch(wanted, carried));
}
BENCHMARK(CompareReadBack);

// The slowest search: the display carries the ramp of the level farthest from the one asked.
void FindLevelCarried(benchmark::State& state) {
  const GammaRamp baseline = testing::IdentityRamp();
  const GammaRamp carried = AdjustRamp(baseline, -100, -100, -100);
  for (auto _ : state) benchmark::DoNotOptimize(LevelCarried(baseline, carried, 10));
}
BENCHMARK(FindLevelCarried);

void SgThroughServices(benchmark::State& state) {
  testing::FakeServices services;
  Form1 form(services);
  form.SavedRamp = testing::IdentityRamp();
  form.SavedRampCaptured = true;
  services.display = form.SavedRamp;
  std::int16_t offset = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(form.SG(offset, offset, offset));
    offset = static_cast<std::int16_t>(offset == 0 ? -100 : offset + 10);
    services.log.clear();
  }
}
BENCHMARK(SgThroughServices);

}  // namespace
}  // namespace muan
