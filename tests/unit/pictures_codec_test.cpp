/*
 * Checks that PackPicture and UnpackPicture round-trip pictures of every shape and content, that
 * flat and smooth pictures pack far below their raw size, and that UnpackPicture gives no value
 * for bytes that are empty, foreign, out of range or cut short. Make fills a Picture pixel by
 * pixel from a colour function. Noise feeds Make a seeded generator, so every run packs the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "pictures/picture_codec.h"

namespace muan {
namespace {

// The function returns 0xRRGGBB. Each cast keeps the low byte of its shift, so bits above the 24th
// are dropped and channels 0, 1 and 2 hold red, green and blue.
Picture Make(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = colour(x, y);
      picture.At(x, y)[0] = static_cast<std::uint8_t>(rgb >> 16);
      picture.At(x, y)[1] = static_cast<std::uint8_t>(rgb >> 8);
      picture.At(x, y)[2] = static_cast<std::uint8_t>(rgb);
    }
  }
  return picture;
}

Picture Noise(int width, int height, unsigned start) {
  std::mt19937 random(start);
  // The lambda captures the generator by reference and Make calls it row by row, left to right, so
  // the same start always gives the same picture.
  return Make(width, height, [&](int, int) { return static_cast<std::uint32_t>(random()); });
}

TEST(PicturePacking, EveryKindOfPictureComesBackUnchanged) {
  const struct {
    const char* what;
    Picture picture;
  } cases[] = {
      {"one pixel", Make(1, 1, [](int, int) { return 0x123456u; })},
      {"one row", Make(57, 1, [](int x, int) { return x * 0x040506u; })},
      {"one column", Make(1, 43, [](int, int y) { return y * 0x050403u; })},
      {"gradient", Make(122, 50, [](int x, int y) { return (x * 2) << 16 | (y * 5) << 8 | 200; })},
      // Predictions overshoot at every edge; errors wrap round 0 and 255 in every channel.
      {"black and white checks",
       Make(31, 17, [](int x, int y) { return (x + y) % 2 != 0 ? 0xFFFFFFu : 0u; })},
      {"colour edges",
       Make(40, 40,
            [](int x, int y) { return x < 20 ? (y < 20 ? 0xFF0000u : 0x00FF00u) : 0x0000FFu; })},
      {"noise", Noise(64, 48, 7)},
      {"largest side", Noise(2048, 2, 11)},
  };
  // The 2048-wide noise case is the largest side these cases use, one below the 2049 that the
  // refusal test rejects.
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> packed = PackPicture(c.picture);
    const std::optional<Picture> unpacked = UnpackPicture(packed);
    ASSERT_TRUE(unpacked.has_value()) << c.what;
    EXPECT_EQ(unpacked->width, c.picture.width) << c.what;
    EXPECT_EQ(unpacked->height, c.picture.height) << c.what;
    // Whole-picture equality is checked besides the sizes, so a single changed sample fails the
    // case.
    EXPECT_TRUE(*unpacked == c.picture) << c.what;
  }
}

// The point of packing: plain and smooth areas cost next to nothing.
TEST(PicturePacking, SmoothPicturesPackSmall) {
  const Picture flat = Make(162, 66, [](int, int) { return 0xCEC7E7u; });
  EXPECT_LT(PackPicture(flat).size(), 100u);
  const Picture gradient = Make(162, 66, [](int, int y) { return 0x010101u * (250 - y); });
  // The raw samples are 162 × 66 × 3 = 32076 bytes, so the gradient, whose rows are greys running
  // from 250 down to 185, must pack under 1603 bytes.
  EXPECT_LT(PackPicture(gradient).size(), gradient.rgb.size() / 20);
}

TEST(PicturePacking, WhatIsNotAPackedPictureIsRefused) {
  // The 20 × 10 noise gives a valid stream whose header the cases below alter; changed copies it,
  // so each case starts from the good bytes.
  const std::vector<std::uint8_t> good = PackPicture(Noise(20, 10, 3));
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"nothing", {}},
      {"header only, cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 6)},
      {"another format", changed(0, 'B')},
      {"width 0",
       [&] {
         // Zeroing both bytes at offsets 4 and 5 makes the stored width 0.
         auto bytes = changed(4, 0);
         bytes[5] = 0;
         return bytes;
       }()},
      {"height over 2048",
       [&] {
         // Read low byte first, 0x01 then 0x08 make 0x0801 = 2049, which is over 2048 as the case
         // requires.
         auto bytes = changed(6, 0x01);
         bytes[7] = 0x08;
         return bytes;
       }()},
      {"data cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 40)},
  };
  for (const auto& c : cases) EXPECT_FALSE(UnpackPicture(c.bytes).has_value()) << c.what;
}

}  // namespace
}  // namespace muan
