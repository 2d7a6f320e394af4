/*
 * Builds the assistant's main window from one table: the constructor's initialiser list creates
 * every control with its design name, its container (null for those placed on the window itself),
 * its rectangle in twips and its first content. The body then adds tooltips, screen-reader names
 * and the first visible page, and binds events last. Controls() hands out all 48 controls in the
 * order whose position sets each one's window identifier, so that list and kControlNames in
 * control_table.h must change together.
 */
#include "base/colour.h"
#include "help/maker_site.h"
#include "pictures/picture_ids.h"
#include "view/assistant_window.h"
#include "view/window_texts.h"

namespace muan {

namespace {

// The window's background, reused for the thin strip above the browser panel; the more-settings
// window writes the same three components out again.
constexpr std::uint32_t kLavender = Rgb(206, 199, 231);
// A string of one double-quote character, given as the refused characters of the reminder text and
// the two time boxes, and also passed to the frequency combo.
const std::string kNoQuotes = "\"";

// A scrolling multi-line box. The read-only hint and about boxes pass a maximum length of 0, and
// the editable reminder text passes 255 with double quotes refused; the refused set defaults to
// empty and is moved into the settings.
TextBoxSettings MultiLine(bool readOnly, int maxLength, std::string refused = {}) {
  TextBoxSettings settings;
  settings.multiLine = true;
  settings.verticalScrollBar = true;
  settings.readOnly = readOnly;
  settings.maxLength = maxLength;
  settings.refusedChars = std::move(refused);
  return settings;
}

// Each box holds at most two characters; the hour box's tooltip asks for no leading zero, so nine
// o'clock is written "9" rather than "09".
TextBoxSettings TimeBox() {
  TextBoxSettings settings;
  settings.centred = true;
  settings.maxLength = 2;
  settings.refusedChars = kNoQuotes;
  return settings;
}

}  // namespace

// The control table: every control under the name it had in the window's first design, with its
// container, its place and size in twips, its first content and settings. The ids that outside
// tools use are in control_table.h.
AssistantWindow::AssistantWindow(WindowParts parts)
    : window("岫朗眸安 beta4", 7545, 6105, kLavender),
      settingsTab("Image1", nullptr, {240, 240, 1215, 495}, kSettingsTab),
      systemTab("Image2", nullptr, {1560, 240, 1215, 495}, kSystemTab),
      helpTab("Image3", nullptr, {2880, 240, 1215, 495}, kHelpTab),
      uptimeFigure("Label1", nullptr, {4680, 390, 90, 180}, "0", true, true),
      backButton("Image4", nullptr, {7080, 322, 330, 330}, kBackButton),
      panelStrip("Frame10", nullptr, {5160, 675, 2415, 60}, "", true, kLavender),
      helpPanel("WebBrowser1", nullptr, {5160, 720, 2415, 5415}),
      settingsPage("Frame1", nullptr, {0, 720, 5175, 5415}, "", true),
      systemPage("Frame4", nullptr, {0, 720, 5175, 5415}, "", true),
      helpPage("Frame5", nullptr, {0, 720, 5175, 5415}, "", true),
      lightFrame("Frame2", &settingsPage, {120, 360, 4935, 1335}, "光控:"),
      darkerPicture("Image7", &lightFrame, {360, 495, 360, 360}, kMoonPicture),
      lightLevel("Slider1", &lightFrame, {840, 480, 3255, 495}, -10, 10, 0),
      brighterPicture("Image8", &lightFrame, {4200, 480, 360, 360}, kSunPicture),
      soundFrame("Frame3", &settingsPage, {120, 2040, 4935, 1335}, "音控:"),
      quieterPicture("Image5", &soundFrame, {360, 480, 360, 360}, kVolumeDownPicture),
      volumeLevel("Slider2", &soundFrame, {840, 480, 3255, 495}, 0, 5, 5),
      louderPicture("Image6", &soundFrame, {4200, 480, 360, 360}, kVolumeUpPicture),
      hintFrame("Frame11", &settingsPage, {120, 3720, 3735, 1455}, "提示:"),
      hintPicture("Image10", &hintFrame, {240, 480, 615, 615}, kExclamationPicture),
      hintBox("Text1", &hintFrame, {1080, 240, 2535, 1095}, MultiLine(true, 0),
              std::string(kDefaultHint) + "\r\n"),
      applyLightButton("Command1", &settingsPage, {4080, 3840, 855, 375}, "确定(&O)"),
      restoreButton("Command2", &settingsPage, {4080, 4320, 855, 375}, "恢复(&R)"),
      protectButton("Command5", &settingsPage, {4080, 4800, 855, 375}, "保护(&B)"),
      optionsFrame("Frame9", &systemPage, {120, 360, 4935, 1335}, "选项:"),
      greenBackground("Check2", &optionsFrame, {360, 600, 1095, 255}, "绿底保护"),
      frequencyLabel("Label5", &optionsFrame, {1920, 637, 450, 180}, "频率:", true),
      popUpFrequency("Combo1", &optionsFrame, {2400, 577, 735, 300}, "120", kNoQuotes),
      chimesFrame("Frame7", &systemPage, {120, 2040, 4935, 1335}, "报时:"),
      halfHourChime("Option1", &chimesFrame, {360, 480, 975, 375}, "30分钟"),
      hourChime("Option2", &chimesFrame, {1920, 480, 975, 375}, "60分钟"),
      chimesOff("Check4", &chimesFrame, {3480, 540, 1095, 255}, "关闭"),
      reminderFrame("Frame12", &systemPage, {120, 3720, 3735, 1455}, "定时:"),
      reminderText("Text2", &reminderFrame, {120, 240, 2535, 1095},
                   MultiLine(false, 255, kNoQuotes)),
      reminderHour("Text3", &reminderFrame, {2760, 240, 375, 270}, TimeBox()),
      reminderColon("Label2", &reminderFrame, {3105, 285, 135, 195}, "："),
      reminderMinute("Text5", &reminderFrame, {3240, 240, 375, 270}, TimeBox()),
      resetReminderButton("Command7", &reminderFrame, {2760, 720, 855, 255}, "重设(&R)"),
      clearReminderButton("Command6", &reminderFrame, {2760, 1080, 855, 255}, "清空(&D)"),
      armReminderButton("Command8", &systemPage, {4080, 3840, 855, 375}, "确定(&A)"),
      saveButton("Command4", &systemPage, {4080, 4320, 855, 375}, "保存(&S)"),
      fixButton("Command3", &systemPage, {4080, 4800, 855, 375}, "纠错(&C)"),
      aboutFrame("Frame8", &helpPage, {120, 360, 4935, 3255}, "眸安·时刻保护您的健康!"),
      aboutText("Text4", &aboutFrame, {120, 360, 4695, 2655}, MultiLine(true, 0), AboutText()),
      makerFrame("Frame6", &helpPage, {120, 3960, 4935, 1215}, "关于:"),
      programPicture("Image9", &makerFrame, {1320, 360, 510, 510}, kIconPicture, true),
      copyrightLine("Label8", &makerFrame, {2040, 435, 1350, 180}, "Copyright (C) 岫朗 版权所有",
                    true, true),
      makerAddress("Label9", &makerFrame, {1920, 645, 1710, 180}, kMakerHost, true, true),
      minuteTimer{"Timer1", 60000, true, {}},
      trayMenu{"system",
               "系统菜单",
               {{"sys", "眸安", {}, false},
                {"warm", "暖色护眼(&W)", {}, false},
                {"more", "更多设置(&M)…", {}, false},
                {"autostart", "开机启动(&S)", {}, false},
                {"exit", "退出", {}, false}}},
      parts_(parts) {
  // Set before the back button's screen-reader name, which reads this tooltip back; moved below
  // that call, the name would be taken before the text exists.
  backButton.SetToolTip("返回");
  // What a screen reader names the pictures, which it cannot see.
  settingsTab.DescribeAsTab("设置", settingsPage);
  systemTab.DescribeAsTab("系统", systemPage);
  helpTab.DescribeAsTab("帮助", helpPage);
  backButton.DescribeAs(ImageRole::PushButton, backButton.ToolTip());
  darkerPicture.DescribeAs(ImageRole::Graphic, "调暗");
  brighterPicture.DescribeAs(ImageRole::Graphic, "调亮");
  quieterPicture.DescribeAs(ImageRole::Graphic, "音量减小");
  louderPicture.DescribeAs(ImageRole::Graphic, "音量增大");
  hintPicture.DescribeAs(ImageRole::Graphic, "提示");
  programPicture.DescribeAs(ImageRole::Graphic, "眸安");
  reminderHour.SetToolTip("请把“01”时设为“1”时，“09”分设为“9”分。");
  makerAddress.SetForeColour(Rgb(0, 0, 255));
  // The three pages share one rectangle, {0, 720, 5175, 5415}, so hiding two leaves the settings
  // page as the one shown. Because InView checks every container, the controls on the hidden pages
  // also stop taking the focus.
  systemPage.SetVisible(false);
  helpPage.SetVisible(false);
  // The hourly chime starts selected; the half-hour option is left unset.
  hourChime.SetValue(true);
  // Events are bound last, once every control exists and holds its first value.
  BindEvents();
}

// The order matches kControlNames: settingsTab is Image1 with identifier 1000, and makerAddress is
// Label9 with 1047. Each page and frame is listed before the controls it contains. A new control
// needs the same position in both lists, or every identifier after it shifts.
std::vector<Control*> AssistantWindow::Controls() {
  return {&settingsTab,       &systemTab,           &helpTab,
          &uptimeFigure,      &backButton,          &panelStrip,
          &helpPanel,         &settingsPage,        &systemPage,
          &helpPage,          &lightFrame,          &darkerPicture,
          &lightLevel,        &brighterPicture,     &soundFrame,
          &quieterPicture,    &volumeLevel,         &louderPicture,
          &hintFrame,         &hintPicture,         &hintBox,
          &applyLightButton,  &restoreButton,       &protectButton,
          &optionsFrame,      &greenBackground,     &frequencyLabel,
          &popUpFrequency,    &chimesFrame,         &halfHourChime,
          &hourChime,         &chimesOff,           &reminderFrame,
          &reminderText,      &reminderHour,        &reminderColon,
          &reminderMinute,    &resetReminderButton, &clearReminderButton,
          &armReminderButton, &saveButton,          &fixButton,
          &aboutFrame,        &aboutText,           &makerFrame,
          &programPicture,    &copyrightLine,       &makerAddress};
}

}  // namespace muan
