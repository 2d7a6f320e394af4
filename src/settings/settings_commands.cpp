// NOT BUILT YET: placeholder so that the tree links while the settings file is written.
#include "core/form1.h"
namespace muan {
SettingsOutcome Form1::LoadSettings() { return SettingsOutcome::Missing; }
void Form1::ReportSettingsOutcome(SettingsOutcome) {}
void Form1::Save() {}
}  // namespace muan
