// The window shown and active, as after start-up: Tab and the access keys, where the keyboard
// focus goes, and the pointer moving over the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "pictures/picture_ids.h"
#include "platform/win32/handles.h"
#include "program_window.h"

namespace muan {

// A control as a failed check names it: by the name its window goes by.
void PrintTo(const Control* control, std::ostream* out) {
  *out << (control != nullptr ? control->Name() : std::string("no control"));
}

namespace win32 {
namespace {

// The window shown and active, as after start-up, with the keys the user presses.
class KeyboardInWindow : public ProgramWindow {
 protected:
  void SetUp() override {
    ::ShowWindow(mainWindow, SW_SHOW);
    ::SetActiveWindow(mainWindow);
    ASSERT_EQ(::GetActiveWindow(), mainWindow);
  }
  void TearDown() override {
    Shift(false);
    Ctrl(false);
  }

  // The control that has the focus; nothing for the window itself or none. A combo box's field
  // is the combo box.
  const Control* Focused() {
    const std::vector<Control*> controls = view.Controls();
    for (HWND at = ::GetFocus(); at != nullptr && at != mainWindow; at = ::GetParent(at)) {
      const int index = ::GetDlgCtrlID(at) - kFirstControlId;
      // Images have no window: the identifier is some other window's own (a combo box's field).
      if (index >= 0 && index < static_cast<int>(controls.size()) &&
          controls[index]->Kind() != ControlKind::Image && Of(*controls[index]) == at) {
        return controls[index];
      }
    }
    return nullptr;
  }
  bool Press(UINT message, WPARAM key, LPARAM flags = 1) {
    const HWND focus = ::GetFocus();
    const MSG msg{focus != nullptr ? focus : mainWindow, message, key, flags, 0, {0, 0}};
    return program.window.TranslateKeys(msg);
  }
  std::vector<const Control*> Tabs(int count) {
    std::vector<const Control*> seen;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
      seen.push_back(Focused());
    }
    return seen;
  }
  // Holds Shift or Ctrl down, as far as GetKeyState on this thread can tell.
  static void Hold(int key, bool down) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[key] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
  }
  static void Shift(bool down) { Hold(VK_SHIFT, down); }
  static void Ctrl(bool down) { Hold(VK_CONTROL, down); }
  // The pages whose windows are shown, by their names.
  std::string PagesShown() {
    std::string shown;
    for (const Control* page : {&view.settingsPage, &view.systemPage, &view.helpPage}) {
      if (::IsWindowVisible(Of(*page))) shown += page->Name() + " ";
    }
    return shown;
  }
  static constexpr LPARAM kAltDown = static_cast<LPARAM>(KF_ALTDOWN) << 16;
};

// The order crosses the frames of the System page (options, chimes, reminder and the page's own
// buttons) and leaves the multi-line reminder box like any other control.
TEST_F(KeyboardInWindow, TabWalksTheListedOrderAcrossFramesAndWraps) {
  view.ShowPage(Page::System);
  EXPECT_EQ(Focused(), &view.greenBackground) << "a page coming into view gets the focus";
  EXPECT_EQ(Tabs(14),
            (std::vector<const Control*>{
                &view.popUpFrequency, &view.halfHourChime, &view.hourChime, &view.chimesOff,
                &view.armReminderButton, &view.saveButton, &view.fixButton, &view.reminderText,
                &view.reminderHour, &view.reminderMinute, &view.resetReminderButton,
                &view.clearReminderButton, &view.greenBackground, &view.popUpFrequency}));
  Shift(true);
  EXPECT_EQ(Tabs(3), (std::vector<const Control*>{&view.greenBackground, &view.clearReminderButton,
                                                  &view.resetReminderButton}));
  Shift(false);

  // A text box reached by Tab has its text selected, as in a dialog.
  view.reminderText.SetText("喝水");
  view.clearReminderButton.SetEnabled(false);
  view.resetReminderButton.SetEnabled(false);
  Shift(true);
  EXPECT_EQ(Tabs(3), (std::vector<const Control*>{&view.reminderMinute, &view.reminderHour,
                                                  &view.reminderText}));
  Shift(false);
  DWORD start = 1;
  DWORD end = 0;
  ::SendMessageW(Of(view.reminderText), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  EXPECT_EQ(Tabs(1), std::vector<const Control*>{&view.reminderHour})
      << "Tab leaves the multi-line box";
}

TEST_F(KeyboardInWindow, TheFocusNeverStaysWhereTheUserCannotReachIt) {
  EXPECT_EQ(Focused(), &view.lightLevel);
  // Start-up without a ramp backup disables the light slider while it has the focus.
  view.lightLevel.SetEnabled(false);
  EXPECT_EQ(Focused(), &view.volumeLevel);
  Tabs(3);
  EXPECT_EQ(Focused(), &view.protectButton);
  view.protectButton.SetEnabled(false);
  EXPECT_EQ(Focused(), &view.hintBox) << "on to the next";

  view.ShowPage(Page::Help);
  EXPECT_EQ(Focused(), &view.aboutText);
  view.ShowPage(Page::Settings);
  EXPECT_EQ(Focused(), &view.volumeLevel) << "the first of the page now in view";
  EXPECT_FALSE(::IsWindowVisible(Of(view.aboutText)));

  // Away and back: the focus returns where it was, unless that control went out of view.
  Tabs(1);
  EXPECT_EQ(Focused(), &view.applyLightButton);
  UniqueWindow other(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr));
  ::SetActiveWindow(other.get());
  ::SetActiveWindow(mainWindow);
  EXPECT_EQ(Focused(), &view.applyLightButton);
  ::SetActiveWindow(other.get());
  view.ShowPage(Page::Help);
  ::SetActiveWindow(mainWindow);
  EXPECT_EQ(Focused(), &view.aboutText);
}

TEST_F(KeyboardInWindow, AccessKeysPressTheEnabledButtonOfThePageInViewOnly) {
  // Restore tells the user with a message box; Reset does not.
  const std::vector<Notice>& shown = services.notices.shown;
  const auto restores = [&shown] {
    return std::count_if(shown.begin(), shown.end(), [](const Notice& notice) {
      return notice.text.find("音控") != std::string::npos;
    });
  };
  program.assistant.LightControl().Start();  // the light commands reach the displays
  view.reminderHour.SetText("7");
  EXPECT_TRUE(Press(WM_SYSCHAR, 'r', kAltDown));
  EXPECT_EQ(restores(), 1) << "Restore on the Settings page";
  EXPECT_EQ(view.reminderHour.Text(), "7") << "not the System page's Reset";

  view.ShowPage(Page::System);
  EXPECT_TRUE(Press(WM_SYSCHAR, 'R', kAltDown));
  EXPECT_EQ(view.reminderHour.Text(), "0") << "Reset on the System page";
  EXPECT_EQ(restores(), 1);

  // Disabled, or on a hidden page: no answer. Fix's key on the Settings page, OK's disabled.
  view.ShowPage(Page::Settings);
  view.applyLightButton.SetEnabled(false);
  services.notices.shown.clear();
  services.displays.loads = 0;
  EXPECT_TRUE(Press(WM_SYSCHAR, 'o', kAltDown));
  EXPECT_TRUE(Press(WM_SYSCHAR, 'c', kAltDown));
  EXPECT_TRUE(services.notices.shown.empty());
  EXPECT_EQ(services.displays.loads, 0) << "no light command ran";

  // The letter alone presses where the control with the focus takes no characters ...
  EXPECT_EQ(Focused(), &view.lightLevel);
  EXPECT_TRUE(Press(WM_CHAR, 'r'));
  EXPECT_EQ(restores(), 1);
  // ... and is typed where it does.
  view.ShowPage(Page::System);
  Tabs(8);
  ASSERT_EQ(Focused(), &view.reminderText);
  EXPECT_FALSE(Press(WM_CHAR, 's'));
}

// Ctrl+Tab and Ctrl+PageDown turn to the next page, with Shift and Ctrl+PageUp to the one before,
// round again at either end: the page shows, its tab is lit and the focus is on its first
// control that can be used, as after a click on the tab.
TEST_F(KeyboardInWindow, CtrlTabAndCtrlPageDownTurnThePages) {
  ASSERT_EQ(Focused(), &view.lightLevel);
  Ctrl(true);
  const struct {
    int shift;  // 1: held
    WPARAM key;
    const char* pages;
    const Control* focus;
    const Image* lit;
  } steps[] = {
      {0, VK_TAB, "Frame4 ", &view.greenBackground, &view.systemTab},
      {1, VK_TAB, "Frame1 ", &view.lightLevel, &view.settingsTab},
      {0, VK_NEXT, "Frame4 ", &view.greenBackground, &view.systemTab},
      {0, VK_NEXT, "Frame5 ", &view.aboutText, &view.helpTab},
      {0, VK_NEXT, "Frame1 ", &view.lightLevel, &view.settingsTab},
      {0, VK_PRIOR, "Frame5 ", &view.aboutText, &view.helpTab},
      {1, VK_TAB, "Frame4 ", &view.greenBackground, &view.systemTab},
  };
  int step = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(++step);
    Shift(s.shift == 1);
    EXPECT_TRUE(Press(WM_KEYDOWN, s.key));
    EXPECT_EQ(PagesShown(), s.pages);
    EXPECT_EQ(Focused(), s.focus);
    EXPECT_EQ(s.lit->Picture(), s.lit == &view.settingsTab ? kSettingsTabLit
                                : s.lit == &view.systemTab ? kSystemTabLit
                                                           : kHelpTabLit);
  }
  Shift(false);

