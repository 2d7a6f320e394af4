/*
 * Builds the more-settings window: its initialiser list creates each control with its container,
 * its rectangle in twips and its first content. The body fills the mode and place lists, sets the
 * slider's ticks, links each access-key label to the control beside it, and binds events last. It
 * keeps a reference to the main window alongside the shared parts. Controls() fixes identifiers
 * from 2000 in the order of kMoreSettingsControlNames, and FocusOrder() gives the Tab order over
 * the controls a user can reach.
 */
#include "base/colour.h"
#include "base/colour_temperature.h"
#include "view/more_settings_window.h"
#include "warmth/cities.h"

namespace muan {

namespace {

// A plain single-line box with only a length limit: 5 for the two times, 2 for the fade and break
// minutes, 8 for latitude and 9 for longitude, one more since longitudes run to three whole
// digits.
TextBoxSettings Field(int maxLength) {
  TextBoxSettings settings;
  settings.maxLength = maxLength;
  return settings;
}

// A read-only scrolling multi-line box, used as the list of displays; no length limit is set.
TextBoxSettings ListBox() {
  TextBoxSettings settings;
  settings.multiLine = true;
  settings.verticalScrollBar = true;
  settings.readOnly = true;
  return settings;
}

}  // namespace

// The window's control table: every control with its container, its place and size in twips and
// its first content. The identifiers that outside tools use are in control_table.h.
MoreSettingsWindow::MoreSettingsWindow(AssistantWindow& main, WindowParts parts)
    : window("眸安 更多设置", 7200, 8880, Rgb(206, 199, 231)),
      warmFrame("WarmFrame", nullptr, {120, 60, 6960, 3300}, "暖色护眼:"),
      modeLabel("ModeLabel", &warmFrame, {240, 405, 960, 180}, "模式(&O):", true),
      warmMode("WarmMode", &warmFrame, {1320, 345, 2160, 300}, ""),
      nightLabel("NightLabel", &warmFrame, {240, 885, 1080, 180}, "夜间色温(&T):", true),
      nightKelvin("NightKelvin", &warmFrame, {1320, 780, 4320, 420}, kWarmestKelvin / 100,
                  kNeutralKelvin / 100, 34),
      nightValue("NightValue", &warmFrame, {5760, 885, 960, 180}, "3400 K", true),
      fromLabel("FromLabel", &warmFrame, {240, 1365, 600, 180}, "从(&F):", true),
      fromTime("FromTime", &warmFrame, {1320, 1305, 840, 300}, Field(5)),
      toLabel("ToLabel", &warmFrame, {2280, 1365, 600, 180}, "到(&U):", true),
      toTime("ToTime", &warmFrame, {2880, 1305, 840, 300}, Field(5)),
      fadeLabel("FadeLabel", &warmFrame, {3960, 1365, 840, 180}, "渐变(&G):", true),
      fadeMinutes("FadeMinutes", &warmFrame, {4860, 1305, 600, 300}, Field(2)),
      fadeUnit("FadeUnit", &warmFrame, {5580, 1365, 600, 180}, "分钟", true),
      placeLabel("PlaceLabel", &warmFrame, {240, 1845, 960, 180}, "地点(&P):", true),
      place("Place", &warmFrame, {1320, 1785, 2160, 300}, ""),
      latitudeLabel("LatitudeLabel", &warmFrame, {240, 2325, 960, 180}, "纬度(&L):", true),
      latitude("Latitude", &warmFrame, {1320, 2265, 1200, 300}, Field(8)),
      longitudeLabel("LongitudeLabel", &warmFrame, {2760, 2325, 960, 180}, "经度(&N):", true),
      longitude("Longitude", &warmFrame, {3720, 2265, 1200, 300}, Field(9)),
      sunNote("SunNote", &warmFrame, {240, 2745, 6480, 420}, ""),
      displaysFrame("DisplaysFrame", nullptr, {120, 3480, 6960, 1860}, "显示器:"),
      displaysList("DisplaysList", &displaysFrame, {240, 300, 6480, 960}, ListBox()),
      widenRangeButton("WidenRange", &displaysFrame, {240, 1380, 2520, 375}, "扩大调节范围(&E)…"),
      defaultRangeButton("DefaultRange", &displaysFrame, {2880, 1380, 2520, 375},
                         "恢复默认范围(&D)"),
      keysFrame("KeysFrame", nullptr, {120, 5460, 6960, 1620}, "快捷键:"),
      darkerLabel("DarkerLabel", &keysFrame, {240, 405, 960, 180}, "调暗(&1):", true),
      darkerKey("DarkerKey", &keysFrame, {1320, 345, 2040, 300}),
      lighterLabel("LighterLabel", &keysFrame, {3600, 405, 960, 180}, "调亮(&2):", true),
      lighterKey("LighterKey", &keysFrame, {4680, 345, 2040, 300}),
      restoreLabel("RestoreLabel", &keysFrame, {240, 825, 960, 180}, "恢复(&3):", true),
      restoreKey("RestoreKey", &keysFrame, {1320, 765, 2040, 300}),
      warmKeyLabel("WarmKeyLabel", &keysFrame, {3600, 825, 960, 180}, "暖色(&4):", true),
      warmKey("WarmKey", &keysFrame, {4680, 765, 2040, 300}),
      keysNote("KeysNote", &keysFrame, {240, 1200, 6480, 300}, ""),
      otherFrame("OtherFrame", nullptr, {120, 7200, 6960, 1080}, "其他:"),
      signInStart("SignInStart", &otherFrame, {240, 330, 1920, 255}, "开机启动(&S)"),
      quietFullScreen("QuietFullScreen", &otherFrame, {2400, 330, 2640, 255}, "全屏时不打扰(&Q)"),
      breakLabel("BreakLabel", &otherFrame, {240, 660, 1320, 180}, "自然休息(&B):", true),
      breakMinutes("BreakMinutes", &otherFrame, {1560, 600, 600, 300}, Field(2)),
      breakUnit("BreakUnit", &otherFrame, {2280, 660, 4200, 180}, "分钟（0 为不用，或 3 到 60）",
                true),
      okButton("OkButton", nullptr, {3840, 8400, 1020, 375}, "确定"),
      cancelButton("CancelButton", nullptr, {4980, 8400, 1020, 375}, "取消"),
      applyButton("ApplyButton", nullptr, {6060, 8400, 1020, 375}, "应用(&A)"),
      main_(main),
      parts_(parts) {
  // The four modes are added in this order, so their positions in the list follow it; the list is
  // made choice-only after it is filled.
  for (const char* mode : {"关闭", "始终开启", "按时间", "日落到日出"}) warmMode.AddItem(mode);
  warmMode.MakeChoiceOnly();
  // Cities come first, in the order Cities() gives them, and kOwnPlace comes last, at the position
  // equal to the number of cities.
  for (const City& city : Cities()) place.AddItem(std::string(city.name));
  place.AddItem(kOwnPlace);
  place.MakeChoiceOnly();
  // The slider counts hundreds of kelvin, so its first value of 34 matches the 3400 K caption, and
  // a tick every 5 marks each 500 K.
  nightKelvin.SetTickEvery(5);
  // Each of the 13 captions carrying an access key gets the control it names as buddy; the
  // captions without one (the kelvin value and the two unit labels) get none.
  modeLabel.buddy = &warmMode;
  nightLabel.buddy = &nightKelvin;
  fromLabel.buddy = &fromTime;
  toLabel.buddy = &toTime;
  fadeLabel.buddy = &fadeMinutes;
  placeLabel.buddy = &place;
  latitudeLabel.buddy = &latitude;
  longitudeLabel.buddy = &longitude;
  darkerLabel.buddy = &darkerKey;
  lighterLabel.buddy = &lighterKey;
  restoreLabel.buddy = &restoreKey;
  warmKeyLabel.buddy = &warmKey;
  breakLabel.buddy = &breakMinutes;
  BindEvents();
}

// The order is that of kMoreSettingsControlNames: WarmFrame gets 2000 and ApplyButton 2042, and
// each frame comes before what it contains.
std::vector<Control*> MoreSettingsWindow::Controls() {
  return {&warmFrame,       &modeLabel,        &warmMode,
          &nightLabel,      &nightKelvin,      &nightValue,
          &fromLabel,       &fromTime,         &toLabel,
          &toTime,          &fadeLabel,        &fadeMinutes,
          &fadeUnit,        &placeLabel,       &place,
          &latitudeLabel,   &latitude,         &longitudeLabel,
          &longitude,       &sunNote,          &displaysFrame,
          &displaysList,    &widenRangeButton, &defaultRangeButton,
          &keysFrame,       &darkerLabel,      &darkerKey,
          &lighterLabel,    &lighterKey,       &restoreLabel,
          &restoreKey,      &warmKeyLabel,     &warmKey,
          &keysNote,        &otherFrame,       &signInStart,
          &quietFullScreen, &breakLabel,       &breakMinutes,
          &breakUnit,       &okButton,         &cancelButton,
          &applyButton};
}

// Only the 21 controls that accept input, frame by frame from the top of the window down, ending
// with OK, Cancel and Apply.
std::vector<const Control*> MoreSettingsWindow::FocusOrder() const {
  return {&warmMode,         &nightKelvin,        &fromTime,
          &toTime,           &fadeMinutes,        &place,
          &latitude,         &longitude,          &displaysList,
          &widenRangeButton, &defaultRangeButton, &darkerKey,
          &lighterKey,       &restoreKey,         &warmKey,
          &signInStart,      &quietFullScreen,    &breakMinutes,
          &okButton,         &cancelButton,       &applyButton};
}

}  // namespace muan
