// NOT BUILT YET: placeholder so that the tree links while the minute tick is written.
#include "core/form1.h"
namespace muan {
void Form1::MinuteTick() {}
}  // namespace muan
