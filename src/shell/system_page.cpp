#include "core/colours.h"
#include "core/form1.h"
#include "shell/window_texts.h"

namespace muan {

// Handles the System page: Check2 sets the system's window colour to green or white, Check4 greys
// the two chime options, and the maker link opens through explorer.
void Form1::ApplyWindowColour() {
  const std::uint32_t colour = Check2.Value() == 1 ? Rgb(218, 231, 209) : Rgb(255, 255, 255);
  services.SetSysColor(kColorWindow, colour);
}

void Form1::gbnz() {
  const bool enabled = Check4.Value() != 1;
  Option1.SetEnabled(enabled);
  Option2.SetEnabled(enabled);
}

void Form1::OpenMakerHomePage() {
  services.RunHidden(std::string("explorer ") + kMakerScheme + kMakerHost);
}

}  // namespace muan
