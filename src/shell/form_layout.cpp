/*
 * Builds Form1's window with every control in its container, its place and size in twips and its
 * first content, then sets what the constructor list does not and binds the events. The three page
 * frames share one rectangle below the tabs, and only Frame1 is left visible, so the Settings page
 * shows first; the browser panel sits to their right. Controls hands back the same controls, each
 * frame ahead of what it holds.
 */
#include "core/colours.h"
#include "core/form1.h"
#include "shell/pictures.h"
#include "shell/window_texts.h"

namespace muan {

namespace {

// Used for both the window's background and the thin Frame10 strip over the browser panel.
constexpr std::uint32_t kLavender = Rgb(206, 199, 231);
// A lone double quote, given as the refused characters of the frequency box, the reminder text and
// both time boxes.
const std::string kNoQuotes = "\"";

// Every multi-line box gets a vertical scroll bar; of the three built here only Text2 is editable,
// limited to 255 characters.
TextBoxSettings MultiLine(bool readOnly, int maxLength, std::string refused = {}) {
  TextBoxSettings settings;
  settings.multiLine = true;
  settings.verticalScrollBar = true;
  settings.readOnly = readOnly;
  settings.maxLength = maxLength;
  settings.refusedChars = std::move(refused);
  return settings;
}

// A centred box of at most two characters for the reminder's hour or minute; Text3 and Text5 both
// use it.
TextBoxSettings TimeBox() {
  TextBoxSettings settings;
  settings.centred = true;
  settings.maxLength = 2;
  settings.refusedChars = kNoQuotes;
  return settings;
}

}  // namespace

// The window's layout: every control with its place and size in twips, its container, its
// initial content and settings.
Form1::Form1(Services& servicesIn)
    : services(servicesIn),
      window("岫朗眸安 beta4", 7545, 6105, kLavender),
      Image1("Image1", nullptr, {240, 240, 1215, 495}, 101),
      Image2("Image2", nullptr, {1560, 240, 1215, 495}, 103),
      Image3("Image3", nullptr, {2880, 240, 1215, 495}, 105),
      Label1("Label1", nullptr, {4680, 390, 90, 180}, "0", true, true),
      Image4("Image4", nullptr, {7080, 322, 330, 330}, 107),
      Frame10("Frame10", nullptr, {5160, 675, 2415, 60}, "", true, kLavender),
      WebBrowser1("WebBrowser1", nullptr, {5160, 720, 2415, 5415}),
      Frame1("Frame1", nullptr, {0, 720, 5175, 5415}, "", true),
      Frame4("Frame4", nullptr, {0, 720, 5175, 5415}, "", true),
      Frame5("Frame5", nullptr, {0, 720, 5175, 5415}, "", true),
      Frame2("Frame2", &Frame1, {120, 360, 4935, 1335}, "光控:"),
      Image7("Image7", &Frame2, {360, 495, 360, 360}, kMoonPicture),
      Slider1("Slider1", &Frame2, {840, 480, 3255, 495}, -10, 10, 0),
      Image8("Image8", &Frame2, {4200, 480, 360, 360}, kSunPicture),
      Frame3("Frame3", &Frame1, {120, 2040, 4935, 1335}, "音控:"),
      Image5("Image5", &Frame3, {360, 480, 360, 360}, kVolumeDownPicture),
      Slider2("Slider2", &Frame3, {840, 480, 3255, 495}, 0, 5, 5),
      Image6("Image6", &Frame3, {4200, 480, 360, 360}, kVolumeUpPicture),
      Frame11("Frame11", &Frame1, {120, 3720, 3735, 1455}, "提示:"),
      Image10("Image10", &Frame11, {240, 480, 615, 615}, kExclamationPicture),
      Text1("Text1", &Frame11, {1080, 240, 2535, 1095}, MultiLine(true, 0),
            std::string(kDefaultHint) + "\r\n"),
      Command1("Command1", &Frame1, {4080, 3840, 855, 375}, "确定(&O)"),
      Command2("Command2", &Frame1, {4080, 4320, 855, 375}, "恢复(&R)"),
      Command5("Command5", &Frame1, {4080, 4800, 855, 375}, "保护(&B)"),
      Frame9("Frame9", &Frame4, {120, 360, 4935, 1335}, "选项:"),
      Check2("Check2", &Frame9, {360, 600, 1095, 255}, "绿底保护"),
      Label5("Label5", &Frame9, {1920, 637, 450, 180}, "频率:", true),
      Combo1("Combo1", &Frame9, {2400, 577, 735, 300}, "120", kNoQuotes),
      Frame7("Frame7", &Frame4, {120, 2040, 4935, 1335}, "报时:"),
      Option1("Option1", &Frame7, {360, 480, 975, 375}, "30分钟"),
      Option2("Option2", &Frame7, {1920, 480, 975, 375}, "60分钟"),
      Check4("Check4", &Frame7, {3480, 540, 1095, 255}, "关闭"),
      Frame12("Frame12", &Frame4, {120, 3720, 3735, 1455}, "定时:"),
      Text2("Text2", &Frame12, {120, 240, 2535, 1095}, MultiLine(false, 255, kNoQuotes)),
      Text3("Text3", &Frame12, {2760, 240, 375, 270}, TimeBox()),
      Label2("Label2", &Frame12, {3105, 285, 135, 195}, "："),
      Text5("Text5", &Frame12, {3240, 240, 375, 270}, TimeBox()),
      Command7("Command7", &Frame12, {2760, 720, 855, 255}, "重设(&R)"),
      Command6("Command6", &Frame12, {2760, 1080, 855, 255}, "清空(&D)"),
      Command8("Command8", &Frame4, {4080, 3840, 855, 375}, "确定(&A)"),
      Command4("Command4", &Frame4, {4080, 4320, 855, 375}, "保存(&S)"),
      Command3("Command3", &Frame4, {4080, 4800, 855, 375}, "纠错(&C)"),
      Frame8("Frame8", &Frame5, {120, 360, 4935, 3255}, "眸安·时刻保护您的健康!"),
      Text4("Text4", &Frame8, {120, 360, 4695, 2655}, MultiLine(true, 0), AboutText()),
      Frame6("Frame6", &Frame5, {120, 3960, 4935, 1215}, "关于:"),
      Image9("Image9", &Frame6, {1320, 360, 510, 510}, kIconPicture, true),
      Label8("Label8", &Frame6, {2040, 435, 1350, 180}, "Copyright (C) 岫朗 版权所有", true, true),
      Label9("Label9", &Frame6, {1920, 645, 1710, 180}, kMakerHost, true, true),
      Timer1{"Timer1", 60000, true, {}},
      system{"system", "系统菜单", {{"sys", "眸安", {}}, {"exit", "退出", {}}}} {
  // Tooltips and the link colour are set after construction; the Label9 address shows in pure
  // blue.
  Image4.SetToolTip("返回");
  Text3.SetToolTip("请把“01”时设为“1”时，“09”分设为“9”分。");
  Label9.SetForeColour(Rgb(0, 0, 255));
  // Of the three stacked pages only Frame1, the Settings page, stays visible at first.
  Frame4.SetVisible(false);
  Frame5.SetVisible(false);
  // The 60-minute chime interval is chosen by default.
  Option2.SetValue(true);
  // Binding comes last, once every control the handlers touch is built.
  BindEvents();
}

// Lists the 48 controls in the constructor list's order, each frame before the controls placed in
// it; the window, Timer1 and the system menu are not in the list.
std::vector<Control*> Form1::Controls() {
  return {&Image1,   &Image2,   &Image3,  &Label1,  &Image4,  &Frame10,  &WebBrowser1, &Frame1,
          &Frame4,   &Frame5,   &Frame2,  &Image7,  &Slider1, &Image8,   &Frame3,      &Image5,
          &Slider2,  &Image6,   &Frame11, &Image10, &Text1,   &Command1, &Command2,    &Command5,
          &Frame9,   &Check2,   &Label5,  &Combo1,  &Frame7,  &Option1,  &Option2,     &Check4,
          &Frame12,  &Text2,    &Text3,   &Label2,  &Text5,   &Command7, &Command6,    &Command8,
          &Command4, &Command3, &Frame8,  &Text4,   &Frame6,  &Image9,   &Label8,      &Label9};
}

}  // namespace muan
