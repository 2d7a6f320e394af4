// The window at 100 %, 125 %, 150 %, 175 % and 200 %: pictures at their natural size, taken from
// the drawing for the dpi, and the whole window following WM_DPICHANGED as it comes when the
// window moves to a monitor of another dpi.
#include "platform/win32/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "child_search.h"
#include "core/form1.h"
#include "drawn_image_place.h"
#include "picture_checks.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/main_window.h"
#include "quiet_services.h"
#include "view/control_table.h"
#include "pictures/picture_codec.h"
#include "pictures/picture_dib.h"
#include "pictures/picture_ids.h"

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
class WindowAtDpi : public ::testing::Test {
 protected:
  HWND Of(const char* name) {
    const HWND found = ChildWithId(window.Window(), ControlId(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // WM_DPICHANGED as the system sends it: the new dpi and the rectangle it suggests.
  void MoveToDpi(UINT dpi, RECT suggested) {
    ::SendMessageW(window.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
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

  QuietServices services;
  Form1 form{services};
  MainWindow window{form, services, ::GetModuleHandleW(nullptr)};
};

// The System and Help pages are made at the first dpi change here, when they first come into view:
// at the dpi of the moment; afterwards they follow like the rest.
TEST_F(WindowAtDpi, PlacesFontsPicturesAndIconsFollowTheDpi) {
  MoveToDpi(96, RECT{10, 10, 600, 500});
  const int font96 = FontHeight(Of("Command1"));
  const int label96 = ClientSize(Of("Label1")).cx;

  struct Expected {
    UINT dpi;
    SIZE client;
    int image2Left, text3Width, smallIcon, largeIcon;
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
    form.ShowPage(1);
    form.ShowPage(2);
    RECT outer;
    ::GetWindowRect(window.Window(), &outer);
    EXPECT_EQ(outer.left, 40) << "at the suggested place";
    EXPECT_EQ(outer.top, 30);
    // The outer size holds the client area at the new dpi with the frame of that dpi. (Here the
    // frame stays as the display's own dpi draws it, so the client area's height differs by the
    // caption's growth; and the system keeps a window within the screen's height.)
    EXPECT_EQ(ClientSize(window.Window()).cx, e.client.cx);
    const RECT expectedOuter = OuterRectForClient(
        e.client.cx, e.client.cy, static_cast<DWORD>(::GetWindowLongW(window.Window(), GWL_STYLE)),
        static_cast<DWORD>(::GetWindowLongW(window.Window(), GWL_EXSTYLE)), e.dpi);
    EXPECT_EQ(outer.right - outer.left, expectedOuter.right - expectedOuter.left);
    if (expectedOuter.bottom - expectedOuter.top <= ::GetSystemMetrics(SM_CYMAXTRACK)) {
      EXPECT_EQ(outer.bottom - outer.top, expectedOuter.bottom - expectedOuter.top);
    }

    const RECT hour = PlaceInParent(Of("Text3"));
    EXPECT_EQ(hour.right - hour.left, e.text3Width);

    const struct {
      const char* name;
      Sizes width, height;
    } images[] = {
        {"Image1", kSide81, kSide33}, {"Image4", kSide22, kSide22},  {"Image7", kSide24, kSide24},
        {"Image9", kSide32, kSide32}, {"Image10", kSide41, kSide41},
    };
    for (const auto& image : images) {
      const DrawnImagePlace drawn = PlaceOfImage(window.Window(), image.name);
      const int border = image.name == std::string_view("Image9") ? 2 : 0;
      EXPECT_EQ(drawn.Width(), image.width.At(e.dpi) + border) << image.name;
      EXPECT_EQ(drawn.Height(), image.height.At(e.dpi) + border) << image.name;
    }
    EXPECT_EQ(PlaceOfImage(window.Window(), "Image2").place.left, e.image2Left);

    const int font = FontHeight(Of("Command1"));
    EXPECT_NEAR(font, font96 * static_cast<int>(e.dpi) / 96, 1);
    EXPECT_EQ(FontHeight(Of("Label8")), font) << "every control the same font";
    EXPECT_EQ(FontHeight(Of("Text3")), font);
    EXPECT_NEAR(ClientSize(Of("Label1")).cx, label96 * static_cast<int>(e.dpi) / 96, 2)
        << "the label fits its text in the new font";

    EXPECT_EQ(IconSide(reinterpret_cast<HICON>(
                  ::SendMessageW(window.Window(), WM_GETICON, ICON_SMALL, 0))),
              e.smallIcon);
    EXPECT_EQ(
        IconSide(reinterpret_cast<HICON>(::SendMessageW(window.Window(), WM_GETICON, ICON_BIG, 0))),
        e.largeIcon);
  }
}

// The font's lines are taller than some places allow for: no label loses part of its line, to
// its own box or to the label below it.
TEST_F(WindowAtDpi, LabelsShowTheirWholeLine) {
  ::ShowWindow(window.Window(), SW_SHOWNOACTIVATE);
  form.ShowPage(1);       // Label2 is on the System page
  form.Image3.onClick();  // the Help page, where Label9 lies just below Label8
  for (UINT dpi : {96u, 192u}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dpi, RECT{0, 0, 1100, 900});
    ::UpdateWindow(window.Window());

    const HWND colon = Of("Label2");
    const WindowDC colonDc(colon);
    const Selected font(colonDc.get(),
                        reinterpret_cast<HFONT>(::SendMessageW(colon, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(colonDc.get(), &metrics);
    EXPECT_GE(ClientSize(colon).cy, metrics.tmHeight) << "Label2, which does not size itself";
    EXPECT_EQ(PlaceInParent(colon).top, dpi == 96 ? 19 : 38) << "it grows downwards";

    // "Copyright" has letters below the line; Label9's box begins above the bottom of Label8's.
    const HWND upperLabel = Of("Label8");
    const RECT upper = PlaceInParent(upperLabel);
    const RECT lower = PlaceInParent(Of("Label9"));
    ASSERT_LT(lower.top, upper.bottom) << "the two boxes overlap at this dpi";
    const int width = upper.right - upper.left;
    const int height = upper.bottom - upper.top;

    // Label8's text drawn alone, black on white, as the label draws it.
    const WindowDC frameDc(Of("Frame6"));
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

      // Where it has ink inside Label9's box, the screen has it too.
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
      EXPECT_GT(ink, 0) << "Label8's letters reach into Label9's box";
      EXPECT_GE(shown * 10, ink * 8) << "and are drawn there: " << shown << " of " << ink;
    }
    ::DeleteDC(memory);
  }
}

// A pointer move over a tab after the change lights it with the picture made for the new dpi, at
// the tab's new place.
TEST_F(WindowAtDpi, TabsLightUpAtTheNewDpi) {
  ::ShowWindow(window.Window(), SW_SHOWNOACTIVATE);
  const DrawnImagePlace before = PlaceOfImage(window.Window(), "Image1");
  MoveToDpi(192, RECT{0, 0, 1100, 900});
  const DrawnImagePlace tab = PlaceOfImage(window.Window(), "Image1");
  EXPECT_EQ(tab.Width(), 162);
  EXPECT_EQ(tab.Height(), 66);
  // Inside the tab now, outside the tab as it was.
  ASSERT_GT(tab.Centre().x, before.place.right);
  ::SendMessageW(window.Window(), WM_MOUSEMOVE, 0, tab.CentreParam());
  EXPECT_EQ(form.Image1.Picture(), kSettingsTabLit);
  ::RedrawWindow(window.Window(), nullptr, nullptr, RDW_UPDATENOW);
  BitmapCache bitmaps(::GetModuleHandleW(nullptr));
  EXPECT_TRUE(ShowsBitmap(tab, bitmaps.Get(kSettingsTabLit, 192), Of("Frame1")));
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
  form.ShowAssistant();
  ::SendMessageW(window.Window(), WM_TIMER, kFirstShownTimerId, 0);
  const HWND tooltips = findTooltips();
  ASSERT_NE(tooltips, nullptr);

  const auto tipAt = [&](POINT point) {
    TTHITTESTINFOW hit{};
    hit.hwnd = window.Window();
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
    const DrawnImagePlace back = PlaceOfImage(window.Window(), "Image4");
    EXPECT_EQ(tipAt(back.Centre()), L"返回");
    EXPECT_EQ(tipAt(POINT{back.place.left - 3, back.Centre().y}), L"") << "just left of it";
  }

  MoveToDpi(144, RECT{0, 0, 900, 700});
  form.ShowPage(1);
  const int size = FontHeight(Of("Text3"));
  EXPECT_EQ(FontHeight(tooltips), size);
  MoveToDpi(96, RECT{0, 0, 600, 500});
  EXPECT_LT(FontHeight(tooltips), size);
}

// Asked before a change, the window names the exact size it takes at the new dpi.
TEST_F(WindowAtDpi, ItTellsTheSystemItsExactSizeAtANewDpi) {
  SIZE asked{0, 0};
  EXPECT_TRUE(
      ::SendMessageW(window.Window(), kGetDpiScaledSize, 144, reinterpret_cast<LPARAM>(&asked)));
  MoveToDpi(144, RECT{0, 0, asked.cx, asked.cy});
  RECT outer;
  ::GetWindowRect(window.Window(), &outer);
  EXPECT_EQ(asked.cx, outer.right - outer.left);
  EXPECT_EQ(asked.cy, outer.bottom - outer.top);
  EXPECT_EQ(ClientSize(window.Window()).cx, 755);
}

// The notification area shows small icons: the tray gets the program's icon at that size.
TEST_F(WindowAtDpi, TheTrayIconHasTheSmallIconSize) {
  const auto icon = reinterpret_cast<HICON>(services.WindowIcon(0));
  EXPECT_EQ(IconSide(icon), ::GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(reinterpret_cast<HICON>(services.WindowIcon(0)), icon) << "loaded once";
}

}  // namespace
}  // namespace muan::win32
