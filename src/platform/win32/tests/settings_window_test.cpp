// The "眸安 更多设置" window: made only when first shown, its controls' windows at their places at
// 96 and 144 dpi, what the choice lists and the temperature slider report, its keys in the
// program's message loop, and the close box as 取消.
#include "platform/win32/settings_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/win32/message_loop.h"
#include "platform/win32/wide_text.h"
#include "program_window.h"
#include "settings/more_settings_hot_key.h"
#include "warmth/cities.h"

namespace muan::win32 {
namespace {

constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE
constexpr LPARAM kAltDown = static_cast<LPARAM>(KF_ALTDOWN) << 16;

BOOL CALLBACK CollectCaptioned(HWND window, LPARAM found) {
  wchar_t caption[64] = {};
  ::GetWindowTextW(window, caption, 64);
  if (std::wstring(caption) == L"眸安 更多设置") {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

// The windows of this thread captioned as the 更多设置 window, shown or not.
std::vector<HWND> SettingsWindowsOfThread() {
  std::vector<HWND> found;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectCaptioned, reinterpret_cast<LPARAM>(&found));
  return found;
}

RECT PlaceInParent(HWND window) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

SIZE ClientSize(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

int FontHeight(HWND control) {
  LOGFONTW font{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
  return std::abs(font.lfHeight);
}

std::wstring TextOf(HWND window) {
  wchar_t text[128] = {};
  ::GetWindowTextW(window, text, 128);
  return text;
}

std::vector<std::wstring> ComboItems(HWND combo) {
  std::vector<std::wstring> items;
  const auto count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t item[64] = {};
    ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
    items.emplace_back(item);
  }
  return items;
}

void Key(HWND window, WPARAM key) {
  ::SendMessageW(window, WM_KEYDOWN, key, 1);
  ::SendMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

// The program's two windows on quiet services: the assistant's, and the 更多设置 window's host as
// wWinMain makes it, before the user has opened it.
class SettingsWindowTest : public ProgramWindow {
 protected:
  // The control's own window in the 更多设置 window; a failure when it has none.
  HWND In(const Control& control) {
    const HWND found =
        settings.Window() != nullptr ? WindowOf(settings.Window(), control) : nullptr;
    EXPECT_NE(found, nullptr) << control.Name();
    return found;
  }
  // As the tray menu's 更多设置 item opens it.
  void Open() {
    more.Open();
    ASSERT_NE(settings.Window(), nullptr);
  }
  // WM_DPICHANGED as the system sends it when the window meets a monitor of another dpi.
  void MoveToDpi(UINT dpi, RECT suggested) {
    ::SendMessageW(settings.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
  }

  // The program started, as before the user can reach the tray menu.
  void SetUp() override { program.assistant.Start(); }

  MoreSettingsWindow& more = program.assistant.MoreSettingsView();
  SettingsWindow settings{more, ::GetModuleHandleW(nullptr)};
};

// Start-up makes nothing of it; the first opening makes it with what the view holds, on the
// pointer's monitor, as a window of its own: its caption, a close box only, not resizable, not
// owned, on the taskbar.
TEST_F(SettingsWindowTest, ItIsMadeOnlyWhenFirstShownAsAFixedWindowOfItsOwn) {
  EXPECT_EQ(settings.Window(), nullptr);
  EXPECT_TRUE(SettingsWindowsOfThread().empty()) << "no window, hidden or not";
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  EXPECT_FALSE(::GetClassInfoExW(::GetModuleHandleW(nullptr), L"MuanMoreSettings", &windowClass))
      << "not even its window class";

  Open();
  const HWND window = settings.Window();
  EXPECT_EQ(SettingsWindowsOfThread(), std::vector<HWND>{window});
  EXPECT_TRUE(::IsWindowVisible(window));
  const auto style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
  EXPECT_NE(style & WS_SYSMENU, 0u) << "a close box";
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u) << "and no other";
  EXPECT_EQ(style & WS_THICKFRAME, 0u) << "not resizable";
  EXPECT_EQ(exStyle & WS_EX_TOOLWINDOW, 0u);
  EXPECT_NE(exStyle & WS_EX_APPWINDOW, 0u) << "a taskbar button";
  EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr) << "the assistant's window may be hidden";
  EXPECT_NE(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);

  POINT pointer{};
  ::GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer;
  ::GetWindowRect(window, &outer);
  EXPECT_NEAR(outer.left + outer.right, monitor.rcWork.left + monitor.rcWork.right, 1);
  EXPECT_NEAR(outer.top + outer.bottom, monitor.rcWork.top + monitor.rcWork.bottom, 1);

  // What the view filled in before the window existed is what its windows show.
  EXPECT_EQ(TextOf(In(more.nightValue)), L"3400 K");
  EXPECT_EQ(::SendMessageW(In(more.nightKelvin), TBM_GETPOS, 0, 0), 34);
  EXPECT_EQ(TextOf(In(more.fadeMinutes)), L"30");
  EXPECT_EQ(TextOf(In(more.place)), L"北京");
  EXPECT_EQ(TextOf(In(more.warmMode)), L"关闭");
  EXPECT_FALSE(::IsWindowEnabled(In(more.nightKelvin))) << "warm light is off";
  // Ctrl+Alt+Page Down, the key of the extended set, not the number pad's Num 3.
  EXPECT_EQ(::SendMessageW(In(more.darkerKey), HKM_GETHOTKEY, 0, 0) & 0xFFFF,
            VK_NEXT | (HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_EXT) << 8);
}

// Every control has its window in its frame at its place: inside the frame, beside its
// neighbours and not over them, also once the labels have fitted their text in the font of the
// dpi; the window's client area and its font follow the dpi.
TEST_F(SettingsWindowTest, EveryControlHasItsWindowAtItsPlaceAt96And144Dpi) {
  Open();
  const HWND window = settings.Window();
  MoveToDpi(96, RECT{0, 0, 600, 700});
  const int font96 = FontHeight(In(more.okButton));

  struct Sample {
    const Control* control;
    int left, top, width, height;
  };
  struct Case {
    UINT dpi;
    SIZE client;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {96,
       {480, 592},
       {{&more.warmFrame, 8, 4, 464, 220},
        {&more.nightKelvin, 88, 52, 288, 28},
        {&more.displaysList, 16, 20, 432, 64},
        {&more.darkerKey, 88, 23, 136, 20},
        {&more.okButton, 256, 560, 68, 25}}},
      {144,
       {720, 888},
       {{&more.warmFrame, 12, 6, 696, 330},
        {&more.nightKelvin, 132, 78, 432, 42},
        {&more.displaysList, 24, 30, 648, 96},
        {&more.darkerKey, 132, 35, 204, 30},
        {&more.okButton, 384, 840, 102, 38}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    MoveToDpi(c.dpi, RECT{20, 10, 20 + 1000, 10 + 1000});
    // The system keeps a window within the screen's height, which at 96 dpi may be less than the
    // window needs at 144: what the window's own client area holds is measured against its size.
    EXPECT_EQ(ClientSize(window).cx, c.client.cx);
    RECT outer;
    ::GetWindowRect(window, &outer);
    if (outer.bottom - outer.top < ::GetSystemMetrics(SM_CYSCREEN)) {
      EXPECT_EQ(ClientSize(window).cy, c.client.cy);
    }
    for (const Sample& s : c.samples) {
      SCOPED_TRACE(s.control->Name());
      const RECT place = PlaceInParent(In(*s.control));
      EXPECT_EQ(place.left, s.left);
      EXPECT_EQ(place.top, s.top);
      EXPECT_EQ(place.right - place.left, s.width);
      EXPECT_EQ(place.bottom - place.top, s.height);
    }

    for (Control* control : more.Controls()) {
      SCOPED_TRACE(control->Name());
      const HWND own = In(*control);
      if (own == nullptr) continue;
      const HWND parent = control->Container() != nullptr ? In(*control->Container()) : window;
      EXPECT_EQ(::GetParent(own), parent);
      const RECT place = PlaceInParent(own);
      const SIZE room = parent == window ? c.client : ClientSize(parent);
      EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= room.cx &&
                  place.bottom <= room.cy)
          << "cut off: " << place.left << "," << place.top << "," << place.right << ","
          << place.bottom << " in " << room.cx << "x" << room.cy;
      for (const Control* sibling :
           control->Container() != nullptr
               ? control->Container()->Children()
               : std::vector<Control*>{&more.warmFrame, &more.displaysFrame, &more.keysFrame,
                                       &more.otherFrame, &more.okButton, &more.cancelButton,
                                       &more.applyButton}) {
        if (sibling == control) continue;
        RECT other = PlaceInParent(In(*sibling));
        RECT common;
        EXPECT_FALSE(::IntersectRect(&common, &place, &other)) << "over " << sibling->Name();
      }
      // A label that names a field beside it ends a little before it, in the font of the dpi.
      if (const auto* label = dynamic_cast<const Label*>(control); label && label->buddy) {
        const RECT field = PlaceInParent(In(*label->buddy));
        EXPECT_LE(place.right + c.dpi / 32, field.left) << "touches " << label->buddy->Name();
      }
      if (control->Kind() != ControlKind::Trackbar) {  // which has no text
        EXPECT_EQ(FontHeight(own), FontHeight(In(more.okButton))) << "one font";
      }
    }
    EXPECT_NEAR(FontHeight(In(more.okButton)), font96 * static_cast<int>(c.dpi) / 96, 1);
    // A key field has the one sunken edge of a text box of its height, and as much room inside.
    EXPECT_EQ(ClientSize(In(more.darkerKey)).cy, ClientSize(In(more.fromTime)).cy);
  }
}

// Asked before a change, the window names the exact size it takes at the new dpi.
TEST_F(SettingsWindowTest, ItTellsTheSystemItsExactSizeAtANewDpi) {
  Open();
  const HWND window = settings.Window();
  SIZE asked{0, 0};
  // At 120 dpi the window still fits a screen of 96 dpi's size.
  EXPECT_TRUE(::SendMessageW(window, kGetDpiScaledSize, 120, reinterpret_cast<LPARAM>(&asked)));
  MoveToDpi(120, RECT{0, 0, asked.cx, asked.cy});
  RECT outer;
  ::GetWindowRect(window, &outer);
  EXPECT_EQ(asked.cx, outer.right - outer.left);
  EXPECT_EQ(asked.cy, outer.bottom - outer.top);
  EXPECT_EQ(ClientSize(window).cx, 600);
}

// The mode and the place are lists to choose from: no field to type into, their items in order,
// and a choice the user makes with the keyboard reaches the view, which then lets the
// temperature be set.
TEST_F(SettingsWindowTest, AChoiceListHoldsItsItemsAndTheUsersChoiceReachesTheView) {
  Open();
  const HWND mode = In(more.warmMode);
  EXPECT_EQ(::GetWindowLongW(mode, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
  EXPECT_EQ(ComboItems(mode),
            (std::vector<std::wstring>{L"关闭", L"始终开启", L"按时间", L"日落到日出"}));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ::GetComboBoxInfo(mode, &info);
  EXPECT_TRUE(info.hwndItem == nullptr || info.hwndItem == mode) << "no edit field";

  const HWND place = In(more.place);
  EXPECT_EQ(::GetWindowLongW(place, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
  const std::vector<std::wstring> places = ComboItems(place);
  ASSERT_EQ(places.size(), Cities().size() + 1);
  EXPECT_EQ(places.front(), Widen(std::string(Cities().front().name)));
  EXPECT_EQ(places.back(), L"自定义");

  ::SetFocus(mode);
  Key(mode, VK_DOWN);
  EXPECT_EQ(more.warmMode.Text(), "始终开启");
  EXPECT_EQ(more.warmMode.Chosen(), 1);
  EXPECT_TRUE(::IsWindowEnabled(In(more.nightKelvin))) << "the view followed the choice";
  EXPECT_FALSE(::IsWindowEnabled(In(more.fromTime)));

  // From code the list shows the item; a text that is none of them shows nothing.
  more.place.SetText("上海");
  EXPECT_EQ(TextOf(place), L"上海");
  more.place.SetText("火星");
  EXPECT_EQ(::SendMessageW(place, CB_GETCURSEL, 0, 0), CB_ERR);
}

// The night temperature shows while the thumb is dragged and while keys move it, before the move
// ends; the slider marks its ends and every 500 K between.
TEST_F(SettingsWindowTest, TheTemperatureFollowsADragAndKeysBeforeTheMoveEnds) {
  Open();
  more.warmMode.UserEdited("始终开启");
  const HWND slider = In(more.nightKelvin);
  std::vector<LRESULT> ticks;
  for (int i = 0; i < ::SendMessageW(slider, TBM_GETNUMTICS, 0, 0) - 2; ++i) {
    ticks.push_back(::SendMessageW(slider, TBM_GETTIC, static_cast<WPARAM>(i), 0));
  }
  std::sort(ticks.begin(), ticks.end());
  // Besides both ends, 1900 K and 6500 K; not 2000 K, which would crowd the end's mark.
  EXPECT_EQ(ticks, (std::vector<LRESULT>{25, 30, 35, 40, 45, 50, 55, 60}));

  int moves = 0;
  int changes = 0;
  const auto onMove = more.nightKelvin.onMove;
  more.nightKelvin.onMove = [&] {
    ++moves;
    onMove();
  };
  const auto onChange = more.nightKelvin.onChange;
  more.nightKelvin.onChange = [&] {
    ++changes;
    onChange();
  };
  const int loadsBefore = services.displays.loads;

  RECT thumb;
  ::SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  RECT channel;
  ::SendMessageW(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const int y = (thumb.top + thumb.bottom) / 2;
  ::SendMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((thumb.left + thumb.right) / 2, y));
  ::SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(channel.left + 1, y));
  EXPECT_GE(moves, 1) << "while dragging";
  EXPECT_EQ(changes, 0);
  const auto position = static_cast<int>(::SendMessageW(slider, TBM_GETPOS, 0, 0));
  EXPECT_LT(position, 34);
  EXPECT_EQ(more.nightKelvin.Value(), position);
  EXPECT_EQ(TextOf(In(more.nightValue)), Widen(std::to_string(position * 100) + " K"));
  EXPECT_GT(services.displays.loads, loadsBefore) << "the displays show it";
  ::SendMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(channel.left + 1, y));
  EXPECT_EQ(changes, 1);

  const int movesBefore = moves;
  Key(slider, VK_RIGHT);
  EXPECT_EQ(moves, movesBefore + 1);
  EXPECT_EQ(more.nightKelvin.Value(), position + 1);
  EXPECT_EQ(TextOf(In(more.nightValue)), Widen(std::to_string((position + 1) * 100) + " K"));
  EXPECT_EQ(changes, 2);
}

// A combination pressed into a key field reaches the view; a key alone gets Ctrl+Alt, since it
// would be typing, not a global key.
TEST_F(SettingsWindowTest, ACombinationPressedIntoAKeyFieldReachesTheView) {
  Open();
  const HWND field = In(more.warmKey);
  ::SetFocus(field);
  // The modifiers as the field sees them: held down, and their own key messages.
  const auto hold = [](std::initializer_list<BYTE> keys) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    for (BYTE key : {VK_CONTROL, VK_SHIFT, VK_MENU}) state[key] = 0;
    for (BYTE key : keys) state[key] = 0x80;
    ::SetKeyboardState(state);
  };
  hold({VK_CONTROL, VK_SHIFT});
  ::SendMessageW(field, WM_KEYDOWN, VK_CONTROL, 1);
  ::SendMessageW(field, WM_KEYDOWN, VK_SHIFT, 1);
  ::SendMessageW(field, WM_KEYDOWN, 'K', 1);
  ::SendMessageW(field, WM_KEYUP, 'K', static_cast<LPARAM>(0xC0000001));
  hold({});
  ::SendMessageW(field, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(0xC0000001));
  ::SendMessageW(field, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC0000001));
  ASSERT_TRUE(more.warmKey.Key().has_value());
  EXPECT_EQ(more.warmKey.Key()->virtualKey, static_cast<std::uint32_t>('K'));
  EXPECT_EQ(more.warmKey.Key()->modifiers, kHotKeyControl | kHotKeyShift);

  ::SendMessageW(field, WM_KEYDOWN, 'J', 1);
  ::SendMessageW(field, WM_KEYUP, 'J', static_cast<LPARAM>(0xC0000001));
  ASSERT_TRUE(more.warmKey.Key().has_value());
  EXPECT_EQ(more.warmKey.Key()->virtualKey, static_cast<std::uint32_t>('J'));
  EXPECT_EQ(more.warmKey.Key()->modifiers, kHotKeyControl | kHotKeyAlt);

  // Page Down of the navigation keys is Page Down, with no Win added. Windows' field marks it as
  // a key of the extended set (HOTKEYF_EXT), Wine's does not: both as the field tells it.
  constexpr LPARAM kExtended = 1 << 24;
  ::SendMessageW(field, WM_KEYDOWN, VK_NEXT, kExtended | 1);
  ::SendMessageW(field, WM_KEYUP, VK_NEXT, static_cast<LPARAM>(0xC1000001));
  ASSERT_TRUE(more.warmKey.Key().has_value());
  EXPECT_EQ(more.warmKey.Key()->virtualKey, static_cast<std::uint32_t>(VK_NEXT));
  EXPECT_EQ(more.warmKey.Key()->modifiers, kHotKeyControl | kHotKeyAlt);
  more.warmKey.SetKey(std::nullopt);
  ::SendMessageW(field, HKM_SETHOTKEY, VK_NEXT | (HOTKEYF_CONTROL | HOTKEYF_EXT) << 8, 0);
  ::SendMessageW(::GetParent(field), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(field), EN_CHANGE),
                 reinterpret_cast<LPARAM>(field));
  ASSERT_TRUE(more.warmKey.Key().has_value());
  EXPECT_EQ(more.warmKey.Key()->virtualKey, static_cast<std::uint32_t>(VK_NEXT));
  EXPECT_EQ(more.warmKey.Key()->modifiers, kHotKeyControl);
}

// The close box is 取消: the window hides and is kept, nothing is saved, the displays show again
// what the settings in use make; opened again it shows the settings in use.
TEST_F(SettingsWindowTest, TheCloseBoxCancelsAndTheNextOpeningShowsTheSettingsInUse) {
  const DisplayLight* primary = program.assistant.LightControl().Displays().Primary();
  ASSERT_NE(primary, nullptr);
  const std::optional<GammaRamp> before = services.displays.Carried(primary->display);
  Open();
  const HWND window = settings.Window();
  const HWND mode = In(more.warmMode);
  ::SetFocus(mode);
  Key(mode, VK_DOWN);
  Key(In(more.nightKelvin), VK_LEFT);
  EXPECT_EQ(more.nightKelvin.Value(), 33);
  EXPECT_NE(services.displays.Carried(primary->display), before) << "the display shows 3300 K";

  ::SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_FALSE(::IsWindowVisible(window));
  EXPECT_FALSE(more.window.Visible());
  EXPECT_TRUE(services.files.replaced.empty()) << "nothing saved";
  EXPECT_EQ(services.displays.Carried(primary->display), before);
  EXPECT_EQ(program.assistant.Window().MoreSettingsInUse(), MoreSettings{});

  Open();
  EXPECT_EQ(settings.Window(), window) << "the same window";
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(TextOf(In(more.warmMode)), L"关闭");
  EXPECT_EQ(::SendMessageW(In(more.nightKelvin), TBM_GETPOS, 0, 0), 34);
  EXPECT_EQ(TextOf(In(more.nightValue)), L"3400 K");
  EXPECT_FALSE(::IsWindowEnabled(In(more.nightKelvin)));
}

// In the program's one message loop each window takes its own keys: Tab walks the 更多设置
// window's order (past what the mode leaves unused), Alt with a letter presses its button, and
// the assistant's window keeps its own Tab.
TEST_F(SettingsWindowTest, TheMessageLoopGivesEachWindowItsOwnKeys) {
  Open();
  ::SetFocus(In(more.warmMode));
  ::PostMessageW(In(more.warmMode), WM_KEYDOWN, VK_TAB, 1);
  ::PostQuitMessage(7);
  EXPECT_EQ(RunMessageLoop({&program.window, &settings}), 7);
  EXPECT_EQ(::GetFocus(), In(more.displaysList)) << "the first control the mode leaves in use";

  ::PostMessageW(In(more.displaysList), WM_SYSCHAR, 'e', kAltDown | 1);
  ::PostQuitMessage(0);
  RunMessageLoop({&program.window, &settings});
  ASSERT_EQ(services.notices.asked.size(), 1u) << "扩大调节范围(&E)… asks first";
  EXPECT_EQ(services.notices.asked[0].title, "更多设置");
  EXPECT_FALSE(services.registry.gammaRange.has_value()) << "answered No";

  ::ShowWindow(mainWindow, SW_SHOW);
  ::SetFocus(Of(view.lightLevel));
  ::PostMessageW(Of(view.lightLevel), WM_KEYDOWN, VK_TAB, 1);
  ::PostQuitMessage(0);
  RunMessageLoop({&program.window, &settings});
  EXPECT_EQ(::GetFocus(), Of(view.volumeLevel)) << "the assistant's own order";
}

}  // namespace
}  // namespace muan::win32
