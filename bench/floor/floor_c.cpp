// Floor C: a tool window with a Chinese caption, a label in the message font and one trackbar,
// common controls 6 by its manifest: what any small program of this kind costs.
#include "floor_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (muan_floor::CreateFloorWindow(instance, L"眸安 基准 C") == nullptr) return 1;
  return muan_floor::RunFloor();
}