  // From inside the multi-line reminder box too, and past a first control that is disabled.
  Ctrl(false);
  Tabs(8);
  ASSERT_EQ(Focused(), &view.reminderText);
  view.lightLevel.SetEnabled(false);
  Ctrl(true);
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_NEXT));
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_NEXT));
  EXPECT_EQ(PagesShown(), "Frame1 ");
  EXPECT_EQ(Focused(), &view.volumeLevel);

  // From the browser panel, which keeps the focus while a page is switched by the pointer, the
  // keys bring it to the page.
  ::SetFocus(Of(view.helpPanel));
  ASSERT_EQ(Focused(), &view.helpPanel);
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
  EXPECT_EQ(PagesShown(), "Frame4 ");
  EXPECT_EQ(Focused(), &view.greenBackground);

  // Without Ctrl, PageDown is the slider's own.
  view.ShowPage(Page::Settings);
  Ctrl(false);
  EXPECT_FALSE(Press(WM_KEYDOWN, VK_NEXT));
  EXPECT_EQ(PagesShown(), "Frame1 ");
}

// The main window has no default button: Enter presses the push button with the focus, as Space
// does, and nothing else; Escape is left alone.
TEST_F(KeyboardInWindow, EnterPressesThePushButtonWithTheFocusOnly) {
  view.ShowPage(Page::System);
  view.reminderHour.SetText("7");
  Tabs(11);
  ASSERT_EQ(Focused(), &view.resetReminderButton);
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_RETURN));
  EXPECT_EQ(view.reminderHour.Text(), "0") << "Reset pressed";
  EXPECT_EQ(Focused(), &view.resetReminderButton);

  Tabs(2);
  ASSERT_EQ(Focused(), &view.greenBackground);
  const int green = view.greenBackground.Value();
  EXPECT_FALSE(Press(WM_KEYDOWN, VK_RETURN));
  EXPECT_FALSE(Press(WM_KEYDOWN, VK_ESCAPE));
  EXPECT_EQ(view.greenBackground.Value(), green);
  for (const Control* control : view.Controls()) {
    if (control->Kind() != ControlKind::CommandButton) continue;
    EXPECT_NE(::GetWindowLongW(Of(*control), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON)
        << control->Name() << ": no button looks the default";
  }
}

