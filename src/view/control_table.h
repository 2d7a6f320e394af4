#pragma once

#include <string_view>

namespace muan {

// The one place where the controls keep the names they had in the window's first design
// (Command8, Check4 ...): control_table.cpp gives each its place, size and first content under
// that name, and here each gets its window identifier, 1000 + its place in this list, which is
// the order of AssistantWindow::Controls(). Outside tools (the end-to-end driver) find controls
// by these names and numbers; everywhere else a control is named for what it is.
inline constexpr std::string_view kControlNames[] = {
    "Image1",   "Image2",   "Image3",  "Label1",  "Image4",  "Frame10",  "WebBrowser1", "Frame1",
    "Frame4",   "Frame5",   "Frame2",  "Image7",  "Slider1", "Image8",   "Frame3",      "Image5",
    "Slider2",  "Image6",   "Frame11", "Image10", "Text1",   "Command1", "Command2",    "Command5",
    "Frame9",   "Check2",   "Label5",  "Combo1",  "Frame7",  "Option1",  "Option2",     "Check4",
    "Frame12",  "Text2",    "Text3",   "Label2",  "Text5",   "Command7", "Command6",    "Command8",
    "Command4", "Command3", "Frame8",  "Text4",   "Frame6",  "Image9",   "Label8",      "Label9"};

inline constexpr int kFirstControlId = 1000;

// The controls of the "更多设置" window, newer than the window's first design and named for what
// they are; identifiers 2000 + their place in this list, the order of
// MoreSettingsWindow::Controls().
inline constexpr std::string_view kMoreSettingsControlNames[] = {
    "WarmFrame",     "ModeLabel",     "WarmMode",      "NightLabel",    "NightKelvin",
    "NightValue",    "FromLabel",     "FromTime",      "ToLabel",       "ToTime",
    "FadeLabel",     "FadeMinutes",   "FadeUnit",      "PlaceLabel",    "Place",
    "LatitudeLabel", "Latitude",      "LongitudeLabel", "Longitude",    "SunNote",
    "DisplaysFrame", "DisplaysList",  "WidenRange",    "DefaultRange",  "KeysFrame",
    "DarkerLabel",   "DarkerKey",     "LighterLabel",  "LighterKey",    "RestoreLabel",
    "RestoreKey",    "WarmKeyLabel",  "WarmKey",       "KeysNote",      "OtherFrame",
    "SignInStart",   "QuietFullScreen", "BreakLabel",  "BreakMinutes",  "BreakUnit",
    "OkButton",      "CancelButton",  "ApplyButton"};

inline constexpr int kFirstMoreSettingsId = 2000;

// The identifier of the named control of either window, or 0 for an unknown name.
constexpr int ControlId(std::string_view name) {
  int index = 0;
  for (std::string_view known : kControlNames) {
    if (known == name) return kFirstControlId + index;
    ++index;
  }
  index = 0;
  for (std::string_view known : kMoreSettingsControlNames) {
    if (known == name) return kFirstMoreSettingsId + index;
    ++index;
  }
  return 0;
}

}  // namespace muan
