// The warm light's look at the schedule: what one step of a fade asks of the program's own code
// before any ramp is made, by the clock and by the sun.
#include <benchmark/benchmark.h>

#include "warmth/warm_light.h"

namespace muan {
namespace {

// One look a second through an evening's fade, as the timer makes them.
void WarmLightLook(benchmark::State& state, WarmMode mode) {
  WarmSettings settings;
  settings.mode = mode;
  settings.from = 21 * 60;
  settings.fade = 30;
  WarmLight light;
  light.SetSettings(settings, 0);
  CivilTime now{2026, 12, 13, 21, 0, 0, 8 * 60};
  std::int64_t uptime = 10000;
  int second = 0;
  for (auto _ : state) {
    now.minute = second / 60 % 30;
    now.second = second % 60;
    ++second;
    uptime += 1000;
    benchmark::DoNotOptimize(light.Update(now, uptime));
  }
}

void WarmLightLookByTheClock(benchmark::State& state) { WarmLightLook(state, WarmMode::Clock); }
void WarmLightLookByTheSun(benchmark::State& state) { WarmLightLook(state, WarmMode::Sun); }

BENCHMARK(WarmLightLookByTheClock);
BENCHMARK(WarmLightLookByTheSun);

}  // namespace
}  // namespace muan