// A real pointer over a control reaches that control's window; only the window's and the pages'
// bare backgrounds put the tabs back.
TEST_F(KeyboardInWindow, PointerMovesOverOtherControlsLeaveALitTabLit) {
  // The pointer's moves go to the window under it: an image's are the window's that draws it.
  const auto moveOver = [this](const Control& control) {
    HWND under = nullptr;
    POINT point{};
    if (control.Kind() == ControlKind::Image) {
      const DrawnImagePlace image = PlaceOfImage(mainWindow, control);
      under = image.on;
      point = image.Centre();
      ::ClientToScreen(under, &point);
    } else {
      under = Of(control);
      RECT rect;
      ::GetWindowRect(under, &rect);
      point = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    const HWND hit = ::WindowFromPoint(point);
    EXPECT_TRUE(hit == under || ::IsChild(under, hit)) << "the pointer is not over it";
    ::ScreenToClient(hit, &point);
    ::SendMessageW(hit, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  };
  const struct {
    Page page;
    const Frame* pageFrame;
    std::vector<const Control*> controls;
  } pages[] = {
      {Page::Settings,
       &view.settingsPage,
       {&view.uptimeFigure, &view.panelStrip, &view.helpPanel, &view.lightFrame,
        &view.darkerPicture, &view.lightLevel, &view.brighterPicture, &view.soundFrame,
        &view.quieterPicture, &view.volumeLevel, &view.louderPicture, &view.hintFrame,
        &view.hintPicture, &view.hintBox, &view.applyLightButton, &view.restoreButton,
        &view.protectButton}},
      {Page::System,
       &view.systemPage,
       {&view.optionsFrame, &view.greenBackground, &view.frequencyLabel, &view.popUpFrequency,
        &view.chimesFrame, &view.halfHourChime, &view.hourChime, &view.chimesOff,
        &view.reminderFrame, &view.reminderText, &view.reminderHour, &view.reminderColon,
        &view.reminderMinute, &view.resetReminderButton, &view.clearReminderButton,
        &view.armReminderButton, &view.saveButton, &view.fixButton}},
      {Page::Help,
       &view.helpPage,
       {&view.aboutFrame, &view.aboutText, &view.makerFrame, &view.programPicture,
        &view.copyrightLine, &view.makerAddress}},
  };
  for (const auto& page : pages) {
    view.ShowPage(page.page);
    ::UpdateWindow(mainWindow);
    ::SendMessageW(mainWindow, WM_MOUSEMOVE, 0,
                   PlaceOfImage(mainWindow, view.systemTab).CentreParam());
    for (const Control* control : page.controls) {
      SCOPED_TRACE(control->Name());
      moveOver(*control);
      EXPECT_EQ(view.systemTab.Picture(), kSystemTabLit);
    }
    const HWND pageWindow = Of(*page.pageFrame);
    RECT rect;
    ::GetWindowRect(pageWindow, &rect);
    const POINT corner{rect.left + 2, rect.top + 2};
    ASSERT_EQ(::WindowFromPoint(corner), pageWindow) << "the page's bare background";
    ::SendMessageW(pageWindow, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(view.systemTab.Picture(), kSystemTab) << page.pageFrame->Name();
  }
}

}  // namespace
}  // namespace win32
}  // namespace muan
