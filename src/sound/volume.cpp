/*
 * Turns a move of the volume slider into relative steps: Pressed records the start, Moved takes
 * the signed distance, and Up or Down repeats StepVolume.
 */
#include "sound/volume.h"

#include <cstdlib>

namespace muan {

namespace {

constexpr int kPushSteps = 26;

// n slider positions make 5n + 1 volume steps.
int StepsFor(int n) { return static_cast<std::int16_t>(5 * n) + 1; }

}  // namespace

void Volume::Steps(int count, VolumeStep step) {
  for (int i = 0; i < count; ++i) system_.StepVolume(step);
}

void Volume::Push() { Steps(kPushSteps, VolumeStep::Up); }

void Volume::Up(int n) { Steps(StepsFor(n), VolumeStep::Up); }

void Volume::Down(int n) { Steps(StepsFor(n), VolumeStep::Down); }

void Volume::Moved(int position) {
  // Pressed at 5 and moved to 2: diff is -3, so Down(3) sends 16 steps down.
  const auto diff = static_cast<std::int16_t>(position - pressedAt_);
  const int n = std::abs(int{diff});
  if (diff > 0) {
    Up(n);
  } else {
    Down(n);
  }
}

}  // namespace muan
