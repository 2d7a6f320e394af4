#pragma once

#include <cstdint>

#include "services/system.h"

namespace muan {

// Sound control: the volume slider moves the system's master volume by relative steps. The
// system's volume is never read: a move of the slider by n positions between a press and the
// end of the move sends 5n + 1 steps in its direction.
class Volume {
 public:
  explicit Volume(SystemService& system) : system_(system) {}

  // Start-up and Restore push the volume up by 26 steps.
  void Push();
  // A mouse button went down on the slider, standing at `position`.
  void Pressed(int position) { pressedAt_ = static_cast<std::int16_t>(position); }
  // The user has finished moving the slider, now at `position`. No move at all still sends one
  // step down.
  void Moved(int position);

  void Up(int n);
  void Down(int n);

 private:
  void Steps(int count, VolumeStep step);

  SystemService& system_;
  // Where the slider stood at the last press; 0 before any press of this run.
  std::int16_t pressedAt_ = 0;
};

}  // namespace muan
