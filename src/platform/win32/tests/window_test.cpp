#include <gtest/gtest.h>

#include <algorithm>

#include "core/form1.h"
#include "platform/win32/dpi.h"
#include "platform/win32/main_window.h"
#include "quiet_services.h"
#include "shell/control_ids.h"
#include "shell/pictures.h"

namespace muan::win32 {
namespace {

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK MatchId(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  if (::GetDlgCtrlID(window) != search->id) return TRUE;
  search->found = window;
  return FALSE;
}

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
    Search search{ControlId(name), nullptr};
    ::EnumChildWindows(window.Window(), &MatchId, reinterpret_cast<LPARAM>(&search));
    EXPECT_NE(search.found, nullptr) << name;
    return search.found;
  }
  void Type(HWND edit, const std::wstring& text) {
    for (wchar_t unit : text) ::SendMessageW(edit, WM_CHAR, unit, 1);
  }

  QuietServices services;
  Form1 form{services};
  MainWindow window{form, ::GetModuleHandleW(nullptr)};
};

TEST_F(Window, PlacesAreTwipsAtTheWindowsDpiAndPicturesKeepTheirSize) {
  if (WindowDpi(window.Window()) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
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
      {"Image1", nullptr, 16, 16, 81, 33},   // the bitmap's own size
      {"Image9", "Frame6", 88, 24, 34, 34},  // the 32 x 32 picture and its border
      {"Image10", "Frame11", 16, 32, 41, 41},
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
  for (const char* name : {"Frame1", "Frame11", "Frame12", "WebBrowser1"}) {
    const HWND container = Of(name);
    ::SendMessageW(container, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(container)) << name;
  }
}

TEST_F(Window, ComboReportsTypedTextAndThePickedItem) {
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
  EXPECT_EQ(::SendMessageW(Of("Option2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  ::SendMessageW(Of("Option1"), BM_CLICK, 0, 0);
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_FALSE(form.Option2.Value());
  EXPECT_EQ(::SendMessageW(Of("Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(Of("Option2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Window, PointerOverTabsLightsThemAndThePageBackgroundPutsThemBack) {
  const HWND tab = Of("Image1");
  const LRESULT normal = ::SendMessageW(tab, STM_GETIMAGE, IMAGE_BITMAP, 0);
  ASSERT_NE(normal, 0) << "the program's bitmaps are linked in";
  ::SendMessageW(tab, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTabLit);
  EXPECT_NE(::SendMessageW(tab, STM_GETIMAGE, IMAGE_BITMAP, 0), normal);

  ::SendMessageW(Of("Frame2"), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTabLit) << "a group frame is not the background";
  ::SendMessageW(Of("Frame1"), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(form.Image1.Picture(), kSettingsTab);
  EXPECT_EQ(::SendMessageW(tab, STM_GETIMAGE, IMAGE_BITMAP, 0), normal);
}

TEST_F(Window, ClickingATabShowsItsPage) {
  Press(Of("Image2"), WM_LBUTTONDOWN, WM_LBUTTONUP, 3, 3);
  EXPECT_FALSE(Shown(Of("Frame1")));
  EXPECT_TRUE(Shown(Of("Frame4")));
  EXPECT_FALSE(Shown(Of("Frame5")));
  Press(Of("Image3"), WM_LBUTTONDOWN, WM_LBUTTONUP, 3, 3);
  EXPECT_FALSE(Shown(Of("Frame4")));
  EXPECT_TRUE(Shown(Of("Frame5")));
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

TEST_F(Window, Timer1TicksThroughTheWindow) {
  int ticks = 0;
  form.Timer1.onTimer = [&] { ++ticks; };
  ::SendMessageW(window.Window(), WM_TIMER, kTimer1Id, 0);
  ::SendMessageW(window.Window(), WM_TIMER, kTimer1Id + 1, 0);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace muan::win32
