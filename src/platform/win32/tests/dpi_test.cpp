// The window at 100 %, 125 %, 150 %, 175 % and 200 %: pictures at their natural size, taken from
// the drawing for the dpi, and the whole window following WM_DPICHANGED as it comes when the
// window moves to a monitor of another dpi.
#include "platform/win32/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "picture_checks.h"
#include "pictures/picture_codec.h"
#include "pictures/picture_dib.h"
#include "pictures/picture_ids.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/window_messages.h"
#include "program_window.h"

namespace muan::win32 {
namespace {

constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

struct Sizes {
  int at96, at120, at144, at168, at192;
  int At(UINT dpi) const {
    switch (dpi) {
      case 96:
        return at96;
      case 120:
        return at120;
      case 144:
        return at144;
      case 168:
        return at168;
      default:
        return at192;
    }
  }
};
// The pictures' sides at each dpi: the 96-dpi side scaled, rounded half up.
constexpr Sizes kSide81 = {81, 101, 122, 142, 162};
constexpr Sizes kSide33 = {33, 41, 50, 58, 66};
constexpr Sizes kSide22 = {22, 28, 33, 39, 44};
constexpr Sizes kSide24 = {24, 30, 36, 42, 48};
constexpr Sizes kSide41 = {41, 51, 62, 72, 82};
constexpr Sizes kSide32 = {32, 40, 48, 56, 64};

struct PictureSize {
  int number;
  Sizes width, height;
};
constexpr PictureSize kPictures[] = {
    {kSettingsTab, kSide81, kSide33},
    {kSettingsTabLit, kSide81, kSide33},
    {kSystemTab, kSide81, kSide33},
    {kSystemTabLit, kSide81, kSide33},
    {kHelpTab, kSide81, kSide33},
    {kHelpTabLit, kSide81, kSide33},
    {kBackButton, kSide22, kSide22},
    {kBackButtonLit, kSide22, kSide22},
    {kMoonPicture, kSide24, kSide24},
    {kSunPicture, kSide24, kSide24},
    {kVolumeDownPicture, kSide24, kSide24},
    {kVolumeUpPicture, kSide24, kSide24},
    {kExclamationPicture, kSide41, kSide41},
    {kIconPicture, kSide32, kSide32},
};
constexpr UINT kDpis[] = {96, 120, 144, 168, 192};

// A picture as drawn for 96 dpi: the tabs and the back button are bitmaps, the others packed.
std::optional<Picture> StandardDrawing(int number) {
  if (number <= kBackButtonLit) return PictureFromDib(Resource(number, RT_BITMAP));
  return UnpackPicture(Resource(PackedPictureResource(number, 0), RT_RCDATA));
}

TEST(PicturesByDpi, EachPictureHasItsNaturalSizeAtEveryDpi) {
  BitmapCache bitmaps(::GetModuleHandleW(nullptr));
  for (const PictureSize& picture : kPictures) {
    for (UINT dpi : kDpis) {
      const HBITMAP bitmap = bitmaps.Get(picture.number, dpi);
      ASSERT_NE(bitmap, nullptr) << picture.number << " at " << dpi;
      const SIZE size = BitmapSize(bitmap);
      EXPECT_EQ(size.cx, picture.width.At(dpi)) << picture.number << " at " << dpi;
      EXPECT_EQ(size.cy, picture.height.At(dpi)) << picture.number << " at " << dpi;
    }
  }
}

TEST(PicturesByDpi, AtTheDrawnDpisThePictureIsTheDrawingPixelForPixel) {
  BitmapCache bitmaps(::GetModuleHandleW(nullptr));
  for (const PictureSize& picture : kPictures) {
    SCOPED_TRACE(picture.number);
    const std::optional<Picture> standard = StandardDrawing(picture.number);
    const std::optional<Picture> oneAndAHalf =
        UnpackPicture(Resource(PackedPictureResource(picture.number, 1), RT_RCDATA));
    const std::optional<Picture> twice =
        UnpackPicture(Resource(PackedPictureResource(picture.number, 2), RT_RCDATA));
    ASSERT_TRUE(standard && oneAndAHalf && twice) << "every drawing is linked in";
    EXPECT_TRUE(PixelsOf(bitmaps.Get(picture.number, 96)) == *standard);
    EXPECT_TRUE(PixelsOf(bitmaps.Get(picture.number, 144)) == *oneAndAHalf);
    EXPECT_TRUE(PixelsOf(bitmaps.Get(picture.number, 192)) == *twice);
  }
}

TEST(PicturesByDpi, EveryDpiShowsThePictureTheRightWayRoundInItsColours) {
  BitmapCache bitmaps(::GetModuleHandleW(nullptr));
  for (const PictureSize& picture : kPictures) {
    // As drawn for 96 dpi, read straight from the resources.
    const std::optional<Picture> standard = StandardDrawing(picture.number);
    ASSERT_TRUE(standard.has_value());
    for (UINT dpi : {96u, 120u, 144u, 168u, 192u, 240u}) {
      EXPECT_LT(CoarseDifference(*standard, PixelsOf(bitmaps.Get(picture.number, dpi))), 6.0)
          << picture.number << " at " << dpi;
    }
  }
}

BOOL CALLBACK FindTooltips(HWND candidate, LPARAM found) {
  wchar_t name[64] = {};
  ::GetClassNameW(candidate, name, 64);
  if (::lstrcmpiW(name, TOOLTIPS_CLASSW) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = candidate;
  return FALSE;
}

// Changing dpi is how the window meets a monitor of another dpi: everything must follow.
class WindowAtDpi : public ProgramWindow {
 protected:
  // WM_DPICHANGED as the system sends it: the new dpi and the rectangle it suggests.
  void MoveToDpi(UINT dpi, RECT suggested) {
    ::SendMessageW(mainWindow, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
  }

  static RECT PlaceInParent(HWND control) {
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  static SIZE ClientSize(HWND control) {
    RECT client;
    ::GetClientRect(control, &client);
    return SIZE{client.right, client.bottom};
  }

  static int IconSide(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !::GetIconInfo(icon, &info)) return 0;
    const UniqueBitmap colour(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    return BitmapSize(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask).cx;
  }

  static int FontHeight(HWND control) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
    return std::abs(font.lfHeight);
  }
};

// The System and Help pages are made at the first dpi change here, when they first come into view:
// at the dpi of the moment; afterwards they follow like the rest.
TEST_F(WindowAtDpi, PlacesFontsPicturesAndIconsFollowTheDpi) {
  MoveToDpi(96, RECT{10, 10, 600, 500});
  const int font96 = FontHeight(Of(view.applyLightButton));
  const int label96 = ClientSize(Of(view.uptimeFigure)).cx;

  struct Expected {
    UINT dpi;
    SIZE client;
    int systemTabLeft, reminderHourWidth, smallIcon, largeIcon;
  };
  const Expected cases[] = {
      {120, {629, 509}, 130, 31, 20, 40},
      {144, {755, 611}, 156, 38, 24, 48},
      {192, {1006, 814}, 208, 50, 32, 64},
      {96, {503, 407}, 104, 25, 16, 32},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.dpi);
    MoveToDpi(e.dpi, RECT{40, 30, 40 + 1100, 30 + 900});
    view.ShowPage(Page::System);
    view.ShowPage(Page::Help);
    RECT outer;
    ::GetWindowRect(mainWindow, &outer);
    EXPECT_EQ(outer.left, 40) << "at the suggested place";
    EXPECT_EQ(outer.top, 30);
    // The outer size holds the client area at the new dpi with the frame of that dpi. (Here the
    // frame stays as the display's own dpi draws it, so the client area's height differs by the
    // caption's growth; and the system keeps a window within the screen's height.)
    EXPECT_EQ(ClientSize(mainWindow).cx, e.client.cx);
    const RECT expectedOuter = OuterRectForClient(
        e.client.cx, e.client.cy, static_cast<DWORD>(::GetWindowLongW(mainWindow, GWL_STYLE)),
        static_cast<DWORD>(::GetWindowLongW(mainWindow, GWL_EXSTYLE)), e.dpi);
    EXPECT_EQ(outer.right - outer.left, expectedOuter.right - expectedOuter.left);
    if (expectedOuter.bottom - expectedOuter.top <= ::GetSystemMetrics(SM_CYMAXTRACK)) {
      EXPECT_EQ(outer.bottom - outer.top, expectedOuter.bottom - expectedOuter.top);
    }

    const RECT hour = PlaceInParent(Of(view.reminderHour));
    EXPECT_EQ(hour.right - hour.left, e.reminderHourWidth);

    const struct {
      const Image* image;
      Sizes width, height;
    } images[] = {
        {&view.settingsTab, kSide81, kSide33},   {&view.backButton, kSide22, kSide22},
        {&view.darkerPicture, kSide24, kSide24}, {&view.programPicture, kSide32, kSide32},
        {&view.hintPicture, kSide41, kSide41},
    };
    for (const auto& image : images) {
      const DrawnImagePlace drawn = PlaceOfImage(mainWindow, *image.image);
      const int border = image.image == &view.programPicture ? 2 : 0;  // and its border
      EXPECT_EQ(drawn.Width(), image.width.At(e.dpi) + border) << image.image->Name();
      EXPECT_EQ(drawn.Height(), image.height.At(e.dpi) + border) << image.image->Name();
    }
    EXPECT_EQ(PlaceOfImage(mainWindow, view.systemTab).place.left, e.systemTabLeft);

    const int font = FontHeight(Of(view.applyLightButton));
    EXPECT_NEAR(font, font96 * static_cast<int>(e.dpi) / 96, 1);
    EXPECT_EQ(FontHeight(Of(view.copyrightLine)), font) << "every control the same font";
    EXPECT_EQ(FontHeight(Of(view.reminderHour)), font);
    EXPECT_NEAR(ClientSize(Of(view.uptimeFigure)).cx, label96 * static_cast<int>(e.dpi) / 96, 2)
        << "the label fits its text in the new font";

    EXPECT_EQ(
        IconSide(reinterpret_cast<HICON>(::SendMessageW(mainWindow, WM_GETICON, ICON_SMALL, 0))),
        e.smallIcon);
    EXPECT_EQ(
        IconSide(reinterpret_cast<HICON>(::SendMessageW(mainWindow, WM_GETICON, ICON_BIG, 0))),
        e.largeIcon);
  }
}

// The font's lines are taller than some places allow for: no label loses part of its line, to
// its own box or to the label below it.
TEST_F(WindowAtDpi, LabelsShowTheirWholeLine) {
  ::ShowWindow(mainWindow, SW_SHOWNOACTIVATE);
  view.ShowPage(Page::System);  // the reminder's colon is on the System page
  view.helpTab.onClick();       // the Help page, where the maker's address lies just below the
                                // copyright line
  for (UINT dpi : {96u, 192u}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dpi, RECT{0, 0, 1100, 900});
    ::UpdateWindow(mainWindow);

    const HWND colon = Of(view.reminderColon);
    const WindowDC colonDc(colon);
    const Selected font(colonDc.get(),
                        reinterpret_cast<HFONT>(::SendMessageW(colon, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(colonDc.get(), &metrics);
    EXPECT_GE(ClientSize(colon).cy, metrics.tmHeight) << "the colon, which does not size itself";
    EXPECT_EQ(PlaceInParent(colon).top, dpi == 96 ? 19 : 38) << "it grows downwards";

    // "Copyright" has letters below the line; the address's box begins above the bottom of the
    // copyright line's.
    const HWND upperLabel = Of(view.copyrightLine);
    const RECT upper = PlaceInParent(upperLabel);
    const RECT lower = PlaceInParent(Of(view.makerAddress));
    ASSERT_LT(lower.top, upper.bottom) << "the two boxes overlap at this dpi";
    const int width = upper.right - upper.left;
    const int height = upper.bottom - upper.top;

    // The copyright line drawn alone, black on white, as the label draws it.
    const WindowDC frameDc(Of(view.makerFrame));
    const UniqueBitmap alone(::CreateCompatibleBitmap(frameDc.get(), width, height));
    const HDC memory = ::CreateCompatibleDC(frameDc.get());
    {
      const Selected bitmap(memory, alone.get());
      const Selected labelFont(
          memory, reinterpret_cast<HFONT>(::SendMessageW(upperLabel, WM_GETFONT, 0, 0)));
      RECT box{0, 0, width, height};
      ::FillRect(memory, &box, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
      wchar_t text[128] = {};
      ::GetWindowTextW(upperLabel, text, 128);
      ::DrawTextW(memory, text, -1, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);

      // Where it has ink inside the address's box, the screen has it too.
      const COLORREF background = ::GetSysColor(COLOR_BTNFACE);
      int ink = 0;
      int shown = 0;
      for (int y = lower.top - upper.top; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (GetGValue(::GetPixel(memory, x, y)) > 96) continue;
          ++ink;
          const COLORREF pixel = ::GetPixel(frameDc.get(), upper.left + x, upper.top + y);
          const int difference = std::abs(GetRValue(pixel) - GetRValue(background)) +
                                 std::abs(GetGValue(pixel) - GetGValue(background)) +
                                 std::abs(GetBValue(pixel) - GetBValue(background));
          if (difference > 120) ++shown;
        }
      }
      EXPECT_GT(ink, 0) << "the copyright line's letters reach into the address's box";
      EXPECT_GE(shown * 10, ink * 8) << "and are drawn there: " << shown << " of " << ink;
    }
    ::DeleteDC(memory);
  }
}

// A pointer move over a tab after the change lights it with the picture made for the new dpi, at
// the tab's new place.
TEST_F(WindowAtDpi, TabsLightUpAtTheNewDpi) {
  ::ShowWindow(mainWindow, SW_SHOWNOACTIVATE);
  const DrawnImagePlace before = PlaceOfImage(mainWindow, view.settingsTab);
  MoveToDpi(192, RECT{0, 0, 1100, 900});
  const DrawnImagePlace tab = PlaceOfImage(mainWindow, view.settingsTab);
  EXPECT_EQ(tab.Width(), 162);
  EXPECT_EQ(tab.Height(), 66);
  // Inside the tab now, outside the tab as it was.
  ASSERT_GT(tab.Centre().x, before.place.right);
  ::SendMessageW(mainWindow, WM_MOUSEMOVE, 0, tab.CentreParam());
  EXPECT_EQ(view.settingsTab.Picture(), kSettingsTabLit);
  ::RedrawWindow(mainWindow, nullptr, nullptr, RDW_UPDATENOW);
  EXPECT_TRUE(ShowsBitmap(tab, bitmaps.Get(kSettingsTabLit, 192), Of(view.settingsPage)));
}

// The tooltips come once the window has been shown. Their text is drawn in the window's font at
// the window's dpi, and the back button's tip ("返回") follows the button to its place there.
TEST_F(WindowAtDpi, TheTooltipsTakeTheFontAndPlacesOfTheDpi) {
  const auto findTooltips = [] {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindTooltips, reinterpret_cast<LPARAM>(&found));
    return found;
  };
  EXPECT_EQ(findTooltips(), nullptr) << "none before the window shows";
  view.ShowAssistant();
  ::SendMessageW(mainWindow, WM_TIMER, kFirstShownTimerId, 0);
  const HWND tooltips = findTooltips();
  ASSERT_NE(tooltips, nullptr);

  const auto tipAt = [&](POINT point) {
    TTHITTESTINFOW hit{};
    hit.hwnd = mainWindow;
    hit.pt = point;
    hit.ti.cbSize = sizeof hit.ti;
    if (!::SendMessageW(tooltips, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) {
      return std::wstring();
    }
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hit.ti.hwnd;
    tool.uId = hit.ti.uId;
    tool.lpszText = text;
    ::SendMessageW(tooltips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return std::wstring(text);
  };
  for (UINT dpi : {144u, 96u}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dpi, RECT{0, 0, 900, 700});
    const DrawnImagePlace back = PlaceOfImage(mainWindow, view.backButton);
    EXPECT_EQ(tipAt(back.Centre()), L"返回");
    EXPECT_EQ(tipAt(POINT{back.place.left - 3, back.Centre().y}), L"") << "just left of it";
  }

  MoveToDpi(144, RECT{0, 0, 900, 700});
  view.ShowPage(Page::System);
  const int size = FontHeight(Of(view.reminderHour));
  EXPECT_EQ(FontHeight(tooltips), size);
  MoveToDpi(96, RECT{0, 0, 600, 500});
  EXPECT_LT(FontHeight(tooltips), size);
}

// Asked before a change, the window names the exact size it takes at the new dpi.
TEST_F(WindowAtDpi, ItTellsTheSystemItsExactSizeAtANewDpi) {
  SIZE asked{0, 0};
  EXPECT_TRUE(::SendMessageW(mainWindow, kGetDpiScaledSize, 144, reinterpret_cast<LPARAM>(&asked)));
  MoveToDpi(144, RECT{0, 0, asked.cx, asked.cy});
  RECT outer;
  ::GetWindowRect(mainWindow, &outer);
  EXPECT_EQ(asked.cx, outer.right - outer.left);
  EXPECT_EQ(asked.cy, outer.bottom - outer.top);
  EXPECT_EQ(ClientSize(mainWindow).cx, 755);
}

// The notification area shows small icons at the system's dpi: the tray gets the program's icon
// at that size, whatever the dpi of the window's monitor.
TEST_F(WindowAtDpi, TheTrayIconHasTheSystemsSmallIconSize) {
  program.assistant.Start();
  MoveToDpi(192, RECT{0, 0, 1100, 900});
  ::SendMessageW(mainWindow, WM_TIMER, kFirstShownTimerId, 0);
  ::SendMessageW(mainWindow, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  const std::vector<ShellRequest>& requests = services.tray.requests;
  ASSERT_EQ(requests.size(), 2u) << "added, and added again for the new shell";
  EXPECT_EQ(IconSide(requests[0].record.hIcon), ::GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(requests[1].record.hIcon, requests[0].record.hIcon) << "loaded once";
}

}  // namespace
}  // namespace muan::win32
