// The program's icon as the window and the notification area get it, at every side the system
// asks for from 100 % to 200 % and beyond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "picture_checks.h"
#include "platform/win32/dib_description.h"
#include "platform/win32/program_icon.h"
#include "pictures/picture_codec.h"
#include "pictures/picture_ids.h"

namespace muan::win32 {
namespace {

SIZE IconSize(HICON icon) {
  ICONINFO parts{};
  if (!::GetIconInfo(icon, &parts)) return SIZE{0, 0};
  const UniqueBitmap colour(parts.hbmColor);
  const UniqueBitmap mask(parts.hbmMask);
  return BitmapSize(colour.get());
}

// The icon as DrawIconEx puts it on a 32-bit surface filled with `background`.
Picture Drawn(HICON icon, int side, COLORREF background) {
  BITMAPINFO info = TopDownDib(side, side, 32);
  void* bits = nullptr;
  const UniqueBitmap surface(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  Picture picture(side, side);
  if (!surface || bits == nullptr) return picture;
  const UniqueDC dc(::CreateCompatibleDC(nullptr));
  const HGDIOBJ before = ::SelectObject(dc.get(), surface.get());
  const RECT all{0, 0, side, side};
  const UniqueBrush fill(::CreateSolidBrush(background));
  ::FillRect(dc.get(), &all, fill.get());
  ::DrawIconEx(dc.get(), 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  ::GdiFlush();
  ::SelectObject(dc.get(), before);
  const auto* blueGreenRedAlpha = static_cast<const std::uint8_t*>(bits);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x, blueGreenRedAlpha += 4) {
      picture.At(x, y)[0] = blueGreenRedAlpha[2];
      picture.At(x, y)[1] = blueGreenRedAlpha[1];
      picture.At(x, y)[2] = blueGreenRedAlpha[0];
    }
  }
  return picture;
}

TEST(ProgramIcon, EverySideShowsTheIconOpaqueAndTheRightWayRound) {
  const HINSTANCE program = ::GetModuleHandleW(nullptr);
  // The icon picture as drawn for 96 dpi, Image9's: the icon at 32 pixels.
  const std::optional<Picture> reference =
      UnpackPicture(Resource(PackedPictureResource(kIconPicture, 0), RT_RCDATA));
  ASSERT_TRUE(reference.has_value());

  // Small and large icons at 100 %, 125 %, 150 %, 175 % and 200 %, then 250 % and 300 %.
  for (int side : {16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96}) {
    SCOPED_TRACE(side);
    const UniqueIcon icon = LoadProgramIcon(program, side);
    ASSERT_TRUE(icon);
    const SIZE size = IconSize(icon.get());
    EXPECT_EQ(size.cx, side);
    EXPECT_EQ(size.cy, side);

    const Picture onBlack = Drawn(icon.get(), side, RGB(0, 0, 0));
    EXPECT_TRUE(onBlack == Drawn(icon.get(), side, RGB(255, 0, 255))) << "a pixel lets through";
    EXPECT_LT(CoarseDifference(*reference, onBlack), 6.0);
    if (std::ranges::find(kIconSides, side) != kIconSides.end()) {
      const std::optional<Picture> drawing =
          UnpackPicture(Resource(IconDrawingResource(side), RT_RCDATA));
      ASSERT_TRUE(drawing.has_value()) << "every drawing is linked in";
      EXPECT_TRUE(onBlack == *drawing) << "the drawing pixel for pixel";
    }
  }
}

// The icon resource, which the shell shows as the program file's icon, read by the system at the
// sizes it holds.
TEST(ProgramIcon, TheShellsIconIsTheSamePicture) {
  const HINSTANCE program = ::GetModuleHandleW(nullptr);
  const std::optional<Picture> reference =
      UnpackPicture(Resource(PackedPictureResource(kIconPicture, 0), RT_RCDATA));
  ASSERT_TRUE(reference.has_value());
  for (int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    const UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(program, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON, side, side, 0)));
    ASSERT_TRUE(icon);
    EXPECT_EQ(IconSize(icon.get()).cx, side);
    const Picture onBlack = Drawn(icon.get(), side, RGB(0, 0, 0));
    EXPECT_TRUE(onBlack == Drawn(icon.get(), side, RGB(255, 0, 255))) << "a pixel lets through";
    EXPECT_LT(CoarseDifference(*reference, onBlack), 6.0);
  }
}

// The notification area and the window may ask for the same size: each gets an icon of its own.
TEST(ProgramIcon, EachRequestGetsAnIconOfItsOwn) {
  const HINSTANCE program = ::GetModuleHandleW(nullptr);
  const UniqueIcon first = LoadProgramIcon(program, 16);
  const UniqueIcon second = LoadProgramIcon(program, 16);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
}

}  // namespace
}  // namespace muan::win32
