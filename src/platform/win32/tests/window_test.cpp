#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "child_search.h"
#include "core/form1.h"
#include "drawn_image_place.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/dpi.h"
#include "platform/win32/handles.h"
#include "platform/win32/main_window.h"
#include "platform/win32/wide_text.h"
#include "quiet_services.h"
#include "view/control_table.h"
#include "pictures/picture_ids.h"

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

// The real window with all its controls around a Form1 whose services touch nothing outside.
class Window : public ::testing::Test {
 protected:
  HWND Of(const char* name) {
    const HWND found = ChildWithId(window.Window(), ControlId(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Type(HWND edit, const std::wstring& text) {
    for (wchar_t unit : text) ::SendMessageW(edit, WM_CHAR, unit, 1);
  }
  // Whether the shown window shows the picture at the image's place, but for what the Settings
  // page covers.
  bool Shows(const DrawnImagePlace& image, int picture) {
    return ShowsBitmap(image, bitmaps.Get(picture, WindowDpi(window.Window())), Of("Frame1"));
  }

  QuietServices services;
  Form1 form{services};
  MainWindow window{form, services, ::GetModuleHandleW(nullptr)};
  BitmapCache bitmaps{::GetModuleHandleW(nullptr)};
};

TEST_F(Window, PlacesAreTwipsAtTheWindowsDpiAndPicturesKeepTheirSize) {
  if (WindowDpi(window.Window()) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
  // The windows of the System and Help pages are made when the page first comes into view.
  form.ShowPage(1);
  form.ShowPage(2);
  RECT client;
  ::GetClientRect(window.Window(), &client);
  EXPECT_EQ(client.right, 503);
  EXPECT_EQ(client.bottom, 407);

  struct Expected {
    const char* name;
    const char* container;
    int left, top, width, height;  // height -1: the window's own business
  };
  const Expected expected[] = {
      {"Frame1", nullptr, 0, 48, 345, 361},
      {"Slider1", "Frame2", 56, 32, 217, 33},
      {"Combo1", "Frame9", 160, 38, 49, -1},  // its window also holds the drop-down list
      {"Text3", "Frame12", 184, 16, 25, 18},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const HWND control = Of(e.name);
    EXPECT_EQ(::GetParent(control), e.container ? Of(e.container) : window.Window());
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
      {"Image1", nullptr, 16, 16, 81, 33},
      {"Image9", "Frame6", 88, 24, 34, 34},  // the 32 x 32 picture and its border
      {"Image10", "Frame11", 16, 32, 41, 41},
  };
  for (const Expected& e : images) {
    SCOPED_TRACE(e.name);
    const DrawnImagePlace image = PlaceOfImage(window.Window(), e.name);
    EXPECT_EQ(image.on, e.container ? Of(e.container) : window.Window());
    EXPECT_EQ(image.place.left, e.left);
    EXPECT_EQ(image.place.top, e.top);
    EXPECT_EQ(image.Width(), e.width);
    EXPECT_EQ(image.Height(), e.height);
  }
}

// What the window draws at an image's place is the image's picture, and a border around it
// where the image has one.
TEST_F(Window, ImagesAreDrawnByTheWindowTheyLieOn) {
  ::ShowWindow(window.Window(), SW_SHOWNOACTIVATE);
  const UINT dpi = WindowDpi(window.Window());
  const struct {
    const char* name;
    int picture;
  } images[] = {{"Image1", kSettingsTab},
                {"Image4", kBackButton},
                {"Image8", kSunPicture},
                {"Image10", kExclamationPicture}};
  ::RedrawWindow(window.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (const auto& image : images) {
    SCOPED_TRACE(image.name);
    const DrawnImagePlace drawn = PlaceOfImage(window.Window(), image.name);
    ASSERT_NE(drawn.on, nullptr);
    EXPECT_TRUE(Shows(drawn, image.picture));
  }

  form.ShowPage(2);
  ::RedrawWindow(window.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const DrawnImagePlace icon = PlaceOfImage(window.Window(), "Image9");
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
  const HWND label = Of("Label1");
  RECT small;
  ::GetWindowRect(label, &small);
  form.Label1.SetCaption("已启用:1234分钟");
  RECT large;
  ::GetWindowRect(label, &large);
  EXPECT_GT(large.right - large.left, 4 * (small.right - small.left));

  form.Label1.SetForeColour(RGB(255, 0, 0));
  const HDC dc = ::GetDC(label);
  ::SendMessageW(window.Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
  EXPECT_EQ(::GetTextColor(dc), RGB(255, 0, 0));
  ::ReleaseDC(label, dc);
}

TEST_F(Window, TypingIsReportedAndRefusedCharactersAreTakenOut) {
  form.ShowPage(1);
  const HWND hour = Of("Text3");
  Type(hour, L"1\"23");
  EXPECT_EQ(form.Text3.Text(), "12");
  wchar_t shown[8] = {};
  ::GetWindowTextW(hour, shown, 8);
  EXPECT_STREQ(shown, L"12");

  Type(Of("Text2"), L"岫朗\U00020BB7\r");
  EXPECT_EQ(form.Text2.Text(), "岫朗\xF0\xA0\xAE\xB7\r\n");
}

// Tab moves on from a multi-line box as from any other control; Enter still starts a new line.
TEST_F(Window, TabLeavesMultiLineBoxesAndEnterStaysInThem) {
  form.ShowPage(1);
  const HWND reminder = Of("Text2");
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
  form.ShowPage(1);
  for (const char* name : {"Frame1", "Frame11", "Frame12", "WebBrowser1"}) {
    const HWND container = Of(name);
    ::SendMessageW(container, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(container)) << name;
  }
}

TEST_F(Window, ComboReportsTypedTextAndThePickedItem) {
  form.ShowPage(1);
  for (const char* item : {"30", "60", "120"}) form.Combo1.AddItem(item);
  const HWND combo = Of("Combo1");
  EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);

  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ::GetComboBoxInfo(combo, &info);
  ::SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  Type(info.hwndItem, L"4\"5");
  EXPECT_EQ(form.Combo1.Text(), "45");

  // When the user picks an item the combo box reports it before its field shows the item.
  ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
  ::SetWindowTextW(info.hwndItem, L"45");
  ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(form.Combo1.Text(), "60");
}

TEST_F(Window, TrackbarPressIsReportedBeforeTheThumbMoves) {
  const HWND slider = Of("Slider2");
  int valueAtPress = -1;
  LRESULT positionAtPress = -1;
  int presses = 0;
  int changes = 0;
  form.Slider2.onPress = [&] {
    ++presses;
    valueAtPress = form.Slider2.Value();
    positionAtPress = ::SendMessageW(slider, TBM_GETPOS, 0, 0);
  };
  form.Slider2.onChange = [&] { ++changes; };

  RECT channel;
  ::SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const int y = (channel.top + channel.bottom) / 2;
  Press(slider, WM_LBUTTONDOWN, WM_LBUTTONUP, channel.left + 2, y);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(valueAtPress, 5);
  EXPECT_EQ(positionAtPress, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_LT(form.Slider2.Value(), 5);
  EXPECT_EQ(form.Slider2.Value(), ::SendMessageW(slider, TBM_GETPOS, 0, 0));

  Press(slider, WM_RBUTTONDOWN, WM_RBUTTONUP, channel.left + 2, y);
  EXPECT_EQ(presses, 2) << "any mouse button";

  const int before = form.Slider2.Value();
  Key(slider, VK_RIGHT);
  EXPECT_EQ(presses, 2) << "keys are not presses";
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(form.Slider2.Value(), before + 1);

  form.Slider1.SetValue(-7);
  EXPECT_EQ(::SendMessageW(Of("Slider1"), TBM_GETPOS, 0, 0), -7);
}

TEST_F(Window, CheckBoxesShowThreeStatesAndClicksRunTheirHandlers) {
  form.ShowPage(1);
  const HWND chimesOff = Of("Check4");
  form.Check4.SetValue(2);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_INDETERMINATE);

  ::SendMessageW(chimesOff, BM_CLICK, 0, 0);
  EXPECT_EQ(form.Check4.Value(), 1);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(::IsWindowEnabled(Of("Option1")));
  EXPECT_FALSE(::IsWindowEnabled(Of("Option2")));

  ::SendMessageW(chimesOff, BM_CLICK, 0, 0);
  EXPECT_EQ(form.Check4.Value(), 0);
  EXPECT_EQ(::SendMessageW(chimesOff, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(::IsWindowEnabled(Of("Option1")));
}

TEST_F(Window, OptionButtonsOfOneFrameClearEachOther) {
  form.ShowPage(1);
  EXPECT_EQ(::SendMessageW(Of("Option2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  ::SendMessageW(Of("Option1"), BM_CLICK, 0, 0);
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_FALSE(form.Option2.Value());
  EXPECT_EQ(::SendMessageW(Of("Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of("Option2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// The System and Help pages are made when they first come into view; until then their controls
// keep what start-up and the program set, and their windows show all of it from the first.
TEST_F(Window, APageMadeOnItsFirstShowingShowsWhatItsControlsKept) {
  struct Hidden {
    const char* name;
    int page;
  };
  const Hidden hidden[] = {{"Frame9", 1}, {"Check2", 1}, {"Combo1", 1},   {"Option1", 1},
                           {"Text2", 1},  {"Text3", 1},  {"Command8", 1}, {"Command3", 1},
                           {"Frame8", 2}, {"Text4", 2},  {"Label9", 2}};
  const auto windowOf = [this](const char* name) {
    return ChildWithId(window.Window(), ControlId(name));
  };
  for (const Hidden& h : hidden) EXPECT_EQ(windowOf(h.name), nullptr) << h.name << " before";

  // As start-up sets them from a settings file: green, chimes off (which greys the options),
  // half-hourly chimes, a pop-up frequency out of the list, an armed reminder.
  form.Check2.SetValue(1);
  form.Check4.SetValue(1);
  form.Combo1.SetText("45");
  form.Option1.SetValue(true);
  form.Text2.SetText("该休息了\r\n看远处");
  form.Text3.SetText("7");
  form.Text5.SetText("5");
  form.Command8.SetEnabled(false);
  form.Text3.SetEnabled(false);
  form.Text5.SetEnabled(false);
  form.Command3.SetEnabled(false);
  for (const char* item : {"30", "60", "120"}) form.Combo1.AddItem(item);

  form.ShowPage(1);
  for (const Hidden& h : hidden) {
    EXPECT_EQ(windowOf(h.name) != nullptr, h.page == 1) << h.name << " on the System page";
  }
  EXPECT_TRUE(Shown(Of("Check2")));
  EXPECT_EQ(::SendMessageW(Of("Check2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of("Check4"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of("Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of("Option2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  for (const char* greyed : {"Option1", "Option2", "Text3", "Text5", "Command8", "Command3"}) {
    EXPECT_FALSE(::IsWindowEnabled(Of(greyed))) << greyed;
  }
  EXPECT_TRUE(::IsWindowEnabled(Of("Command4")));
  wchar_t text[64] = {};
  ::GetWindowTextW(Of("Combo1"), text, 64);
  EXPECT_STREQ(text, L"45");
  EXPECT_EQ(::SendMessageW(Of("Combo1"), CB_GETCOUNT, 0, 0), 3);
  ::GetWindowTextW(Of("Text2"), text, 64);
  EXPECT_STREQ(text, L"该休息了\r\n看远处");
  ::GetWindowTextW(Of("Text3"), text, 64);
  EXPECT_STREQ(text, L"7");
  EXPECT_EQ(::SendMessageW(Of("Text3"), EM_GETLIMITTEXT, 0, 0), 2);
  // The window's values are the controls' own from now on, both ways.
  ::SendMessageW(Of("Check2"), BM_CLICK, 0, 0);
  EXPECT_EQ(form.Check2.Value(), 0);

  form.ShowPage(2);
  EXPECT_NE(windowOf("Text4"), nullptr);
  EXPECT_EQ(::GetWindowTextLengthW(Of("Text4")), static_cast<int>(Widen(form.Text4.Text()).size()))
      << "the About text";
  EXPECT_TRUE(Shown(Of("Label9")));
  EXPECT_FALSE(Shown(Of("Frame4"))) << "the System page went out of view";
}

// The pointer over a tab lights it, drawn at once; over the bare background of the window (between
// two tabs) or of the page it goes back; over a group frame it stays.
TEST_F(Window, PointerOverTabsLightsThemAndThePageBackgroundPutsThemBack) {
  const HWND main = window.Window();
  ::ShowWindow(main, SW_SHOWNOACTIVATE);
  ::UpdateWindow(main);
  const DrawnImagePlace first = PlaceOfImage(main, "Image1");
  const DrawnImagePlace second = PlaceOfImage(main, "Image2");
  ASSERT_EQ(first.on, main);
  const auto shows = [this](const DrawnImagePlace& tab, int picture) {
    return Shows(tab, picture);
  };
  EXPECT_TRUE(shows(first, kSettingsTab));

  ::SendMessageW(main, WM_MOUSEMOVE, 0, first.CentreParam());
  EXPECT_EQ(form.Image1.Picture(), kSettingsTabLit);
  EXPECT_TRUE(shows(first, kSettingsTabLit)) << "drawn as soon as it changed";
  ::SendMessageW(Of("Frame2"), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTabLit) << "a group frame is not the background";
  ::SendMessageW(Of("Frame1"), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTab);
  EXPECT_TRUE(shows(first, kSettingsTab));

  // From one tab to the next across the window's background: the first goes back on the way.
  ::SendMessageW(main, WM_MOUSEMOVE, 0, first.CentreParam());
  ::SendMessageW(main, WM_MOUSEMOVE, 0,
                 MAKELPARAM((first.place.right + second.place.left) / 2, first.Centre().y));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTab);
  ::SendMessageW(main, WM_MOUSEMOVE, 0, second.CentreParam());
  EXPECT_EQ(form.Image2.Picture(), kSystemTabLit);
  EXPECT_EQ(form.Image1.Picture(), kSettingsTab);
  EXPECT_TRUE(shows(second, kSystemTabLit));
  // The edge of a tab is still the tab; just past it is the background.
  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(second.place.right - 1, second.place.top));
  EXPECT_EQ(form.Image2.Picture(), kSystemTabLit);
  ::SendMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(second.place.right, second.place.top));
  EXPECT_EQ(form.Image2.Picture(), kSystemTab);
}

// A click on an image is a press and a release over it, as a button's: a press that leaves the
// image before its release, or a release that comes from elsewhere, is none.
TEST_F(Window, ClickingATabShowsItsPage) {
  const HWND main = window.Window();
  const DrawnImagePlace system = PlaceOfImage(main, "Image2");
  const DrawnImagePlace help = PlaceOfImage(main, "Image3");
  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, system.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, system.CentreParam());
  EXPECT_FALSE(Shown(Of("Frame1")));
  EXPECT_TRUE(Shown(Of("Frame4")));
  EXPECT_FALSE(Shown(Of("Frame5")));

  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, help.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(help.place.right + 40, help.Centre().y));
  EXPECT_TRUE(Shown(Of("Frame4"))) << "released away from the tab";
  EXPECT_NE(::GetCapture(), main) << "the pointer is let go";
  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(help.place.right + 40, 5));
  ::SendMessageW(main, WM_LBUTTONUP, 0, help.CentreParam());
  EXPECT_TRUE(Shown(Of("Frame4"))) << "pressed elsewhere";

  ::SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, help.CentreParam());
  ::SendMessageW(main, WM_LBUTTONUP, 0, help.CentreParam());
  EXPECT_FALSE(Shown(Of("Frame4")));
  EXPECT_TRUE(Shown(Of("Frame5")));
}

// A click reaches the image where it is drawn, on the window or in a frame; an image on a page
// that has never been shown is not drawn anywhere yet.
TEST_F(Window, ImagesInFramesAndTheBackButtonTakeTheirClicks) {
  const HWND main = window.Window();
  const DrawnImagePlace back = PlaceOfImage(main, "Image4");
  services.calls.clear();
  int homes = 0;
  form.Image4.onClick = [&] { ++homes; };
  ::SendMessageW(back.on, WM_LBUTTONDOWN, MK_LBUTTON, back.CentreParam());
  ::SendMessageW(back.on, WM_LBUTTONUP, 0, back.CentreParam());
  EXPECT_EQ(homes, 1);

  int exclamations = 0;
  form.Image10.onClick = [&] { ++exclamations; };
  const DrawnImagePlace exclamation = PlaceOfImage(main, "Image10");
  EXPECT_EQ(exclamation.on, Of("Frame11"));
  ::SendMessageW(exclamation.on, WM_LBUTTONDOWN, MK_LBUTTON, exclamation.CentreParam());
  ::SendMessageW(exclamation.on, WM_LBUTTONUP, 0, exclamation.CentreParam());
  EXPECT_EQ(exclamations, 1);
  EXPECT_EQ(homes, 1);

  EXPECT_EQ(PlaceOfImage(main, "Image9").on, nullptr) << "the Help page was never shown";
  form.ShowPage(2);
  EXPECT_EQ(PlaceOfImage(main, "Image9").on, Of("Frame6"));
}

TEST_F(Window, TrayEventsArriveOnTheirOwnMessageAndClosingOnlyHides) {
  const HWND main = window.Window();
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
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "PopupMenu"), 0);
  ::SendMessageW(main, kTrayMessage, 0, WM_RBUTTONUP);
  ASSERT_FALSE(services.calls.empty());
  EXPECT_EQ(services.calls.back(), "PopupMenu");
  EXPECT_FALSE(::IsWindowVisible(main)) << "a dismissed menu does nothing";
  services.menuChoice = 0;
  ::SendMessageW(main, kTrayMessage, 0, WM_RBUTTONUP);
  EXPECT_TRUE(::IsWindowVisible(main));
  EXPECT_FALSE(::IsIconic(main));
}

// The window shown and active, as after start-up, with the keys the user presses.
class KeyboardInWindow : public Window {
 protected:
  void SetUp() override {
    ::ShowWindow(window.Window(), SW_SHOW);
    ::SetActiveWindow(window.Window());
    ASSERT_EQ(::GetActiveWindow(), window.Window());
  }
  void TearDown() override { Shift(false); }

  // The name of the control that has the focus ("Form1" for the window itself, "" for none);
  // a combo box's field is the combo box.
  std::string Focused() {
    const HWND focus = ::GetFocus();
    if (focus == window.Window()) return "Form1";
    for (HWND at = focus; at != nullptr && at != window.Window(); at = ::GetParent(at)) {
      const int index = ::GetDlgCtrlID(at) - kFirstControlId;
      // Images have no window: the identifier is some other window's own (a combo box's field).
      if (index >= 0 && index < static_cast<int>(std::size(kControlNames)) &&
          kControlNames[index].rfind("Image", 0) != 0 && Of(kControlNames[index].data()) == at) {
        return std::string(kControlNames[index]);
      }
    }
    return "";
  }
  bool Press(UINT message, WPARAM key, LPARAM flags = 1) {
    const HWND focus = ::GetFocus();
    const MSG msg{focus != nullptr ? focus : window.Window(), message, key, flags, 0, {0, 0}};
    return window.TranslateKeys(msg);
  }
  std::vector<std::string> Tabs(int count) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
      seen.push_back(Focused());
    }
    return seen;
  }
  // Holds Shift down, as far as GetKeyState on this thread can tell.
  static void Shift(bool down) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
  }
  static constexpr LPARAM kAltDown = static_cast<LPARAM>(KF_ALTDOWN) << 16;
};

// The order crosses the frames of the System page (options, chimes, reminder and the page's own
// buttons) and leaves the multi-line reminder box like any other control.
TEST_F(KeyboardInWindow, TabWalksTheListedOrderAcrossFramesAndWraps) {
  form.ShowPage(1);
  EXPECT_EQ(Focused(), "Check2") << "a page coming into view gets the focus";
  EXPECT_EQ(Tabs(14),
            (std::vector<std::string>{"Combo1", "Option1", "Option2", "Check4", "Command8",
                                      "Command4", "Command3", "Text2", "Text3", "Text5", "Command7",
                                      "Command6", "Check2", "Combo1"}));
  Shift(true);
  EXPECT_EQ(Tabs(3), (std::vector<std::string>{"Check2", "Command6", "Command7"}));
  Shift(false);

  // A text box reached by Tab has its text selected, as in a dialog.
  form.Text2.SetText("喝水");
  form.Command6.SetEnabled(false);
  form.Command7.SetEnabled(false);
  Shift(true);
  EXPECT_EQ(Tabs(3), (std::vector<std::string>{"Text5", "Text3", "Text2"}));
  Shift(false);
  DWORD start = 1;
  DWORD end = 0;
  ::SendMessageW(Of("Text2"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  EXPECT_EQ(Tabs(1), std::vector<std::string>{"Text3"}) << "Tab leaves the multi-line box";
}

TEST_F(KeyboardInWindow, TheFocusNeverStaysWhereTheUserCannotReachIt) {
  EXPECT_EQ(Focused(), "Slider1");
  // Start-up without a ramp backup disables the light slider while it has the focus.
  form.Slider1.SetEnabled(false);
  EXPECT_EQ(Focused(), "Slider2");
  Tabs(3);
  EXPECT_EQ(Focused(), "Command5");
  form.Command5.SetEnabled(false);
  EXPECT_EQ(Focused(), "Text1") << "on to the next";

  form.ShowPage(2);
  EXPECT_EQ(Focused(), "Text4");
  form.ShowPage(0);
  EXPECT_EQ(Focused(), "Slider2") << "the first of the page now in view";
  EXPECT_FALSE(::IsWindowVisible(Of("Text4")));

  // Away and back: the focus returns where it was, unless that control went out of view.
  Tabs(1);
  EXPECT_EQ(Focused(), "Command1");
  UniqueWindow other(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr));
  ::SetActiveWindow(other.get());
  ::SetActiveWindow(window.Window());
  EXPECT_EQ(Focused(), "Command1");
  ::SetActiveWindow(other.get());
  form.ShowPage(2);
  ::SetActiveWindow(window.Window());
  EXPECT_EQ(Focused(), "Text4");
}

TEST_F(KeyboardInWindow, AccessKeysPressTheEnabledButtonOfThePageInViewOnly) {
  // Restore tells the user with a message box; Reset does not.
  const auto restores = [this] {
    return std::count_if(services.calls.begin(), services.calls.end(), [](const std::string& c) {
      return c.rfind("InfoBox", 0) == 0 && c.find("音控") != std::string::npos;
    });
  };
  form.Text3.SetText("7");
  EXPECT_TRUE(Press(WM_SYSCHAR, 'r', kAltDown));
  EXPECT_EQ(restores(), 1) << "Restore on the Settings page";
  EXPECT_EQ(form.Text3.Text(), "7") << "not the System page's Reset";

  form.ShowPage(1);
  EXPECT_TRUE(Press(WM_SYSCHAR, 'R', kAltDown));
  EXPECT_EQ(form.Text3.Text(), "0") << "Reset on the System page";
  EXPECT_EQ(restores(), 1);

  // Disabled, or on a hidden page: no answer. Fix's key on the Settings page, OK's disabled.
  form.ShowPage(0);
  form.Command1.SetEnabled(false);
  services.calls.clear();
  EXPECT_TRUE(Press(WM_SYSCHAR, 'o', kAltDown));
  EXPECT_TRUE(Press(WM_SYSCHAR, 'c', kAltDown));
  EXPECT_TRUE(services.calls.empty());

  // The letter alone presses where the control with the focus takes no characters ...
  EXPECT_EQ(Focused(), "Slider1");
  EXPECT_TRUE(Press(WM_CHAR, 'r'));
  EXPECT_EQ(restores(), 1);
  // ... and is typed where it does.
  form.ShowPage(1);
  Tabs(8);
  ASSERT_EQ(Focused(), "Text2");
  EXPECT_FALSE(Press(WM_CHAR, 's'));
}

// A real pointer over a control reaches that control's window; only the window's and the pages'
// bare backgrounds put the tabs back.
TEST_F(KeyboardInWindow, PointerMovesOverOtherControlsLeaveALitTabLit) {
  // The pointer's moves go to the window under it: an image's are the window's that draws it.
  const auto moveOver = [this](const char* name) {
    HWND under = nullptr;
    POINT point{};
    if (std::string_view(name).rfind("Image", 0) == 0) {
      const DrawnImagePlace image = PlaceOfImage(window.Window(), name);
      under = image.on;
      point = image.Centre();
      ::ClientToScreen(under, &point);
    } else {
      under = Of(name);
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
    int page;
    std::vector<const char*> controls;
  } pages[] = {
      {0,
       {"Label1", "Frame10", "WebBrowser1", "Frame2", "Image7", "Slider1", "Image8", "Frame3",
        "Image5", "Slider2", "Image6", "Frame11", "Image10", "Text1", "Command1", "Command2",
        "Command5"}},
      {1,
       {"Frame9", "Check2", "Label5", "Combo1", "Frame7", "Option1", "Option2", "Check4", "Frame12",
        "Text2", "Text3", "Label2", "Text5", "Command7", "Command6", "Command8", "Command4",
        "Command3"}},
      {2, {"Frame8", "Text4", "Frame6", "Image9", "Label8", "Label9"}},
  };
  for (const auto& page : pages) {
    form.ShowPage(page.page);
    ::UpdateWindow(window.Window());
    ::SendMessageW(window.Window(), WM_MOUSEMOVE, 0,
                   PlaceOfImage(window.Window(), "Image2").CentreParam());
    for (const char* name : page.controls) {
      SCOPED_TRACE(name);
      moveOver(name);
      EXPECT_EQ(form.Image2.Picture(), kSystemTabLit);
    }
    const HWND pageWindow = Of(page.page == 0 ? "Frame1" : page.page == 1 ? "Frame4" : "Frame5");
    RECT rect;
    ::GetWindowRect(pageWindow, &rect);
    const POINT corner{rect.left + 2, rect.top + 2};
    ASSERT_EQ(::WindowFromPoint(corner), pageWindow) << "the page's bare background";
    ::SendMessageW(pageWindow, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form.Image2.Picture(), kSystemTab) << "page " << page.page;
  }
}

// The tray icon waits for the window: start-up asks for it before the window shows, and the shell
// hears of it once the window has been shown and drawn. A refusal then starts the retries as a
// refusal at once would have.
TEST_F(Window, TheTrayIconIsAddedOnceTheWindowHasBeenShownAndARefusalIsRetried) {
  const HWND main = window.Window();
  services.trayFailures = 2;  // the add and the check that the icon is there
  form.AddTrayIcon();
  EXPECT_TRUE(services.calls.empty()) << "nothing before the window shows";
  form.ShowAssistant();
  ::SendMessageW(main, WM_TIMER, kFirstShownTimerId, 0);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"ShellNotifyIcon 0", "ShellNotifyIcon 1"}));
  services.calls.clear();
  ::SendMessageW(main, WM_TIMER, kTrayRetryTimerId, 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"ShellNotifyIcon 0"});
  services.calls.clear();
  form.AddTrayIcon();
  EXPECT_EQ(services.calls, std::vector<std::string>{"ShellNotifyIcon 0"}) << "later: at once";
}

// An icon that start-up asked for but the window never showed (the session ended first) is not
// taken out of a tray that never had it, nor added afterwards.
TEST_F(Window, AnIconTakenAwayBeforeTheWindowShowedNeverReachesTheShell) {
  form.AddTrayIcon();
  ::SendMessageW(window.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  ::SendMessageW(window.Window(), WM_TIMER, kFirstShownTimerId, 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"EndProgram"});
}

TEST_F(Window, ShellRestartsRetriesAndTheEndOfTheSessionReachTheForm) {
  const HWND main = window.Window();
  form.ShowAssistant();
  ::SendMessageW(main, WM_TIMER, kFirstShownTimerId, 0);
  services.trayFailures = 2;  // the add and the check that the icon is there
  form.AddTrayIcon();
  EXPECT_EQ(services.calls, (std::vector<std::string>{"ShellNotifyIcon 0", "ShellNotifyIcon 1"}));
  services.calls.clear();
  ::SendMessageW(main, WM_TIMER, kTrayRetryTimerId, 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"ShellNotifyIcon 0"});

  services.calls.clear();
  ::SendMessageW(main, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"ShellNotifyIcon 0"});

  services.calls.clear();
  EXPECT_EQ(::SendMessageW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_EQ(::SendMessageW(main, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF), 0);
  EXPECT_TRUE(services.calls.empty()) << "nothing changes while the end may be cancelled";
  ::SendMessageW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"ShellNotifyIcon 2", "EndProgram"}));
}

TEST_F(Window, Timer1TicksThroughTheWindow) {
  int ticks = 0;
  form.Timer1.onTimer = [&] { ++ticks; };
  ::SendMessageW(window.Window(), WM_TIMER, kTimer1Id, 0);
  ::SendMessageW(window.Window(), WM_TIMER, kTimer1Id + 1, 0);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace muan::win32
