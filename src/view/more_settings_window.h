#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/display_controls.h"
#include "controls/form_view.h"
#include "controls/form_window.h"
#include "controls/hot_key_box.h"
#include "controls/text_boxes.h"
#include "controls/trackbar.h"
#include "view/assistant_window.h"

namespace muan {

// The place list's last item: the latitude and longitude as typed.
inline constexpr const char* kOwnPlace = "自定义";
inline constexpr const char* kMoreSettingsTitle = "更多设置";

// The "眸安 更多设置" window: warm light and its schedule, the displays and what they accept,
// the global keys, starting with Windows and the quiet rules. Its changes count when the user
// presses 确定 or 应用; 取消 (or the close box) puts back what the displays showed before. The
// night temperature shows on the displays while the slider is dragged.
class MoreSettingsWindow final : public FormView {
 public:
  MoreSettingsWindow(AssistantWindow& main, WindowParts parts);
  MoreSettingsWindow(const MoreSettingsWindow&) = delete;
  MoreSettingsWindow& operator=(const MoreSettingsWindow&) = delete;

  FormWindow& Form() override { return window; }
  std::vector<Control*> Controls() override;
  std::vector<const Control*> FocusOrder() const override;
  CommandButton* DefaultButton() override { return &okButton; }
  CommandButton* CancelButton() override { return &cancelButton; }

  FormWindow window;
  Frame warmFrame;
  Label modeLabel;
  ComboBox warmMode;
  Label nightLabel;
  Trackbar nightKelvin;  // in hundreds of kelvin: 19..65
  Label nightValue;
  Label fromLabel;
  TextBox fromTime;
  Label toLabel;
  TextBox toTime;
  Label fadeLabel;
  TextBox fadeMinutes;
  Label fadeUnit;
  Label placeLabel;
  ComboBox place;
  Label latitudeLabel;
  TextBox latitude;
  Label longitudeLabel;
  TextBox longitude;
  Label sunNote;
  Frame displaysFrame;
  TextBox displaysList;
  CommandButton widenRangeButton;
  CommandButton defaultRangeButton;
  Frame keysFrame;
  Label darkerLabel;
  HotKeyBox darkerKey;
  Label lighterLabel;
  HotKeyBox lighterKey;
  Label restoreLabel;
  HotKeyBox restoreKey;
  Label warmKeyLabel;
  HotKeyBox warmKey;
  Label keysNote;
  Frame otherFrame;
  CheckBox signInStart;
  CheckBox quietFullScreen;
  Label breakLabel;
  TextBox breakMinutes;
  Label breakUnit;
  CommandButton okButton;
  CommandButton cancelButton;
  CommandButton applyButton;

  // Shows the window with the settings in use; brought forward when it is open already.
  void Open();
  // 应用: checks what the user entered, saves muan.ini and puts the settings to use; false (and
  // the user told what to mend) when an entry is not accepted.
  bool Apply();
  // 确定: Apply and close.
  void Confirm();
  // 取消 and the close box: the displays show again what the settings in use make them show.
  void Cancel();

  // What the displays list and the range buttons show, taken afresh.
  void ShowDisplays();
  // Asks, and only then widens the range Windows allows, or puts the default back.
  void WidenRange();
  void DefaultRange();

 private:
  void BindEvents();
  void ShowSettings(const MoreSettings& settings);
  // The settings as the controls hold them; nothing (and `problem` set) when an entry is not
  // accepted.
  std::optional<MoreSettings> Entered(std::string& problem) const;
  // Which entries count for the mode chosen.
  void ShowMode();
  void ShowNightValue();
  void ShowSunNote();
  void ShowKeysNote();
  void ChoosePlaceFromCoordinates();

  AssistantWindow& main_;
  WindowParts parts_;
  // Filling the controls from code: their change events are not the user's edits.
  bool filling_ = false;
};

}  // namespace muan
