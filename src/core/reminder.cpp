// NOT BUILT YET: placeholder so that the tree links while the reminder is written.
#include "core/form1.h"
namespace muan {
void Form1::Arm() {}
void Form1::Reset() {}
void Form1::Clear() {}
void Form1::ReminderCheck() {}
}  // namespace muan
