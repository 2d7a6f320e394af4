/*
 * Answers the global hot keys. The warm-light key works at any time, while restore and the
 * one-step darker or lighter keys act only when the light slider is enabled. Each ends in a brief
 * notice that a timer hides.
 */
#include <algorithm>

#include "light/light_level.h"
#include "view/assistant_window.h"

namespace muan {

namespace {

constexpr const char* kLightRestored = "光控已恢复";
constexpr const char* kWarmOn = "暖色护眼：开";
constexpr const char* kWarmOff = "暖色护眼：关";

}  // namespace

void AssistantWindow::HotKeyPressed(HotKeyId key) {
  if (key == HotKeyId::ToggleWarm) {
    ToggleWarmth();
    const bool warm = parts_.warmth.Warm(CivilTimeOf(parts_.services.clock.Now()));
    FlashKeyNotice(warm ? kWarmOn : kWarmOff);
    return;
  }
  // The light's keys work where the slider does.
  if (!lightLevel.Enabled()) return;
  if (key == HotKeyId::RestoreLight) {
    const LightOutcome outcome = parts_.light.Restore();
    parts_.warmth.SwitchOffAtOnce(CivilTimeOf(parts_.services.clock.Now()));
    ShowWarmth();
    ShowLevel(outcome.level);
    // A restore to level 0 shows the fixed text rather than the outcome's notice.
    FlashKeyNotice(outcome.level == 0 ? kLightRestored : outcome.notice.text);
    return;
  }
  // Any key other than Darker steps up; the clamp holds the slider at kMaxLightLevel (or
  // kMinLightLevel) when it is already there.
  const int step = key == HotKeyId::Darker ? -1 : 1;
  const int level = std::clamp(lightLevel.Value() + step, kMinLightLevel, kMaxLightLevel);
  lightLevel.SetValue(level);
  const LightOutcome outcome = parts_.light.Ok(level);
  ShowLevel(outcome.level);
  FlashKeyNotice(outcome.notice.text);
}

void AssistantWindow::FlashKeyNotice(const std::string& text) {
  parts_.services.notices.Flash(text);
  parts_.services.clock.StartTimer(TimerId::LevelNotice, kKeyNoticeMs);
}

void AssistantWindow::HideKeyNotice() {
  parts_.services.clock.StopTimer(TimerId::LevelNotice);
  parts_.services.notices.HideFlash();
}

}  // namespace muan
