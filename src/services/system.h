#pragma once

#include <cstdint>
#include <string>

namespace muan {

enum class VolumeStep { Up, Down };

// The rest of the system that the program changes or uses: the window colour of every program,
// the master volume, the speaker and other programs.
class SystemService {
 public:
  virtual ~SystemService() = default;

  // The background colour of windows (COLOR_WINDOW) for every program of the session.
  virtual void SetWindowColour(std::uint32_t colour) = 0;
  // One step of the master volume: an application command through the program's window, whose
  // default handling passes it to the system.
  virtual void StepVolume(VolumeStep step) = 0;
  // A tone of the PC speaker; returns when it ends.
  virtual void Beep(int frequency, int milliseconds) = 0;
  // Starts a command line with a hidden window and does not wait for it.
  virtual void RunHidden(const std::string& commandLine) = 0;
};

}  // namespace muan
