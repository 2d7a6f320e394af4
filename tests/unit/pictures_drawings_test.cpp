// The drawings committed in resources/ as the program embeds them: every picture at each drawn
// scale, the same picture at its natural size, and the icon at every size the system asks for.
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

#include "pictures/picture_codec.h"
#include "pictures/picture_dib.h"
#include "pictures/picture_ids.h"
#include "pictures/picture_scaling.h"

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

// Every picture as drawn for 96 dpi, by number: the tabs and the back button are bitmaps, the
// others packed.
std::map<int, Picture> StandardDrawings(const std::map<int, std::string>& bitmaps,
                                        const std::map<int, std::string>& packed) {
  std::map<int, Picture> standards;
  for (const auto& [number, file] : bitmaps) {
    const Bytes bmp = ReadAll(kResources + "pictures/" + file);
    EXPECT_GT(bmp.size(), 14u) << file;
    if (bmp.size() <= 14) continue;
    const std::optional<Picture> standard = PictureFromDib(Bytes(bmp.begin() + 14, bmp.end()));
    EXPECT_TRUE(standard.has_value()) << file << ": not a 24-bit uncompressed BMP";
    if (standard) standards[number] = *standard;
  }
  for (const auto& [number, file] : packed) {
    if (number >= 1000) continue;
    const std::optional<Picture> standard = UnpackPicture(ReadAll(kResources + "pictures/" + file));
    EXPECT_TRUE(standard.has_value()) << file << ": not a packed picture";
    if (standard) standards[number] = *standard;
  }
  return standards;
}

TEST(Drawings, EveryPictureIsDrawnForEachScaleAtItsNaturalSize) {
  const std::map<int, std::string> bitmaps = Resources("BITMAP");
  const std::map<int, std::string> packed = Resources("RCDATA");
  ASSERT_FALSE(bitmaps.empty()) << "no pictures in " << kResources << "muan.rc";
  std::set<int> bitmapNumbers;
  for (const auto& entry : bitmaps) bitmapNumbers.insert(entry.first);
  EXPECT_EQ(bitmapNumbers, (std::set<int>{101, 102, 103, 104, 105, 106, 107, 108}))
      << "the tabs and the back button are the bitmaps";
  const std::map<int, Picture> standards = StandardDrawings(bitmaps, packed);
  std::set<int> numbers;
  for (const auto& entry : standards) numbers.insert(entry.first);
  EXPECT_EQ(numbers,
            (std::set<int>{101, 102, 103, 104, 105, 106, 107, 108, 111, 112, 113, 114, 115, 116}));

  for (const auto& [number, standard] : standards) {
    const std::string file = bitmaps.contains(number) ? bitmaps.at(number) : packed.at(number);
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
        EXPECT_LT(own, MeanDifference(picture, *larger)) << "looks like picture " << other;
      }
    }
  }
}

TEST(Drawings, TheIconIsDrawnAtEverySideTheSystemAsksForUpToTwiceTheStandardSize) {
  const std::map<int, std::string> packed = Resources("RCDATA");
  const std::map<int, Picture> standards = StandardDrawings(Resources("BITMAP"), packed);
  ASSERT_TRUE(standards.contains(kIconPicture));
  const Picture& icon = standards.at(kIconPicture);
  for (int side : kIconSides) {
    SCOPED_TRACE(side);
    const auto entry = packed.find(IconDrawingResource(side));
    ASSERT_NE(entry, packed.end()) << "no resource " << IconDrawingResource(side);
    const std::optional<Picture> drawing =
        UnpackPicture(ReadAll(kResources + "pictures/" + entry->second));
    ASSERT_TRUE(drawing.has_value());
    EXPECT_EQ(drawing->width, side);
    EXPECT_EQ(drawing->height, side);
    // The larger of the two brought down to the other's size.
    const auto difference = [&](const Picture& picture) {
      return picture.width <= side ? MeanDifference(picture, *drawing)
                                   : MeanDifference(*drawing, picture);
    };
    const double own = difference(icon);
    EXPECT_LT(own, 12.0);
    for (const auto& [other, picture] : standards) {
      if (other != kIconPicture) {
        EXPECT_LT(own, difference(picture)) << "looks like picture " << other;
      }
    }
  }
}

// The shell's icon: the sizes it shows most, drawn, and a large one it scales from.
TEST(Drawings, TheIconFileHoldsPngsOfTheShellsSizes) {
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
    ASSERT_GE(size, 26u) << side;
    const Bytes image(icon.begin() + offset, icon.begin() + offset + size);
    SCOPED_TRACE(side);
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_EQ(Bytes(image.begin(), image.begin() + 8), signature);
    // The header's width and height, big-endian.
    EXPECT_EQ(image[16] << 24 | image[17] << 16 | image[18] << 8 | image[19], side);
    EXPECT_EQ(image[20] << 24 | image[21] << 16 | image[22] << 8 | image[23], side);
    EXPECT_EQ(image[24], 8) << "8 bits a sample";
    EXPECT_EQ(image[25], 6) << "RGBA";
  }
  EXPECT_EQ(sides, (std::set<int>{16, 32, 48, 256}));
}

}  // namespace
}  // namespace muan
