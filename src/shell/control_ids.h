#pragma once

#include <string_view>

namespace muan {

// Every control's window identifier: 1000 + its place in this list, which is the order of
// Form1::Controls(). Outside tools (the end-to-end driver) find controls by these numbers.
inline constexpr std::string_view kControlNames[] = {
    "Image1",   "Image2",   "Image3",  "Label1",  "Image4",  "Frame10",  "WebBrowser1", "Frame1",
    "Frame4",   "Frame5",   "Frame2",  "Image7",  "Slider1", "Image8",   "Frame3",      "Image5",
    "Slider2",  "Image6",   "Frame11", "Image10", "Text1",   "Command1", "Command2",    "Command5",
    "Frame9",   "Check2",   "Label5",  "Combo1",  "Frame7",  "Option1",  "Option2",     "Check4",
    "Frame12",  "Text2",    "Text3",   "Label2",  "Text5",   "Command7", "Command6",    "Command8",
    "Command4", "Command3", "Frame8",  "Text4",   "Frame6",  "Image9",   "Label8",      "Label9"};

inline constexpr int kFirstControlId = 1000;
// The identifier of Timer1's Windows timer.
inline constexpr unsigned kTimer1Id = 1;
// The one-shot timer that looks at the displays' ramps again a little after the system changed
// them (Form1::LightRecheck).
inline constexpr unsigned kLightRecheckTimerId = 2;
// The one-shot timer before the next try at adding the tray icon (Form1::RetryTrayIcon).
inline constexpr unsigned kTrayRetryTimerId = 3;
// The one-shot timer that comes once the window has first been shown and drawn: what the user
// does not need in the first moment (tooltips, the tray icon) is done then.
inline constexpr unsigned kFirstShownTimerId = 4;
// The tray icon's callback message (WM_APP + 1): the shell reports the mouse message that happened
// over the icon in its lParam. A message of its own, so that no pointer move over the window can
// ever be taken for a tray click, however wide the window is drawn.
inline constexpr unsigned kTrayMessage = 0x8001;
// Sent to the window by a control's window that was just hidden or disabled (wParam: that
// window), so that the keyboard focus does not stay where the user cannot reach it.
inline constexpr unsigned kFocusCheckMessage = 0x8002;
// Images have no window of their own: the window they lie on draws them. Outside tools (the
// end-to-end driver) ask the main window where one is: wParam is the image's identifier; with
// lParam 0 the answer is its left (low word) and top (high word), with 1 its right and bottom,
// in client coordinates of the window it is drawn on, and with 2 that window's handle; 0 for
// no such image, or one on a page that has never been in view.
inline constexpr unsigned kImagePlaceMessage = 0x8003;

// The identifier of the named control, or 0 for an unknown name.
constexpr int ControlId(std::string_view name) {
  int index = 0;
  for (std::string_view known : kControlNames) {
    if (known == name) return kFirstControlId + index;
    ++index;
  }
  return 0;
}

}  // namespace muan
