/*
 * Connects each control's events to Form1's handlers: the first three tab images show pages 0 to
 * 2, the fourth opens the help page, and each of the four lights its picture while the pointer
 * moves over it.
 */
#include "core/form1.h"
#include "shell/pictures.h"

namespace muan {

// Ties each control's events to the window's handlers.
void Form1::BindEvents() {
  Image1.onClick = [this] { ShowPage(0); };
  Image2.onClick = [this] { ShowPage(1); };
  Image3.onClick = [this] { ShowPage(2); };
  Image4.onClick = [this] { ShowHelpPage(); };
  Image1.onMouseMove = [this] { Image1.SetPicture(kSettingsTabLit); };
  Image2.onMouseMove = [this] { Image2.SetPicture(kSystemTabLit); };
  Image3.onMouseMove = [this] { Image3.SetPicture(kHelpTabLit); };
  Image4.onMouseMove = [this] { Image4.SetPicture(kBackButtonLit); };
  // The three pages lie under the tabs, so a move onto any of them puts every lit picture back.
  for (Frame* page : {&Frame1, &Frame4, &Frame5}) page->onMouseMove = [this] { ResetTabImages(); };

  Command1.onClick = [this] { OK(); };
  Command2.onClick = [this] { Restore(); };
  Command5.onClick = [this] { Protect(); };
  Command3.onClick = [this] { Fix(); };
  // The press records where the slider stood, so the change handler that follows can measure the
  // move from there.
  Slider2.onPress = [this] { Slider2_MouseDown(); };
  Slider2.onChange = [this] { Slider2_Change(); };

  Check2.onClick = [this] { ApplyWindowColour(); };
  Check4.onClick = [this] { gbnz(); };
  Label9.onClick = [this] { OpenMakerHomePage(); };
  Command8.onClick = [this] { Arm(); };
  Command7.onClick = [this] { Reset(); };
  Command6.onClick = [this] { Clear(); };
  Command4.onClick = [this] { Save(); };

  Timer1.onTimer = [this] { MinuteTick(); };
  system.items[0].onClick = [this] { ShowAssistant(); };
  system.items[1].onClick = [this] { ExitProgram(); };
}

}  // namespace muan
