/*
 * Checks PictureFromDib, which turns a bitmap info header and its pixel rows into an RGB Picture
 * with rows from the top. Dib assembles the 40-byte header, with Put32 writing little-endian
 * words. The tests feed it the same two padded rows at a positive and a negative height, and in
 * forms that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pictures/picture_dib.h"

namespace muan {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A BITMAPINFOHEADER and the given rows as they lie in memory.
Bytes Dib(int width, int height, int bits, std::uint32_t compression, const Bytes& rows) {
  Bytes dib;
  Put32(dib, 40);
  Put32(dib, static_cast<std::uint32_t>(width));
  Put32(dib, static_cast<std::uint32_t>(height));
  dib.push_back(1);
  dib.push_back(0);
  dib.push_back(static_cast<std::uint8_t>(bits));
  dib.push_back(0);
  Put32(dib, compression);
  // The five zero words fill the header's remaining fields up to its 40 bytes: 4 + 4 + 4 + 2 + 2 +
  // 4 + 20.
  for (int i = 0; i < 5; ++i) Put32(dib, 0);
  dib.insert(dib.end(), rows.begin(), rows.end());
  return dib;
}

// Two pixels a row: blue, green, red each, then two bytes that fill the row to a multiple of four.
const Bytes kTwoRows = {
    1, 2, 3, 4,  5,  6,  0, 0,  // first row in memory
    7, 8, 9, 10, 11, 12, 0, 0,
};

TEST(BitmapPixels, RowsFromTheBottomAndBlueGreenRedBecomeRedGreenBlueFromTheTop) {
  const auto picture = PictureFromDib(Dib(2, 2, 24, 0, kTwoRows));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 2);
  // With a positive height the second row in memory is the top row, so its first pixel 7, 8, 9
  // comes out first as 9, 8, 7; the two padding bytes of each row never reach rgb.
  EXPECT_EQ(picture->rgb, (Bytes{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
}

TEST(BitmapPixels, ANegativeHeightMeansRowsFromTheTop) {
  const auto picture = PictureFromDib(Dib(2, -2, 24, 0, kTwoRows));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->rgb, (Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
}

TEST(BitmapPixels, OtherFormsAndShortDataAreRefused) {
  const Bytes good = Dib(2, 2, 24, 0, kTwoRows);
  const struct {
    const char* what;
    Bytes dib;
  } cases[] = {
      {"8 bits a pixel", Dib(2, 2, 8, 0, kTwoRows)},
      {"compressed", Dib(2, 2, 24, 1, kTwoRows)},
      {"width 0", Dib(0, 2, 24, 0, kTwoRows)},
      {"rows cut short", Dib(2, 2, 24, 0, Bytes(kTwoRows.begin(), kTwoRows.end() - 1))},
      {"header cut short", Bytes(good.begin(), good.begin() + 30)},
  };
  // The rows case drops only the last padding byte, so the last row must be present with its
  // padding for the data to count as complete; 30 bytes stop short of the 40-byte header.
  for (const auto& c : cases) EXPECT_FALSE(PictureFromDib(c.dib).has_value()) << c.what;
}

}  // namespace
}  // namespace muan
