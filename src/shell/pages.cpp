#include "core/form1.h"
#include "shell/pictures.h"

namespace muan {

// Puts the tab pictures back to normal, and shows one of the three stacked pages by index; any
// other index hides all three.
void Form1::ResetTabImages() {
  Image1.SetPicture(kSettingsTab);
  Image2.SetPicture(kSystemTab);
  Image3.SetPicture(kHelpTab);
  Image4.SetPicture(kBackButton);
}

void Form1::ShowPage(int page) {
  Frame1.SetVisible(page == 0);
  Frame4.SetVisible(page == 1);
  Frame5.SetVisible(page == 2);
}

}  // namespace muan
