// NOT BUILT YET: placeholder so that the tree links while light control is written.
#include "core/form1.h"
namespace muan {
bool Form1::SG(std::int16_t, std::int16_t, std::int16_t) { return false; }
void Form1::CaptureSavedRamp(Handle) {}
void Form1::UpdateLightControlState() {}
void Form1::RestoreSavedRamp() {}
void Form1::OK() {}
void Form1::Restore() {}
void Form1::Protect() {}
void Form1::Fix() {}
}  // namespace muan
