#include "light/light.h"

#include <string>

#include "light/light_level.h"
#include "light/light_texts.h"

namespace muan {

std::string Light::Problems(const LightResult& result) const {
  std::string reason;
  if (result.firstRefusing && reasonFinder_) {
    reason = reasonFinder_(*result.firstRefusing, result.firstRefusingTookARamp);
  }
  return DescribeLightProblems(result, reason);
}

std::optional<int> Light::PrimaryLevel(int preferred) const {
  const DisplayLight* primary = displays_.Primary();
  if (primary == nullptr || !primary->baseline || !primary->carried) return std::nullopt;
  return LevelCarried(*primary->baseline, *primary->carried, preferred, displays_.Kelvin());
}

// Every display's ramp is made from its own baseline, never from the last result, so that
// levels do not add up; the warmth of the moment comes with it. A display whose baseline was
// never read is read first; when it still cannot be read it gets nothing.
LightResult Light::LoadLevel(std::int16_t offset) {
  const int kelvin = displays_.Kelvin();
  return displays_.Load([&](DisplayLight& light) {
    if (!displays_.EnsureBaseline(light))
      return LoadTarget{std::nullopt, true, std::nullopt, false};
    return LoadTarget{MakeRamp(*light.baseline, {offset, kelvin}), false,
                      AppliedLight{*light.baseline, offset}, kelvin != kNeutralKelvin};
  });
}

// When the primary did not take its ramp, the slider shows the level it is found to carry, or
// stays at the user's choice when it carries none.
LightOutcome Light::Ok(int level) {
  const std::int16_t offset = OffsetForLevel(level);
  const LightResult result = LoadLevel(offset);
  displays_.SetNewcomerOffset(offset);
  LightOutcome outcome;
  if (result.primary == LoadOutcome::Refused) outcome.level = PrimaryLevel(level);
  outcome.notice = {
      result.AllAccepted() ? kLevelSetPrefix + std::to_string(level) : Problems(result),
      kLightTitle};
  return outcome;
}

// What the user applied before is no longer wanted after the system resets a display. Warmth
// goes too: every display shows its baseline.
LightOutcome Light::Restore() {
  displays_.SetKelvin(kNeutralKelvin);
  const LightResult result = LoadLevel(0);
  displays_.SetNewcomerOffset(std::nullopt);
  for (DisplayLight& light : displays_.All()) light.applied.reset();
  LightOutcome outcome;
  if (result.primary == LoadOutcome::Accepted) {
    outcome.level = 0;
  } else if (result.primary == LoadOutcome::Refused) {
    outcome.level = PrimaryLevel(0);
  }
  outcome.notice = {
      result.AllAccepted() ? std::string(kRestored) : Problems(result) + "\n" + kSoundRestored,
      kRestoreTitle};
  return outcome;
}

// The availability is settled before the files are written, so the first Protect of a run
// leaves the commands as they were and asks for a restart. A failed write leaves the old file
// whole, so the availability still matches what is on disk; the new baselines are kept all the
// same, since the displays do carry them. The companion file names only displays whose ramp
// was read. A display carrying warmth the program gave it keeps the baseline the program holds:
// a warm ramp is never a baseline, and never reaches the backup.
Light::ProtectOutcome Light::Protect() {
  DisplayLight* primary = displays_.Primary();
  if (primary == nullptr) return {std::nullopt, {kProtectUnreadable, kProtectTitle}};
  if (!Capture(*primary)) return {std::nullopt, {kProtectUnreadable, kProtectTitle}};

  DisplayRamps others;
  for (DisplayLight& light : displays_.All()) {
    if (!light.attached || light.display.primary) continue;
    Capture(light);
    if (light.baseline) others.emplace_back(light.display.identity, *light.baseline);
  }

  ProtectOutcome outcome{backup_.Present(), {kRestartAfterProtect, kProtectTitle}};
  switch (backup_.Write(*primary->baseline, others)) {
    case BackupFiles::Written::NotOrdinary:
      outcome.notice.text = kProtectNotOrdinary;
      break;
    case BackupFiles::Written::PrimaryFailed:
      outcome.notice.text = kProtectPrimaryFailed;
      break;
    case BackupFiles::Written::OthersFailed:
      outcome.notice.text = kProtectOthersFailed;
      break;
    case BackupFiles::Written::Both:
      break;
  }
  return outcome;
}

// The displays are loaded only from a complete, valid backup; anything less is reported and
// changes nothing. Another display gets its ramp from the companion file when that names it, and
// its own baseline otherwise. The baselines stay: OK, Restore and exit still work from them.
LightOutcome Light::Fix(int level) {
  const BackupFiles::Reading backup = backup_.Read(displays_.AnyOtherAttached());
  if (!backup.primary) {
    return {std::nullopt, {backup.problem + "\n" + kDisplayUnchanged, kFixTitle}};
  }
  const int kelvin = displays_.Kelvin();
  const auto give = [kelvin](const GammaRamp& source) {
    return LoadTarget{MakeRamp(source, {0, kelvin}), false, AppliedLight{source, 0},
                      kelvin != kNeutralKelvin};
  };
  const LightResult result = displays_.Load([&](DisplayLight& light) {
    if (light.display.primary) return give(*backup.primary);
    for (const auto& [identity, ramp] : backup.others) {
      if (identity == light.display.identity) return give(ramp);
    }
    if (!displays_.EnsureBaseline(light))
      return LoadTarget{std::nullopt, true, std::nullopt, false};
    return give(*light.baseline);
  });
  displays_.SetNewcomerOffset(0);

  LightOutcome outcome;
  outcome.level =
      result.primary == LoadOutcome::Accepted ? std::optional<int>(0) : PrimaryLevel(level);
  outcome.notice = {result.AllAccepted() ? std::string(kFixed) : Problems(result), kFixTitle};
  return outcome;
}

// Only a display the program gives light to (a level by OK or Fix, or warmth, in this run) is
// touched, and only when it is found carrying something else: a display the program never
// changed keeps whatever the system or another program gave it. A display whose ramp cannot be
// read is loaded anyway.
std::optional<int> Light::Reapply(int level) {
  displays_.Track();
  const LightResult result = displays_.Load(
      [this](DisplayLight& light) { return displays_.Wanted(light); }, LoadPass{true, 2});
  if (result.primary != LoadOutcome::Refused) return std::nullopt;
  return PrimaryLevel(level);
}

// One load a display, no second try: a fade's next step comes soon, and a display that refuses
// one step refuses the next.
void Light::SetWarmth(int kelvin) {
  displays_.SetKelvin(kelvin);
  displays_.Load([this](DisplayLight& light) { return displays_.Wanted(light); },
                 LoadPass{false, 1});
}

// A display whose baseline was never read is left as it is: loading a ramp that was never read
// would leave the screen black after the program ends.
void Light::PutBaselinesBack() {
  displays_.SetKelvin(kNeutralKelvin);
  displays_.Load([](DisplayLight& light) {
    return LoadTarget{light.baseline, false, std::nullopt, false};
  });
}

// No read-back, no second try and nothing kept: the program is ending on a failure, and each
// display gets its baseline with as little work as can be.
void Light::PutBaselinesBackAtOnce() {
  for (const DisplayLight& light : displays_.All()) {
    if (light.attached && light.baseline) displays_.LoadOnce(light, *light.baseline);
  }
}

// A display that carries the program's warmth keeps the baseline the program holds.
bool Light::Capture(DisplayLight& light) {
  if (light.warmed) return light.baseline.has_value();
  if (std::optional<GammaRamp> ramp = displays_.Read(light)) {
    light.baseline = *ramp;
    return true;
  }
  return false;
}

}  // namespace muan
