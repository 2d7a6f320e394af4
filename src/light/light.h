#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "light/backup_files.h"
#include "light/display_set.h"
#include "services/notices.h"

namespace muan {

// What a light command did, for the window to show: where the light slider now stands (nothing:
// it stays where it is) and what the user is told.
struct LightOutcome {
  std::optional<int> level;
  Notice notice;
};

// Light control: the displays' ramps moved from each display's own baseline by the light level,
// the backup of the baselines, and the commands the user gives. It knows no control: the window
// passes the slider's level in and shows what comes back.
class Light {
 public:
  Light(DisplayService& displays, FileService& files) : displays_(displays), backup_(files) {}

  // Start-up: the displays as the system lists them, every one's baseline captured.
  void Start() { displays_.Track(); }
  // Whether the commands that need the backup (the slider, OK, Fix) can be used: a backup is
  // there. Protect is for when it is not.
  bool BackupPresent() { return backup_.Present(); }

  // OK: every display at `level` over its own baseline.
  LightOutcome Ok(int level);
  // Restore's light part: every display back to its baseline, and nothing given again after the
  // system resets one. The notice is the whole command's, the volume being restored too.
  LightOutcome Restore();
  // Protect: every display's current ramp becomes its baseline and is written to the backup.
  // `available` is whether the backup was there before the write, which is what the commands'
  // availability shows until the next start.
  struct ProtectOutcome {
    std::optional<bool> available;  // nothing: the availability is not looked at again
    Notice notice;
  };
  ProtectOutcome Protect();
  // Fix: the displays get the ramps of the backup; the slider stood at `level`.
  LightOutcome Fix(int level);
  // The system may have reset the displays' ramps (resume, display change, unlock): the list is
  // taken again and what the user applied is loaded where it was lost. The slider stood at
  // `level`; the outcome says where it goes when the primary does not take its ramp.
  std::optional<int> Reapply(int level);
  // The warmth every display shows with its light, kNeutralKelvin for none; a fade sets it step
  // by step.
  void SetWarmth(int kelvin);
  int Warmth() const { return displays_.Kelvin(); }
  // Exit and the end of the session: every display gets its baseline back, warmth gone.
  // Nothing is told.
  void PutBaselinesBack();
  // The same when the program ends on a failure: nothing but the loads.
  void PutBaselinesBackAtOnce();

  const DisplaySet& Displays() const { return displays_; }

  // Where the likely reason a display refused its ramp comes from; without one the user is told
  // only that it refused.
  // The finder hears whether the display took a ramp from the program before.
  void SetReasonFinder(std::function<std::string(const Display&, bool tookARamp)> finder) {
    reasonFinder_ = std::move(finder);
  }

 private:
  // The light level the primary is found to carry, nearest `preferred`; nothing when it carries
  // none or has no baseline.
  std::optional<int> PrimaryLevel(int preferred) const;
  LightResult LoadLevel(std::int16_t offset);
  // Protect's capture of one display's ramp as its baseline; false when it has none.
  bool Capture(DisplayLight& light);

  // What the user is told of the problems a command met.
  std::string Problems(const LightResult& result) const;

  DisplaySet displays_;
  BackupFiles backup_;
  std::function<std::string(const Display&, bool tookARamp)> reasonFinder_;
};

}  // namespace muan
