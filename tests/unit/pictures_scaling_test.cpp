/*
 * Checks the size rules and the area-averaging resampler. ScaledPixels maps a 96-dpi side to
 * another dpi, DrawingFor picks which drawn scale to start from, and Resample averages the source
 * pixels that each new pixel covers. Grey builds one-value test pictures, and Red reads channel 0
 * back out for comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pictures/picture_scaling.h"

namespace muan {
namespace {

// A picture of one channel value per pixel in all three channels, rows from the top.
Picture Grey(int width, int height, const std::vector<int>& values) {
  Picture picture(width, height);
  // Only as many pixels as there are values are written, row by row from the top; the rest keep
  // what the Picture constructor gave them.
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (int channel = 0; channel < 3; ++channel) {
      picture.rgb[i * 3 + static_cast<std::size_t>(channel)] = static_cast<std::uint8_t>(values[i]);
    }
  }
  return picture;
}

std::vector<int> Red(const Picture& picture) {
  std::vector<int> values;
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) values.push_back(picture.rgb[i]);
  return values;
}

TEST(PictureSize, NaturalSizeIsTheStandardSizeScaledAndRoundedHalfUp) {
  const struct {
    int at96, dpi, pixels;
  } cases[] = {
      {81, 96, 81},  {81, 120, 101}, {81, 144, 122}, {81, 168, 142}, {81, 192, 162}, {33, 120, 41},
      {33, 144, 50}, {33, 192, 66},  {41, 144, 62},  {41, 120, 51},  {22, 120, 28},  {22, 144, 33},
      {24, 120, 30}, {24, 168, 42},  {32, 144, 48},  {81, 240, 203}, {81, 72, 61},
  };
  // For example, 81 at 144 dpi is 81 × 144 / 96 = 121.5, rounded up to 122, and 81 at 120 dpi is
  // 101.25, rounded to 101.
  for (const auto& c : cases)
    EXPECT_EQ(ScaledPixels(c.at96, c.dpi), c.pixels) << c.at96 << "@" << c.dpi;
}

TEST(PictureSize, EachDpiTakesItsOwnDrawingOrTheNextLarger) {
  const struct {
    int dpi, drawing;
  } cases[] = {
      {72, 0}, {96, 0}, {97, 1}, {120, 1}, {144, 1}, {145, 2}, {168, 2}, {192, 2}, {240, 2},
  };
  // Index 0 serves up to 96 dpi, 1 up to 144 and 2 above that, so 240 dpi still starts from
  // drawing 2.
  for (const auto& c : cases) EXPECT_EQ(DrawingFor(c.dpi), c.drawing) << c.dpi;
}

TEST(PictureResampling, EachNewPixelIsTheMeanOfTheOldOnesItCovers) {
  const struct {
    const char* what;
    Picture source;
    int width, height;
    std::vector<int> expected;
  } cases[] = {
      {"the same size", Grey(3, 1, {7, 8, 9}), 3, 1, {7, 8, 9}},
      {"halved: 2 x 2 blocks", Grey(4, 2, {0, 100, 10, 30, 200, 40, 250, 250}), 2, 1, {85, 135}},
      // 1.5x to 1x: the middle old pixel is shared half and half.
      {"three to two", Grey(3, 1, {0, 90, 180}), 2, 1, {30, 150}},
      {"three to two, down", Grey(1, 3, {0, 90, 180}), 1, 2, {30, 150}},
      {"doubled", Grey(2, 1, {10, 250}), 4, 1, {10, 10, 250, 250}},
      {"two to three", Grey(2, 1, {0, 90}), 3, 1, {0, 45, 90}},
  };
  // Three to two: each new pixel covers 1.5 old ones, so the first is (0 + 90 × 0.5) / 1.5 = 30
  // and the second is (90 × 0.5 + 180) / 1.5 = 150. Halving averages 0, 100, 200 and 40 to 85.
  for (const auto& c : cases) {
    EXPECT_EQ(Red(Resample(c.source, c.width, c.height)), c.expected) << c.what;
  }
}

TEST(PictureResampling, ColoursStayTheirOwnAtEveryRatio) {
  Picture lavender(122, 50);
  for (std::size_t i = 0; i < lavender.rgb.size(); i += 3) {
    lavender.rgb[i] = 206;
    lavender.rgb[i + 1] = 199;
    lavender.rgb[i + 2] = 231;
  }
  // The source 122 × 50 is 81 × 33 at 144 dpi, and the targets are the same picture at 120, 96 and
  // 240 dpi (82.5 rounds to 83). A flat colour must come back exact at each ratio, with no
  // rounding drift.
  for (const auto& [width, height] : {std::pair{101, 41}, std::pair{81, 33}, std::pair{203, 83}}) {
    const Picture result = Resample(lavender, width, height);
    ASSERT_EQ(result.width, width);
    ASSERT_EQ(result.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* pixel = result.At(x, y);
        ASSERT_EQ(pixel[0], 206) << width << " " << x << "," << y;
        ASSERT_EQ(pixel[1], 199);
        ASSERT_EQ(pixel[2], 231);
      }
    }
  }
}

}  // namespace
}  // namespace muan
