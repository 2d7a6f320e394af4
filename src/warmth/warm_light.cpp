#include "warmth/warm_light.h"

#include <algorithm>
#include <cmath>

#include "warmth/local_seconds.h"

namespace muan {

namespace {

double Mireds(int kelvin) { return 1e6 / kelvin; }

// The clock `seconds` later, on the same zone's offset.
CivilTime Later(const CivilTime& now, std::int64_t seconds) {
  return CivilTimeAt(LocalSecondOf(now) + seconds, now.utcOffsetMinutes);
}

}  // namespace

CivilTime CivilTimeOf(const LocalTime& time) {
  return CivilTime{time.year,   time.month,           time.day, time.hour, time.minute,
                   time.second, time.utcOffsetMinutes};
}

int KelvinBetween(int from, int to, double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  const double mireds = Mireds(from) + (Mireds(to) - Mireds(from)) * fraction;
  return static_cast<int>(std::lround(1e6 / mireds));
}

void WarmLight::SetSettings(const WarmSettings& settings, std::int64_t uptimeMs) {
  settings_ = WithinLimits(settings);
  Jump(uptimeMs);
}

void WarmLight::Jump(std::int64_t uptimeMs) {
  fadeFrom_ = shown_;
  fadeStartMs_ = uptimeMs;
}

std::optional<WarmOverride> WarmLight::Manual(const CivilTime& now) {
  if (!manual_) return std::nullopt;
  // Once the schedule's next set time has come, the schedule leads again.
  if (WarmAt(settings_, now, manual_).manual) return manual_;
  manual_.reset();
  return std::nullopt;
}

bool WarmLight::Warm(const CivilTime& now) const { return WarmAt(settings_, now, manual_).warm; }

void WarmLight::Toggle(const CivilTime& now, std::int64_t uptimeMs) {
  manual_ = WarmOverride{!Warm(now), now};
  Jump(uptimeMs);
}

void WarmLight::SwitchOffAtOnce(const CivilTime& now) {
  if (Warm(now)) manual_ = WarmOverride{false, now};
  fadeFrom_.reset();
  shown_ = kNeutralKelvin;
}

WarmLight::Step WarmLight::Update(const CivilTime& now, std::int64_t uptimeMs) {
  const std::optional<WarmOverride> manual = Manual(now);
  const int wanted = WarmAt(settings_, now, manual).kelvin;
  Step step;
  if (fadeFrom_) {
    const double fraction = static_cast<double>(uptimeMs - fadeStartMs_) / kShortFadeMs;
    if (fraction < 1.0 && *fadeFrom_ != wanted) {
      shown_ = KelvinBetween(*fadeFrom_, wanted, fraction);
      step.kelvin = shown_;
      step.nextInMs = kFastestStepMs;
      return step;
    }
    fadeFrom_.reset();
  }
  shown_ = wanted;
  step.kelvin = wanted;
  if (const std::int64_t next = NextLookMs(now, wanted); next > 0) step.nextInMs = next;
  return step;
}

// While a scheduled fade runs, the next look comes when the light has moved by about one mired
// (as often as a few times a second, as rarely as once a minute); otherwise at the schedule's
// next change, or never.
std::int64_t WarmLight::NextLookMs(const CivilTime& now, int kelvin) const {
  // The rate over a short span, so that the step that meets the end of a fade is no larger.
  constexpr int kSpanSeconds = 10;
  const int soon = WarmAt(settings_, Later(now, kSpanSeconds), manual_).kelvin;
  const double miredsPerSecond = std::abs(Mireds(soon) - Mireds(kelvin)) / kSpanSeconds;
  if (miredsPerSecond > 0.0) {
    const auto ms = static_cast<std::int64_t>(1000.0 / miredsPerSecond);
    return std::clamp(ms, kFastestStepMs, kSlowestStepMs);
  }
  const std::optional<CivilTime> next = NextWarmChange(settings_, now, manual_);
  if (!next) return -1;
  const std::int64_t seconds = LocalSecondOf(*next) - LocalSecondOf(now);
  return std::max<std::int64_t>(seconds, 1) * 1000;
}

}  // namespace muan
