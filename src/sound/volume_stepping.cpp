// NOT BUILT YET: placeholder so that the tree links while volume stepping is written.
#include "core/form1.h"
namespace muan {
void Form1::sm() {}
void Form1::VolumeUp(int) {}
void Form1::VolumeDown(int) {}
void Form1::Slider2_MouseDown() {}
void Form1::Slider2_Change() {}
}  // namespace muan
