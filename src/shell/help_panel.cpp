#include "core/form1.h"
#include "shell/window_texts.h"

namespace muan {

// Sends the help file muan.mht, or the maker's sctg.htm page, to the navigate service.
void Form1::ShowHelpPage() { services.Navigate(ProgramFile(services, "muan.mht")); }

void Form1::ShowMakerPage() {
  services.Navigate(std::string(kMakerScheme) + kMakerHost + "/sctg.htm");
}

}  // namespace muan
