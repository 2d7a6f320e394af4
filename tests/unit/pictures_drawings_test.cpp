// The drawings committed in resources/ as the program embeds them: every picture at each drawn
// scale, the same picture at its natural size, and the icon with every size the system asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/picture_codec.h"
#include "shell/picture_dib.h"
#include "shell/picture_scaling.h"

namespace muan {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kResources = std::string(MUAN_SOURCE_DIR) + "/resources/";

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Text(const std::string& path) {
  const Bytes bytes = ReadAll(path);
  return std::string(bytes.begin(), bytes.end());
}

std::uint32_t Read32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The resource script's lines "NUMBER KIND "pictures/FILE"", by number.
std::map<int, std::string> Resources(const std::string& kind) {
  const std::string script = Text(kResources + "muan.rc");
  const std::regex line("(\\d+) " + kind + " \"pictures/([^\"]+)\"");
  std::map<int, std::string> files;
  for (auto it = std::sregex_iterator(script.begin(), script.end(), line);
       it != std::sregex_iterator(); ++it) {
    files[std::stoi((*it)[1])] = (*it)[2];
  }
  return files;
}

// The mean difference of the two pictures' samples, after the second is brought to the first's
// size: small for the same picture drawn at two scales, large for two different pictures.
double MeanDifference(const Picture& a, const Picture& b) {
  const Picture scaled = Resample(b, a.width, a.height);
  double sum = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - scaled.rgb[i]);
  return sum / static_cast<double>(a.rgb.size());
}

TEST(Drawings, EveryPictureIsDrawnForEachScaleAtItsNaturalSize) {
  const std::map<int, std::string> bitmaps = Resources("BITMAP");
  const std::map<int, std::string> packed = Resources("RCDATA");
  ASSERT_FALSE(bitmaps.empty()) << "no pictures in " << kResources << "muan.rc";
  std::map<int, Picture> standards;
  for (const auto& [number, file] : bitmaps) {
    const Bytes bmp = ReadAll(kResources + "pictures/" + file);
    ASSERT_GT(bmp.size(), 14u) << file;
    const std::optional<Picture> standard = PictureFromDib(Bytes(bmp.begin() + 14, bmp.end()));
    ASSERT_TRUE(standard.has_value()) << file << ": not a 24-bit uncompressed BMP";
    standards[number] = *standard;
  }

  for (const auto& [number, file] : bitmaps) {
    const Picture& standard = standards[number];
    const std::string stem = file.substr(0, file.size() - 4);
    for (const auto& [drawing, suffix] : {std::pair{1, "@1.5x.pic"}, std::pair{2, "@2x.pic"}}) {
      const int resource = number + 1000 * drawing;
      SCOPED_TRACE(stem + suffix);
      const auto entry = packed.find(resource);
      ASSERT_NE(entry, packed.end()) << "no resource " << resource;
      EXPECT_EQ(entry->second, stem + suffix) << "resource " << resource;
      const std::optional<Picture> larger =
          UnpackPicture(ReadAll(kResources + "pictures/" + entry->second));
      ASSERT_TRUE(larger.has_value());
      const int dpi = kDrawnDpis[static_cast<std::size_t>(drawing)];
      EXPECT_EQ(larger->width, ScaledPixels(standard.width, dpi));
      EXPECT_EQ(larger->height, ScaledPixels(standard.height, dpi));

      // Brought down to 96 dpi it is its own picture: near it, and nearer than to any other of
      // the same size (the lit tab to the lit one, not to the normal one).
      const double own = MeanDifference(standard, *larger);
      EXPECT_LT(own, 12.0);
      for (const auto& [other, picture] : standards) {
        if (other == number || picture.width != standard.width ||
            picture.height != standard.height) {
          continue;
        }
        EXPECT_LT(own, MeanDifference(picture, *larger)) << "looks like " << bitmaps.at(other);
      }
    }
  }
}

TEST(Drawings, TheIconHasEverySizeTheSystemAsksForAndTheLargestAsPng) {
  const Bytes icon = ReadAll(kResources + "pictures/muan.ico");
  ASSERT_GE(icon.size(), 6u);
  const int count = icon[4] | (icon[5] << 8);
  ASSERT_GE(icon.size(), 6u + 16u * static_cast<std::size_t>(count));
  std::set<int> sides;
  for (int i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    const int side = icon[entry] == 0 ? 256 : icon[entry];
    sides.insert(side);
    const std::uint32_t size = Read32(icon, entry + 8);
    const std::uint32_t offset = Read32(icon, entry + 12);
    ASSERT_LE(std::uint64_t{offset} + size, icon.size()) << side;
    const Bytes image(icon.begin() + offset, icon.begin() + offset + size);
    SCOPED_TRACE(side);
    if (side == 256) {
      const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
      ASSERT_EQ(Bytes(image.begin(), image.begin() + 8), signature);
      EXPECT_EQ(image[24], 8) << "8 bits a sample";
      EXPECT_EQ(image[25], 6) << "RGBA";
    } else {
      ASSERT_GE(image.size(), 40u);
      EXPECT_EQ(Read32(image, 4), static_cast<std::uint32_t>(side));
      EXPECT_EQ(Read32(image, 8), static_cast<std::uint32_t>(2 * side)) << "colour and mask rows";
      EXPECT_EQ(image[14], 32) << "true colour with alpha, drawn alike everywhere";
    }
  }
  EXPECT_EQ(sides, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

}  // namespace
}  // namespace muan
