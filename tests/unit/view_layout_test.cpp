/*
 * Pins the main window's layout. Each control, in the order the window creates it, is checked
 * against a table row giving its member, its name from the first design, its id and a one-line
 * description. Describe builds that line from the control's container, place, kind, content,
 * settings and first state. It switches on ControlKind, casts to the concrete type, then adds the
 * tooltip, hidden and disabled flags that any control can have. Other tests check that unknown
 * names get no id, that containers list their contents, the window's caption, size, colour, timer
 * and tray menu before and after start-up, and the shape of the About text when split at CR LF
 * pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/app_fixture.h"
#include "view/control_table.h"

namespace muan {
namespace {

using testing::AppFixture;

// Turns each CR and each LF into a backslash and a letter, so a multi-line text box still gives a
// one-line description that a C++ literal can spell; every other byte, multi-byte UTF-8 included,
// is copied unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Reads the colour with red in the low byte, green in the next and blue in the third; a packed
// value whose bytes are 206, 199 and 231 from the low end gives "RGB(206, 199, 231)". The top byte
// is ignored.
std::string ColourText(std::uint32_t colour) {
  return "RGB(" + std::to_string(colour & 0xFF) + ", " + std::to_string((colour >> 8) & 0xFF) +
         ", " + std::to_string((colour >> 16) & 0xFF) + ")";
}

// Adds only the settings that differ from a plain box, each with a leading space, so a default box
// adds nothing; "borderless" is written when the border is off, and a maxLength of 0 counts as no
// limit and is left out.
void DescribeTextBoxSettings(std::ostringstream& out, const TextBoxSettings& settings) {
  if (settings.multiLine) out << " multi-line";
  if (settings.verticalScrollBar) out << " scroll";
  if (settings.readOnly) out << " read-only";
  if (settings.centred) out << " centred";
  if (!settings.border) out << " borderless";
  if (settings.maxLength != 0) out << " max " << settings.maxLength;
  if (!settings.refusedChars.empty()) out << " refuses " << settings.refusedChars;
}

// Everything the table fixes about a control, in one line: its container (by its old name), its
// place and size in twips, its kind, first content and settings, and its first state. A text
// box's text is left out when `withText` is false.
std::string Describe(const Control& control, bool withText) {
  std::ostringstream out;
  const Place& place = control.Placement();
  // A control with no container sits directly on the window, which the first design named Form1,
  // so that name is written for it.
  out << (control.Container() != nullptr ? control.Container()->Name() : "Form1") << " "
      << place.left << "," << place.top << " " << place.width << "x" << place.height << " ";
  switch (control.Kind()) {
    case ControlKind::Frame:
    case ControlKind::BorderlessFrame: {
      // The cast is sound only because Kind() was matched first; the same holds for each case
      // below.
      const auto& frame = static_cast<const Frame&>(control);
      out << (control.Kind() == ControlKind::Frame ? "frame" : "borderless frame") << " \""
          << frame.Caption() << "\"";
      // Background and ForeColour are optional, so a frame or label that keeps its default colour
      // adds nothing here.
      if (frame.Background()) out << " background " << ColourText(*frame.Background());
      break;
    }
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      out << "label \"" << label.Caption() << "\"";
      if (label.AutoSize()) out << " sizes itself";
      if (label.Transparent()) out << " transparent";
      if (label.ForeColour()) out << " text " << ColourText(*label.ForeColour());
      break;
    }
    case ControlKind::Image: {
      const auto& image = static_cast<const Image&>(control);
      out << "image " << image.Picture();
      if (image.Border()) out << " border";
      break;
    }
    case ControlKind::TextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      out << "text box";
      // Escaped keeps the CR LF inside a box's text from splitting the line; Text4 is described
      // without its text and its text is checked in TheAboutTextHasItsShape.
      if (withText) out << " \"" << Escaped(box.Text()) << "\"";
      DescribeTextBoxSettings(out, box.Settings());
      break;
    }
    case ControlKind::HotKeyBox:
      out << "hot-key field";
      break;
    case ControlKind::ComboBox: {
      const auto& combo = static_cast<const ComboBox&>(control);
      out << "combo box \"" << combo.Text() << "\" items " << combo.Items().size();
      if (!combo.RefusedChars().empty()) out << " refuses " << combo.RefusedChars();
      break;
    }
    case ControlKind::CommandButton:
      out << "button \"" << static_cast<const CommandButton&>(control).Caption() << "\"";
      break;
    case ControlKind::CheckBox: {
      const auto& box = static_cast<const CheckBox&>(control);
      out << "check box \"" << box.Caption() << "\" value " << box.Value();
      break;
    }
    case ControlKind::OptionButton: {
      const auto& option = static_cast<const OptionButton&>(control);
      out << "option \"" << option.Caption() << "\"" << (option.Value() ? " selected" : "");
      break;
    }
    case ControlKind::Trackbar: {
      const auto& slider = static_cast<const Trackbar&>(control);
      out << "trackbar " << slider.Min() << ".." << slider.Max() << " value " << slider.Value();
      break;
    }
    case ControlKind::WebBrowser:
      out << "web browser";
      break;
  }
  // These three are written after the kind-specific part and in this fixed order, so the table
  // rows must end in the same order, for example "... tip \"...\" hidden".
  if (!control.ToolTip().empty()) out << " tip \"" << control.ToolTip() << "\"";
  if (!control.Visible()) out << " hidden";
  if (!control.Enabled()) out << " disabled";
  return out.str();
}

// The text box holds a real CR LF at the end; after Escaped it becomes a backslash, r, backslash,
// n, which is what the doubled backslashes in this literal spell.
const char* const kHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。\\r\\n";

// One control of the table: the member, the name it had in the window's first design (its
// window id's name) and what it is before start-up.
struct Row {
  const Control* control;
  std::string oldName;
  std::string description;
};

// Every control in the order the window creates them, containers before their contents: the
// member, its old name, container (by old name), place (left, top, width x height in twips),
// kind and content, settings and first state.
std::vector<Row> ControlTable(const AssistantWindow& w) {
  // The rows must stay in the window's creation order: the test compares row i with Controls()[i]
  // and with id kFirstControlId + i, so inserting a row in the wrong place shifts every id after
  // it.
  return {
      {&w.settingsTab, "Image1", "Form1 240,240 1215x495 image 101"},
      {&w.systemTab, "Image2", "Form1 1560,240 1215x495 image 103"},
      {&w.helpTab, "Image3", "Form1 2880,240 1215x495 image 105"},
      {&w.uptimeFigure, "Label1", "Form1 4680,390 90x180 label \"0\" sizes itself transparent"},
      {&w.backButton, "Image4", "Form1 7080,322 330x330 image 107 tip \"返回\""},
      {&w.panelStrip, "Frame10",
       "Form1 5160,675 2415x60 borderless frame \"\" background RGB(206, 199, 231)"},
      {&w.helpPanel, "WebBrowser1", "Form1 5160,720 2415x5415 web browser"},
      {&w.settingsPage, "Frame1", "Form1 0,720 5175x5415 borderless frame \"\""},
      {&w.systemPage, "Frame4", "Form1 0,720 5175x5415 borderless frame \"\" hidden"},
      {&w.helpPage, "Frame5", "Form1 0,720 5175x5415 borderless frame \"\" hidden"},

      {&w.lightFrame, "Frame2", "Frame1 120,360 4935x1335 frame \"光控:\""},
      {&w.darkerPicture, "Image7", "Frame2 360,495 360x360 image 111"},
      {&w.lightLevel, "Slider1", "Frame2 840,480 3255x495 trackbar -10..10 value 0"},
      {&w.brighterPicture, "Image8", "Frame2 4200,480 360x360 image 112"},
      {&w.soundFrame, "Frame3", "Frame1 120,2040 4935x1335 frame \"音控:\""},
      {&w.quieterPicture, "Image5", "Frame3 360,480 360x360 image 113"},
      {&w.volumeLevel, "Slider2", "Frame3 840,480 3255x495 trackbar 0..5 value 5"},
      {&w.louderPicture, "Image6", "Frame3 4200,480 360x360 image 114"},
      {&w.hintFrame, "Frame11", "Frame1 120,3720 3735x1455 frame \"提示:\""},
      {&w.hintPicture, "Image10", "Frame11 240,480 615x615 image 115"},
      {&w.hintBox, "Text1",
       std::string("Frame11 1080,240 2535x1095 text box \"") + kHint +
           "\" multi-line scroll read-only"},
      {&w.applyLightButton, "Command1", "Frame1 4080,3840 855x375 button \"确定(&O)\""},
      {&w.restoreButton, "Command2", "Frame1 4080,4320 855x375 button \"恢复(&R)\""},
      {&w.protectButton, "Command5", "Frame1 4080,4800 855x375 button \"保护(&B)\""},

      {&w.optionsFrame, "Frame9", "Frame4 120,360 4935x1335 frame \"选项:\""},
      {&w.greenBackground, "Check2", "Frame9 360,600 1095x255 check box \"绿底保护\" value 0"},
      {&w.frequencyLabel, "Label5", "Frame9 1920,637 450x180 label \"频率:\" sizes itself"},
      // The settings file quotes its texts: a quote cannot be typed into what it keeps.
      {&w.popUpFrequency, "Combo1", "Frame9 2400,577 735x300 combo box \"120\" items 0 refuses \""},
      {&w.chimesFrame, "Frame7", "Frame4 120,2040 4935x1335 frame \"报时:\""},
      {&w.halfHourChime, "Option1", "Frame7 360,480 975x375 option \"30分钟\""},
      {&w.hourChime, "Option2", "Frame7 1920,480 975x375 option \"60分钟\" selected"},
      {&w.chimesOff, "Check4", "Frame7 3480,540 1095x255 check box \"关闭\" value 0"},
      {&w.reminderFrame, "Frame12", "Frame4 120,3720 3735x1455 frame \"定时:\""},
      {&w.reminderText, "Text2",
       "Frame12 120,240 2535x1095 text box \"\" multi-line scroll max 255 refuses \""},
      {&w.reminderHour, "Text3",
       "Frame12 2760,240 375x270 text box \"\" centred max 2 refuses \" "
       "tip \"请把“01”时设为“1”时，“09”分设为“9”分。\""},
      {&w.reminderColon, "Label2", "Frame12 3105,285 135x195 label \"：\""},
      {&w.reminderMinute, "Text5",
       "Frame12 3240,240 375x270 text box \"\" centred max 2 refuses \""},
      {&w.resetReminderButton, "Command7", "Frame12 2760,720 855x255 button \"重设(&R)\""},
      {&w.clearReminderButton, "Command6", "Frame12 2760,1080 855x255 button \"清空(&D)\""},
      {&w.armReminderButton, "Command8", "Frame4 4080,3840 855x375 button \"确定(&A)\""},
      {&w.saveButton, "Command4", "Frame4 4080,4320 855x375 button \"保存(&S)\""},
      {&w.fixButton, "Command3", "Frame4 4080,4800 855x375 button \"纠错(&C)\""},

      {&w.aboutFrame, "Frame8", "Frame5 120,360 4935x3255 frame \"眸安·时刻保护您的健康!\""},
      // Its text, the About text, is checked on its own below.
      {&w.aboutText, "Text4", "Frame8 120,360 4695x2655 text box multi-line scroll read-only"},
      {&w.makerFrame, "Frame6", "Frame5 120,3960 4935x1215 frame \"关于:\""},
      {&w.programPicture, "Image9", "Frame6 1320,360 510x510 image 116 border"},
      {&w.copyrightLine, "Label8",
       "Frame6 2040,435 1350x180 label \"Copyright (C) 岫朗 版权所有\" sizes itself "
       "transparent"},
      {&w.makerAddress, "Label9",
       "Frame6 1920,645 1710x180 label \"www.xiulang.cn\" sizes itself transparent "
       "text RGB(0, 0, 255)"},
  };
}

// The table above is the window's list of controls, row for row: each member in its place, under
// its old name, with its window id 1000 + its place, its content and settings.
TEST(ControlTable, EveryControlHasItsOldNameIdPlaceContentAndSettings) {
  AppFixture f;
  const std::vector<Control*> controls = f.window.Controls();
  const std::vector<Row> table = ControlTable(f.window);
  // Checked as ASSERT first so that the indexed loop below cannot read past the end of either
  // list.
  ASSERT_EQ(controls.size(), table.size());
  // kControlNames, the list ControlId looks names up in, must have exactly one entry per row.
  ASSERT_EQ(std::size(kControlNames), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& row = table[i];
    EXPECT_EQ(controls[i], row.control) << "place " << i << " is not " << row.oldName;
    EXPECT_EQ(row.control->Name(), row.oldName);
    EXPECT_EQ(ControlId(row.oldName), kFirstControlId + static_cast<int>(i)) << row.oldName;
    // Text4 is the only row described without its text.
    EXPECT_EQ(Describe(*row.control, row.oldName != "Text4"), row.description) << row.oldName;
  }
}

TEST(ControlTable, AnUnknownNameHasNoId) {
  // An id of 0 means "not found"; the empty name and a case-changed name get it too.
  EXPECT_EQ(ControlId("NoSuchControl"), 0);
  EXPECT_EQ(ControlId(""), 0);
  EXPECT_EQ(ControlId("command1"), 0) << "names are matched exactly";
  EXPECT_EQ(ControlId("Timer1"), 0) << "the timer is no window";
}

TEST(ControlTable, EveryContainerKnowsItsContents) {
  AppFixture f;
  for (Control* control : f.window.Controls()) {
    const Control* container = control->Container();
    if (container == nullptr) continue;
    const auto& children = container->Children();
    // Exactly one means the container lists the control and lists it only once.
    EXPECT_EQ(std::count(children.begin(), children.end(), control), 1) << control->Name();
  }
  // Option buttons clear each other through their container: the two chimes share one.
  EXPECT_EQ(f.window.halfHourChime.Container(), f.window.hourChime.Container());
}

TEST(ControlTable, TheWindowTimerAndMenu) {
  AppFixture f;
  const AssistantWindow& w = f.window;
  EXPECT_EQ(w.window.Caption(), "岫朗眸安 beta4");
  EXPECT_EQ(w.window.ClientWidth(), 7545);
  EXPECT_EQ(w.window.ClientHeight(), 6105);
  // Goes through ColourText, so this colour is the same value as the panel strip's background in
  // the table.
  EXPECT_EQ(ColourText(w.window.Background()), "RGB(206, 199, 231)");
  // Both flags are false before Start(); the start-up test below checks that they turn true.
  EXPECT_FALSE(w.window.Visible()) << "shown by start-up, not before";
  EXPECT_FALSE(w.window.Topmost()) << "made topmost by start-up";

  // The timer and the menu are plain fields, not controls, so they are checked here rather than in
  // the table.
  EXPECT_EQ(w.minuteTimer.name, "Timer1");
  EXPECT_EQ(w.minuteTimer.interval, 60000);
  EXPECT_TRUE(w.minuteTimer.enabled);

  EXPECT_EQ(w.trayMenu.name, "system");
  EXPECT_EQ(w.trayMenu.caption, "系统菜单");
  // The program's own entry first, its new commands between, the exit always last.
  const std::vector<std::pair<std::string, std::string>> items = {{"sys", "眸安"},
                                                                  {"warm", "暖色护眼(&W)"},
                                                                  {"more", "更多设置(&M)…"},
                                                                  {"autostart", "开机启动(&S)"},
                                                                  {"exit", "退出"}};
  ASSERT_EQ(w.trayMenu.items.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(w.trayMenu.items[i].name, items[i].first);
    EXPECT_EQ(w.trayMenu.items[i].caption, items[i].second);
    // No menu item starts checked.
    EXPECT_FALSE(w.trayMenu.items[i].checked) << items[i].first;
  }
}

// Start-up runs the minute timer at its interval, and the window comes on top, in view.
TEST(ControlTable, StartUpRunsTheMinuteTimerAndShowsTheWindowOnTop) {
  AppFixture f;
  f.Start();
  // The fake clock records each running timer's interval by id, so this shows Start() used the
  // interval the window field holds.
  EXPECT_EQ(f.fake.clock.timers[TimerId::Minute], f.window.minuteTimer.interval);
  EXPECT_TRUE(f.window.window.Visible());
  EXPECT_TRUE(f.window.window.Topmost());
  // The table expects no items before start-up; Start() fills the frequency list.
  EXPECT_EQ(f.window.popUpFrequency.Items(), (std::vector<std::string>{"30", "60", "120"}));
}

// Pieces of `text` between CR LF pairs; a CR or LF on its own stays inside its piece.
std::vector<std::string> SplitAtCrLf(const std::string& text) {
  // Splits only at the two-byte pair, so a lone CR or LF stays inside its piece, where the check
  // further down finds it. The empty text gives one empty piece, and a text ending in CR LF gives
  // an empty last piece.
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    // When no pair is left, end is npos and end - start is a huge count, which substr clamps to
    // the rest of the string.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return pieces;
    start = end + 2;
  }
}

// One CR LF; 28 lines, each but the last followed by two CR LF and the last by four; the
// terms-of-use line; one final CR LF.
TEST(ControlTable, TheAboutTextHasItsShape) {
  AppFixture f;
  const std::string& about = f.window.aboutText.Text();
  const std::vector<std::string> pieces = SplitAtCrLf(about);
  ASSERT_EQ(pieces.size(), 1u + 27 * 2 + 1 + 4 + 1) << Escaped(about);

  EXPECT_EQ(pieces.front(), "") << "one CR LF first";
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < 28; ++k) {
    lines.push_back(pieces[1 + 2 * k]);
    if (k < 27) {
      EXPECT_EQ(pieces[2 + 2 * k], "") << "an empty line after line " << k + 1;
    }
  }
  for (std::size_t i = 56; i < 59; ++i) EXPECT_EQ(pieces[i], "") << "four CR LF after line 28";
  const std::string& terms = pieces[59];
  EXPECT_EQ(pieces[60], "") << "the text ends with one CR LF";

  for (const std::string& piece : pieces) {
    EXPECT_EQ(piece.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF: " << piece;
  }

  // Lines 1, 6, 7, 9, 11, 12, 13, 15, 16, 18, 19, 22, 23, 26, 27 and 28 begin with four spaces,
  // line 5 with three; the others with text.
  const std::vector<int> indented = {1, 6, 7, 9, 11, 12, 13, 15, 16, 18, 19, 22, 23, 26, 27, 28};
  for (int number = 1; number <= 28; ++number) {
    const std::string& line = lines[static_cast<std::size_t>(number - 1)];
    // The index of the first non-space character is the count of leading spaces; an empty or
    // all-space line gives npos, which matches no expected count, so it fails.
    const std::size_t spaces = line.find_first_not_of(' ');
    const bool isIndented = std::find(indented.begin(), indented.end(), number) != indented.end();
    EXPECT_EQ(spaces, number == 5 ? 3u : isIndented ? 4u : 0u) << "line " << number << ": " << line;
  }
  EXPECT_EQ(lines[0], "    电脑的作用越来越广，用户长时间使用，容易引发");
  EXPECT_EQ(lines[4], "   【操作说明】");
  EXPECT_EQ(lines[13], "用“眸安”需按“保护”才能开启“光控”使用。");
  EXPECT_EQ(lines[25], "    1、按“纠错”然后退出，重新启动程序。");
  EXPECT_EQ(lines[27], "    定时：用户可自设提示内容。");
  EXPECT_EQ(terms, "    本软件免费使用，欢迎复制传播；因使用本软件造成的任何损失，作者概不负责。");
}

}  // namespace
}  // namespace muan
