#include "light/light.h"

#include <string>

#include "light/light_level.h"
#include "light/light_texts.h"

namespace muan {

std::optional<int> Light::PrimaryLevel(int preferred) const {
  const DisplayLight* primary = displays_.Primary();
  if (primary == nullptr || !primary->baseline || !primary->carried) return std::nullopt;
  return LevelCarried(*primary->baseline, *primary->carried, preferred);
}

// Every display's ramp is made from its own baseline, never from the last result, so that
// levels do not add up. A display whose baseline was never read is read first; when it still
// cannot be read it gets nothing.
LightResult Light::LoadLevel(const LightAdjustments& adjustments) {
  return displays_.Load(
      [&](DisplayLight& light) {
        if (!displays_.EnsureBaseline(light)) return LoadTarget{std::nullopt, true};
        return LoadTarget{MakeRamp(*light.baseline, adjustments), false};
      },
      false, true);
}

// When the primary did not take its ramp, the slider shows the level it is found to carry, or
// stays at the user's choice when it carries none.
LightOutcome Light::Ok(int level) {
  const LightAdjustments adjustments{OffsetForLevel(level)};
  const LightResult result = LoadLevel(adjustments);
  displays_.SetNewcomerAdjustments(adjustments);
  LightOutcome outcome;
  if (result.primary == LoadOutcome::Refused) outcome.level = PrimaryLevel(level);
  outcome.notice = {result.AllAccepted() ? kLevelSetPrefix + std::to_string(level)
                                         : DescribeLightProblems(result),
                    kLightTitle};
  return outcome;
}

// What the user applied before is no longer wanted after the system resets a display.
LightOutcome Light::Restore() {
  const LightResult result = LoadLevel({});
  displays_.SetNewcomerAdjustments(std::nullopt);
  for (DisplayLight& light : displays_.All()) light.applied.reset();
  LightOutcome outcome;
  if (result.primary == LoadOutcome::Accepted) {
    outcome.level = 0;
  } else if (result.primary == LoadOutcome::Refused) {
    outcome.level = PrimaryLevel(0);
  }
  outcome.notice = {result.AllAccepted() ? std::string(kRestored)
                                         : DescribeLightProblems(result) + "\n" + kSoundRestored,
                    kRestoreTitle};
  return outcome;
}

// The availability is settled before the files are written, so the first Protect of a run
// leaves the commands as they were and asks for a restart. A failed write leaves the old file
// whole, so the availability still matches what is on disk; the new baselines are kept all the
// same, since the displays do carry them. The companion file names only displays whose ramp
// was read.
Light::ProtectOutcome Light::Protect() {
  DisplayLight* primary = displays_.Primary();
  const std::optional<GammaRamp> captured =
      primary != nullptr ? displays_.Read(*primary) : std::nullopt;
  if (!captured) return {std::nullopt, {kProtectUnreadable, kProtectTitle}};
  primary->baseline = *captured;

  DisplayRamps others;
  for (DisplayLight& light : displays_.All()) {
    if (!light.attached || light.display.primary) continue;
    if (std::optional<GammaRamp> ramp = displays_.Read(light)) light.baseline = *ramp;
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
  const LightResult result = displays_.Load(
      [&](DisplayLight& light) {
        if (light.display.primary) return LoadTarget{*backup.primary, false};
        for (const auto& [identity, ramp] : backup.others) {
          if (identity == light.display.identity) return LoadTarget{ramp, false};
        }
        if (!displays_.EnsureBaseline(light)) return LoadTarget{std::nullopt, true};
        return LoadTarget{*light.baseline, false};
      },
      false, true);
  displays_.SetNewcomerAdjustments(LightAdjustments{});

  LightOutcome outcome;
  outcome.level =
      result.primary == LoadOutcome::Accepted ? std::optional<int>(0) : PrimaryLevel(level);
  outcome.notice = {result.AllAccepted() ? std::string(kFixed) : DescribeLightProblems(result),
                    kFixTitle};
  return outcome;
}

// Only a display the user applied a level to (by OK or Fix, in this run) is touched, and only
// when it is found carrying something else: a display the program never changed keeps whatever
// the system or another program gave it. A display whose ramp cannot be read is loaded anyway.
std::optional<int> Light::Reapply(int level) {
  displays_.Track();
  const LightResult result = displays_.Load(
      [](DisplayLight& light) {
        return LoadTarget{light.applied, false};
      },
      true, false);
  if (result.primary != LoadOutcome::Refused) return std::nullopt;
  return PrimaryLevel(level);
}

// A display whose baseline was never read is left as it is: loading a ramp that was never read
// would leave the screen black after the program ends.
void Light::PutBaselinesBack() {
  displays_.Load(
      [](DisplayLight& light) {
        return LoadTarget{light.baseline, false};
      },
      false, false);
}

}  // namespace muan
