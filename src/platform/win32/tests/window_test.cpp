// The real window and its controls: places and pictures, what the controls show and report, the
// pages made when they first come into view, the pointer over tabs and images, the tray's events.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/colour.h"
#include "pictures/picture_ids.h"
#include "platform/win32/wide_text.h"
#include "program_window.h"

namespace muan::win32 {
namespace {

RECT PlaceInParent(HWND window) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Shown(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

void Press(HWND window, UINT down, UINT up, int x, int y) {
  ::SendMessageW(window, down, 0, MAKELPARAM(x, y));
  ::SendMessageW(window, up, 0, MAKELPARAM(x, y));
}

void Key(HWND window, WPARAM key) {
  ::SendMessageW(window, WM_KEYDOWN, key, 1);
  ::SendMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

void Type(HWND edit, const std::wstring& text) {
  for (wchar_t unit : text) ::SendMessageW(edit, WM_CHAR, unit, 1);
}

class Window : public ProgramWindow {};

TEST_F(Window, PlacesAreTwipsAtTheWindowsDpiAndPicturesKeepTheirSize) {
  if (WindowDpi(mainWindow) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
  // The windows of the System and Help pages are made when the page first comes into view.
  view.ShowPage(Page::System);
  view.ShowPage(Page::Help);
  RECT client;
  ::GetClientRect(mainWindow, &client);
  EXPECT_EQ(client.right, 503);
  EXPECT_EQ(client.bottom, 407);

  struct Expected {
    const Control* control;
    const Control* container;
    int left, top, width, height;  // height -1: the window's own business
  };
  const Expected expected[] = {
      {&view.settingsPage, nullptr, 0, 48, 345, 361},
      {&view.lightLevel, &view.lightFrame, 56, 32, 217, 33},
      {&view.popUpFrequency, &view.optionsFrame, 160, 38, 49,
       -1},  // its window also holds the drop-down list
      {&view.reminderHour, &view.reminderFrame, 184, 16, 25, 18},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.control->Name());
    const HWND control = Of(*e.control);
    EXPECT_EQ(::GetParent(control), e.container ? Of(*e.container) : mainWindow);
    const RECT place = PlaceInParent(control);
    EXPECT_EQ(place.left, e.left);
    EXPECT_EQ(place.top, e.top);
    EXPECT_EQ(place.right - place.left, e.width);
    if (e.height >= 0) {
      EXPECT_EQ(place.bottom - place.top, e.height);
    }
  }

  // Images are drawn by the window they lie on, at the size of their bitmaps.
  const Expected images[] = {
      {&view.settingsTab, nullptr, 16, 16, 81, 33},
      {&view.programPicture, &view.makerFrame, 88, 24, 34,
       34},  // the 32 x 32 picture and its border
      {&view.hintPicture, &view.hintFrame, 16, 32, 41, 41},
  };
  for (const Expected& e : images) {
    SCOPED_TRACE(e.control->Name());
    const DrawnImagePlace image = PlaceOfImage(mainWindow, *e.control);
    EXPECT_EQ(image.on, e.container ? Of(*e.container) : mainWindow);
    EXPECT_EQ(image.place.left, e.left);
    EXPECT_EQ(image.place.top, e.top);
    EXPECT_EQ(image.Width(), e.width);
    EXPECT_EQ(image.Height(), e.height);
  }
}

// What the window draws at an image's place is the image's picture, and a border around it
// where the image has one.
TEST_F(Window, ImagesAreDrawnByTheWindowTheyLieOn) {
  ::ShowWindow(mainWindow, SW_SHOWNOACTIVATE);
  const UINT dpi = WindowDpi(mainWindow);
  const struct {
    const Image* image;
    int picture;
  } images[] = {{&view.settingsTab, kSettingsTab},
                {&view.backButton, kBackButton},
                {&view.brighterPicture, kSunPicture},
                {&view.hintPicture, kExclamationPicture}};
  ::RedrawWindow(mainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (const auto& image : images) {
    SCOPED_TRACE(image.image->Name());
    const DrawnImagePlace drawn = PlaceOfImage(mainWindow, *image.image);
    ASSERT_NE(drawn.on, nullptr);
    EXPECT_TRUE(Shows(drawn, image.picture));
  }

  view.ShowPage(Page::Help);
  ::RedrawWindow(mainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const DrawnImagePlace icon = PlaceOfImage(mainWindow, view.programPicture);
  const Picture shown = PixelsShown(icon.on, icon.place);
  const Picture picture = PixelsOf(bitmaps.Get(kIconPicture, dpi));
  const COLORREF frame = ::GetSysColor(COLOR_WINDOWFRAME);
  for (int x = 0; x < shown.width; ++x) {
    for (int y : {0, shown.height - 1}) {
      EXPECT_EQ(RGB(shown.At(x, y)[0], shown.At(x, y)[1], shown.At(x, y)[2]), frame)
          << x << "," << y;
    }
  }
  int same = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* a = shown.At(x + 1, y + 1);
      const std::uint8_t* b = picture.At(x, y);
      if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ++same;
    }
  }
  EXPECT_EQ(same, picture.width * picture.height) << "the icon inside its border";
}

TEST_F(Window, LabelsFitTheirTextAndShowTheirColour) {
  const HWND label = Of(view.uptimeFigure);
  RECT small;
  ::GetWindowRect(label, &small);
  view.uptimeFigure.SetCaption("已启用:1234分钟");
  RECT large;
  ::GetWindowRect(label, &large);
  EXPECT_GT(large.right - large.left, 4 * (small.right - small.left));

  view.uptimeFigure.SetForeColour(RGB(255, 0, 0));
  const HDC dc = ::GetDC(label);
  ::SendMessageW(mainWindow, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
  EXPECT_EQ(::GetTextColor(dc), RGB(255, 0, 0));
  ::ReleaseDC(label, dc);
}

TEST_F(Window, TypingIsReportedAndRefusedCharactersAreTakenOut) {
  view.ShowPage(Page::System);
  const HWND hour = Of(view.reminderHour);
  Type(hour, L"1\"23");
  EXPECT_EQ(view.reminderHour.Text(), "12");
  wchar_t shown[8] = {};
  ::GetWindowTextW(hour, shown, 8);
  EXPECT_STREQ(shown, L"12");

  Type(Of(view.reminderText), L"岫朗\U00020BB7\r");
  EXPECT_EQ(view.reminderText.Text(), "岫朗\xF0\xA0\xAE\xB7\r\n");
}

// Tab moves on from a multi-line box as from any other control; Enter still starts a new line.
TEST_F(Window, TabLeavesMultiLineBoxesAndEnterStaysInThem) {
  view.ShowPage(Page::System);
  const HWND reminder = Of(view.reminderText);
  MSG tab{reminder, WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
  EXPECT_EQ(::SendMessageW(reminder, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) &
                (DLGC_WANTALLKEYS | DLGC_WANTTAB),
            0);
  MSG enter{reminder, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  EXPECT_NE(::SendMessageW(reminder, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTALLKEYS,
            0);
}

// A multi-line box answers Escape with WM_CLOSE to its parent, as if that were a dialog.
TEST_F(Window, ContainersOutliveWmClose) {
  view.ShowPage(Page::System);
  for (const Control* control : std::initializer_list<const Control*>{
           &view.settingsPage, &view.hintFrame, &view.reminderFrame, &view.helpPanel}) {
    const HWND container = Of(*control);
    ::SendMessageW(container, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(container)) << control->Name();
  }
}

TEST_F(Window, ComboReportsTypedTextAndThePickedItem) {
  view.ShowPage(Page::System);
  for (const char* item : {"30", "60", "120"}) view.popUpFrequency.AddItem(item);
  const HWND combo = Of(view.popUpFrequency);
  EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);

  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ::GetComboBoxInfo(combo, &info);
  ::SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  Type(info.hwndItem, L"4\"5");
  EXPECT_EQ(view.popUpFrequency.Text(), "45");

  // When the user picks an item the combo box reports it before its field shows the item.
  ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
  ::SetWindowTextW(info.hwndItem, L"45");
  ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(view.popUpFrequency.Text(), "60");
}

TEST_F(Window, TrackbarPressIsReportedBeforeTheThumbMoves) {
  const HWND slider = Of(view.volumeLevel);
  int valueAtPress = -1;
  LRESULT positionAtPress = -1;
  int presses = 0;
  int changes = 0;
  view.volumeLevel.onPress = [&] {
    ++presses;
    valueAtPress = view.volumeLevel.Value();
    positionAtPress = ::SendMessageW(slider, TBM_GETPOS, 0, 0);
  };
  view.volumeLevel.onChange = [&] { ++changes; };

  RECT channel;
  ::SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const int y = (channel.top + channel.bottom) / 2;
  Press(slider, WM_LBUTTONDOWN, WM_LBUTTONUP, channel.left + 2, y);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(valueAtPress, 5);
  EXPECT_EQ(positionAtPress, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_LT(view.volumeLevel.Value(), 5);
  EXPECT_EQ(view.volumeLevel.Value(), ::SendMessageW(slider, TBM_GETPOS, 0, 0));

  Press(slider, WM_RBUTTONDOWN, WM_RBUTTONUP, channel.left + 2, y);
  EXPECT_EQ(presses, 2) << "any mouse button";

  const int before = view.volumeLevel.Value();
  Key(slider, VK_RIGHT);
  EXPECT_EQ(presses, 2) << "keys are not presses";
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(view.volumeLevel.Value(), before + 1);

  view.lightLevel.SetValue(-7);
  EXPECT_EQ(::SendMessageW(Of(view.lightLevel), TBM_GETPOS, 0, 0), -7);
}

// Where each slider's thumb is drawn: at the place of its value in the channel, also for a first
// value equal to the position the control had before its range was set.
TEST_F(Window, EachSlidersThumbStandsAtItsValue) {
  struct Case {
    Trackbar* slider;
    int value;
  };
  for (const Case& c : {Case{&view.lightLevel, 0}, Case{&view.volumeLevel, 5},
                        Case{&view.lightLevel, -7}, Case{&view.lightLevel, 0}}) {
    SCOPED_TRACE(c.slider->Name() + " at " + std::to_string(c.value));
    if (c.slider->Value() != c.value) c.slider->SetValue(c.value);
    const HWND slider = Of(*c.slider);
    RECT channel;
    RECT thumb;
    ::SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    ::SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const double along = static_cast<double>(c.value - c.slider->Min()) /
                         static_cast<double>(c.slider->Max() - c.slider->Min());
    const double expected = channel.left + along * (channel.right - channel.left);
    EXPECT_NEAR((thumb.left + thumb.right) / 2.0, expected, (thumb.right - thumb.left) / 2.0 + 1);
  }
}

TEST_F(Window, CheckBoxesShowThreeStatesAndClicksRunTheirHandlers) {
  view.ShowPage(Page::System);
  const HWND chimesOff = Of(view.chimesOff);
  view.chimesOff.SetValue(2);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_INDETERMINATE);

  ::SendMessageW(chimesOff, BM_CLICK, 0, 0);
  EXPECT_EQ(view.chimesOff.Value(), 1);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(::IsWindowEnabled(Of(view.halfHourChime)));
  EXPECT_FALSE(::IsWindowEnabled(Of(view.hourChime)));

  ::SendMessageW(chimesOff, BM_CLICK, 0, 0);
  EXPECT_EQ(view.chimesOff.Value(), 0);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(::IsWindowEnabled(Of(view.halfHourChime)));
}

TEST_F(Window, OptionButtonsOfOneFrameClearEachOther) {
  view.ShowPage(Page::System);
  EXPECT_EQ(::SendMessageW(Of(view.hourChime), BM_GETCHECK, 0, 0), BST_CHECKED);
  ::SendMessageW(Of(view.halfHourChime), BM_CLICK, 0, 0);
  EXPECT_TRUE(view.halfHourChime.Value());
  EXPECT_FALSE(view.hourChime.Value());
  EXPECT_EQ(::SendMessageW(Of(view.halfHourChime), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of(view.hourChime), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// The System and Help pages are made when they first come into view; until then their controls
// keep what start-up and the program set, and their windows show all of it from the first.
TEST_F(Window, APageMadeOnItsFirstShowingShowsWhatItsControlsKept) {
  struct Hidden {
    const Control* control;
    Page page;
  };
  const Hidden hidden[] = {
      {&view.optionsFrame, Page::System},      {&view.greenBackground, Page::System},
      {&view.popUpFrequency, Page::System},    {&view.halfHourChime, Page::System},
      {&view.reminderText, Page::System},      {&view.reminderHour, Page::System},
      {&view.armReminderButton, Page::System}, {&view.fixButton, Page::System},
      {&view.aboutFrame, Page::Help},          {&view.aboutText, Page::Help},
      {&view.makerAddress, Page::Help}};
  for (const Hidden& h : hidden) {
    EXPECT_EQ(WindowOf(mainWindow, *h.control), nullptr) << h.control->Name() << " before";
  }

  // As start-up sets them from a settings file: green, chimes off (which greys the options),
  // half-hourly chimes, a pop-up frequency out of the list, an armed reminder.
  view.greenBackground.SetValue(1);
  view.chimesOff.SetValue(1);
  view.popUpFrequency.SetText("45");
  view.halfHourChime.SetValue(true);
  view.reminderText.SetText("该休息了\r\n看远处");
  view.reminderHour.SetText("7");
  view.reminderMinute.SetText("5");
  view.armReminderButton.SetEnabled(false);
  view.reminderHour.SetEnabled(false);
  view.reminderMinute.SetEnabled(false);
  view.fixButton.SetEnabled(false);
  for (const char* item : {"30", "60", "120"}) view.popUpFrequency.AddItem(item);

  view.ShowPage(Page::System);
  for (const Hidden& h : hidden) {
    EXPECT_EQ(WindowOf(mainWindow, *h.control) != nullptr, h.page == Page::System)
        << h.control->Name() << " on the System page";
  }
  EXPECT_TRUE(Shown(Of(view.greenBackground)));
  EXPECT_EQ(::SendMessageW(Of(view.greenBackground), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of(view.chimesOff), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of(view.halfHourChime), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of(view.hourChime), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  for (const Control* greyed : std::initializer_list<const Control*>{
           &view.halfHourChime, &view.hourChime, &view.reminderHour, &view.reminderMinute,
           &view.armReminderButton, &view.fixButton}) {
    EXPECT_FALSE(::IsWindowEnabled(Of(*greyed))) << greyed->Name();
  }
  EXPECT_TRUE(::IsWindowEnabled(Of(view.saveButton)));
  wchar_t text[64] = {};
  ::GetWindowTextW(Of(view.popUpFrequency), text, 64);
  EXPECT_STREQ(text, L"45");
  EXPECT_EQ(::SendMessageW(Of(view.popUpFrequency), CB_GETCOUNT, 0, 0), 3);
  ::GetWindowTextW(Of(view.reminderText), text, 64);
  EXPECT_STREQ(text, L"该休息了\r\n看远处");
  ::GetWindowTextW(Of(view.reminderHour), text, 64);
  EXPECT_STREQ(text, L"7");
  EXPECT_EQ(::SendMessageW(Of(view.reminderHour), EM_GETLIMITTEXT, 0, 0), 2);
  // The window's values are the controls' own from now on, both ways.
  ::SendMessageW(Of(view.greenBackground), BM_CLICK, 0, 0);
  EXPECT_EQ(view.greenBackground.Value(), 0);
  EXPECT_EQ(services.system.windowColours.back(), Rgb(255, 255, 255)) << "and the colour follows";

  view.ShowPage(Page::Help);
  EXPECT_NE(WindowOf(mainWindow, view.aboutText), nullptr);
  EXPECT_EQ(::GetWindowTextLengthW(Of(view.aboutText)),
            static_cast<int>(Widen(view.aboutText.Text()).size()))
      << "the About text";
  EXPECT_TRUE(Shown(Of(view.makerAddress)));
  EXPECT_FALSE(Shown(Of(view.systemPage))) << "the System page went out of view";
}

// The pointer over a tab lights it, drawn at once; over the bare background of the window (between
// two tabs) or of the page it goes back; over a group frame it stays.
TEST_F(Window, PointerOverTabsLightsThemAndThePageBackgroundPutsThemBack) {
  const HWND main = mainWindow;
  ::ShowWindow(main, SW_SHOWNOACTIVATE);
  ::UpdateWindow(main);
  const DrawnImagePlace first = PlaceOfImage(main, view.settingsTab);
  const DrawnImagePlace second = PlaceOfImage(main, view.systemTab);
  ASSERT_EQ(first.on, main);
  const auto shows = [this](const DrawnImagePlace& tab, int picture) {
    return Shows(tab, picture);
  };
  EXPECT_TRUE(shows(first, kSettingsTab));

  ::SendMessageW(main, WM_MOUSEMOVE, 0, first.CentreParam());
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTabLit);
  EXPECT_TRUE(shows(first, kSettingsTabLit)) << "drawn as soon as it changed";
  ::SendMessageW(Of(view.lightFrame), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTabLit) << "a group frame is not the background";
  ::SendMessageW(Of(view.settingsPage), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTab);
  EXPECT_TRUE(shows(first, kSettingsTab));

  // From one tab to the next across the window's background: the first goes back on the way.
  ::SendMessageW(main, WM_MOUSEMOVE, 0, first.CentreParam());
  ::SendMessageW(main, WM_MOUSEMOVE, 0,
                 MAKELPARAM((first.place.right + second.place.left) / 2, first.Centre().y));
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTab);
  ::SendMessageW(main, WM_MOUSEMOVE, 0, second.CentreParam());
  EXPECT_EQ(view.systemTab.Picture(), kSystemTabLit);
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTab);
  EXPECT_TRUE(shows(second, kSystemTabLit));
  // The edge of a tab is still the tab; just past it is the background.
  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(second.place.right - 1, second.place.top));
  EXPECT_EQ(view.systemTab.Picture(), kSystemTabLit);
  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(second.place.right, second.place.top));
  EXPECT_EQ(view.systemTab.Picture(), kSystemTab);
}

// A click on an image is a press and a release over it, as a button's: a press that leaves the
// image before its release, or a release that comes from elsewhere, is none.
TEST_F(Window, ClickingATabShowsItsPage) {
  const HWND main = mainWindow;
  const DrawnImagePlace system = PlaceOfImage(main, view.systemTab);
  const DrawnImagePlace help = PlaceOfImage(main, view.helpTab);
  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, system.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, system.CentreParam());
  EXPECT_FALSE(Shown(Of(view.settingsPage)));
  EXPECT_TRUE(Shown(Of(view.systemPage)));
  EXPECT_FALSE(Shown(Of(view.helpPage)));

  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, help.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(help.place.right + 40, help.Centre().y));
  EXPECT_TRUE(Shown(Of(view.systemPage))) << "released away from the tab";
  EXPECT_NE(::GetCapture(), main) << "the pointer is let go";
  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(help.place.right + 40, 5));
  ::SendMessageW(main, WM_LBUTTONUP, 0, help.CentreParam());
  EXPECT_TRUE(Shown(Of(view.systemPage))) << "pressed elsewhere";

  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, help.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, help.CentreParam());
  EXPECT_FALSE(Shown(Of(view.systemPage)));
  EXPECT_TRUE(Shown(Of(view.helpPage)));
}

// A click reaches the image where it is drawn, on the window or in a frame; an image on a page
// that has never been shown is not drawn anywhere yet.
TEST_F(Window, ImagesInFramesAndTheBackButtonTakeTheirClicks) {
  const HWND main = mainWindow;
  const DrawnImagePlace back = PlaceOfImage(main, view.backButton);
  int homes = 0;
  view.backButton.onClick = [&] { ++homes; };
  ::SendMessageW(back.on, WM_LBUTTONDOWN, MK_LBUTTON, back.CentreParam());
  ::SendMessageW(back.on, WM_LBUTTONUP, 0, back.CentreParam());
  EXPECT_EQ(homes, 1);

  int exclamations = 0;
  view.hintPicture.onClick = [&] { ++exclamations; };
  const DrawnImagePlace exclamation = PlaceOfImage(main, view.hintPicture);
  EXPECT_EQ(exclamation.on, Of(view.hintFrame));
  ::SendMessageW(exclamation.on, WM_LBUTTONDOWN, MK_LBUTTON, exclamation.CentreParam());
  ::SendMessageW(exclamation.on, WM_LBUTTONUP, 0, exclamation.CentreParam());
  EXPECT_EQ(exclamations, 1);
  EXPECT_EQ(homes, 1);

  EXPECT_EQ(PlaceOfImage(main, view.programPicture).on, nullptr) << "the Help page was never shown";
  view.ShowPage(Page::Help);
  EXPECT_EQ(PlaceOfImage(main, view.programPicture).on, Of(view.makerFrame));
}

TEST_F(Window, TrayEventsArriveOnTheirOwnMessageAndClosingOnlyHides) {
  const HWND main = mainWindow;
  EXPECT_FALSE(::IsWindowVisible(main)) << "created hidden";
  ::SendMessageW(main, kTrayMessage, 0, WM_LBUTTONDOWN);
  EXPECT_FALSE(::IsWindowVisible(main)) << "pressing alone does nothing";
  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(WM_LBUTTONUP, 5));
  EXPECT_FALSE(::IsWindowVisible(main)) << "a pointer move is never a tray click";
  ::SendMessageW(main, kTrayMessage, 0, WM_LBUTTONUP);
  EXPECT_TRUE(::IsWindowVisible(main));
  EXPECT_FALSE(::IsIconic(main));

  ::SendMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindow(main));
  EXPECT_FALSE(::IsWindowVisible(main));
  EXPECT_TRUE(::IsIconic(main));

  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(WM_RBUTTONUP, 5));
  EXPECT_TRUE(services.tray.menus.empty()) << "a pointer move opens no menu";
  ::SendMessageW(main, kTrayMessage, 0, WM_RBUTTONUP);
  ASSERT_EQ(services.tray.menus.size(), 1u);
  std::vector<std::string> captions;
  for (const MenuEntry& entry : services.tray.menus[0]) captions.push_back(entry.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"眸安", "暖色护眼(&W)", "更多设置(&M)…",
                                                "开机启动(&S)", "退出"}));
  EXPECT_FALSE(::IsWindowVisible(main)) << "a dismissed menu does nothing";
  services.tray.menuChoice = 0;
  ::SendMessageW(main, kTrayMessage, 0, WM_RBUTTONUP);
  EXPECT_EQ(services.tray.menus.size(), 2u);
  EXPECT_TRUE(::IsWindowVisible(main));
  EXPECT_FALSE(::IsIconic(main));
}

}  // namespace
}  // namespace muan::win32
