#include <algorithm>

#include "view/assistant_window.h"

namespace muan {

// The light slider, OK and Fix need the backup; Protect is for when there is none. Restore can
// always be used.
void AssistantWindow::ShowLightAvailability(bool backupPresent) {
  lightLevel.SetEnabled(backupPresent);
  applyLightButton.SetEnabled(backupPresent);
  fixButton.SetEnabled(backupPresent);
  protectButton.SetEnabled(!backupPresent);
}

void AssistantWindow::ShowLevel(std::optional<int> level) {
  if (level) lightLevel.SetValue(*level);
}

void AssistantWindow::ApplyLight() {
  const LightOutcome outcome = parts_.light.Ok(lightLevel.Value());
  ShowLevel(outcome.level);
  parts_.services.notices.InfoBox(outcome.notice);
}

// The light and the volume back as they were: the displays their baselines, the volume slider to
// its top and the volume pushed up.
void AssistantWindow::RestoreLightAndSound() {
  const LightOutcome outcome = parts_.light.Restore();
  parts_.warmth.SwitchOffAtOnce(CivilTimeOf(parts_.services.clock.Now()));
  ShowWarmth();
  ShowLevel(outcome.level);
  volumeLevel.SetValue(volumeLevel.Max());
  parts_.volume.Push();
  parts_.services.notices.InfoBox(outcome.notice);
}

void AssistantWindow::ProtectBaselines() {
  const Light::ProtectOutcome outcome = parts_.light.Protect();
  if (outcome.available) ShowLightAvailability(*outcome.available);
  parts_.services.notices.InfoBox(outcome.notice);
}

void AssistantWindow::FixLight() {
  const LightOutcome outcome = parts_.light.Fix(lightLevel.Value());
  ShowLevel(outcome.level);
  parts_.services.notices.InfoBox(outcome.notice);
}

// Nothing is said: when the primary does not take its ramp, the slider shows the level it
// carries, as after a refused OK.
void AssistantWindow::ReapplyLight() { ShowLevel(parts_.light.Reapply(lightLevel.Value())); }

void AssistantWindow::ShowWarmth() {
  ClockService& clock = parts_.services.clock;
  const WarmLight::Step step =
      parts_.warmth.Update(CivilTimeOf(clock.Now()), clock.UptimeMilliseconds());
  if (step.kelvin != parts_.light.Warmth()) parts_.light.SetWarmth(step.kelvin);
  if (step.nextInMs) {
    // A timer waits at most about 24 days; the look then finds the time still ahead.
    constexpr std::int64_t kLongestWaitMs = 0x7FFFFFFF;
    clock.StartTimer(TimerId::Warmth, static_cast<int>(std::min(*step.nextInMs, kLongestWaitMs)));
  } else {
    clock.StopTimer(TimerId::Warmth);
  }
}

void AssistantWindow::CatchUpWarmth() {
  parts_.warmth.Jump(parts_.services.clock.UptimeMilliseconds());
  ShowWarmth();
}

void AssistantWindow::ToggleWarmth() {
  ClockService& clock = parts_.services.clock;
  parts_.warmth.Toggle(CivilTimeOf(clock.Now()), clock.UptimeMilliseconds());
  ShowWarmth();
}

void AssistantWindow::PressVolume() { parts_.volume.Pressed(volumeLevel.Value()); }

void AssistantWindow::StepVolume() { parts_.volume.Moved(volumeLevel.Value()); }

}  // namespace muan
