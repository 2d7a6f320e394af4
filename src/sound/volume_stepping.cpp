#include <cstdint>
#include <cstdlib>

#include "core/form1.h"

namespace muan {

namespace {

// WM_APPCOMMAND's wParam as the assistant has always sent it, and lParam with the command in the
// high word: APPCOMMAND_VOLUME_UP (10) or APPCOMMAND_VOLUME_DOWN (9).
constexpr std::uint32_t kVolumeCommandWParam = 0x30292;
constexpr std::uint32_t kVolumeUpCommand = 0xA0000;
constexpr std::uint32_t kVolumeDownCommand = 0x90000;
constexpr int kPushSteps = 26;

// The window's default processing hands each command to the system: one volume step each. The
// handle is read afresh for every command.
void SendVolumeCommands(Form1& form, int count, std::uint32_t command) {
  for (int i = 0; i < count; ++i) {
    form.services.SendMessage(form.window.WindowHandle(), kWmAppCommand, kVolumeCommandWParam,
                              command);
  }
}

// n slider positions make 5n + 1 volume steps.
int CommandsForSteps(int n) { return static_cast<std::int16_t>(5 * n) + 1; }

}  // namespace

void Form1::sm() { SendVolumeCommands(*this, kPushSteps, kVolumeUpCommand); }

void Form1::VolumeUp(int n) { SendVolumeCommands(*this, CommandsForSteps(n), kVolumeUpCommand); }

void Form1::VolumeDown(int n) {
  SendVolumeCommands(*this, CommandsForSteps(n), kVolumeDownCommand);
}

// Stored for any button: the change handler measures the user's move from here.
void Form1::Slider2_MouseDown() { PrevVolume = static_cast<std::int16_t>(Slider2.Value()); }

// The slider is relative: the system's volume is never read. No move at all still sends one
// volume-down command.
void Form1::Slider2_Change() {
  const auto diff = static_cast<std::int16_t>(Slider2.Value() - PrevVolume);
  const int n = std::abs(int{diff});
  if (diff > 0) {
    VolumeUp(n);
  } else {
    VolumeDown(n);
  }
}

}  // namespace muan
