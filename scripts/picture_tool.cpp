// picture_tool: prepares the program's pictures for its resources; run by scripts/draw-pictures.
//
//   picture_tool pack INPUT.ppm OUTPUT.pic
//       packs a picture (src/shell/picture_codec.h); INPUT is a binary PPM (P6, 8 bits a
//       sample), as ImageMagick writes it
//   picture_tool icon OUTPUT.ico IMAGE...
//       an icon file of the images, each a 24-bit BMP file (stored as a 32-bit opaque bitmap with
//       an empty mask) or a PNG file (stored as it is; Windows wants 32-bit RGBA PNGs of at most
//       256 pixels a side)
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "pictures/picture_codec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const char* path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::uint32_t Read32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

void Put16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

void Set32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// The next header field of a PPM, skipping blanks and comments.
std::optional<int> PpmField(std::istream& in) {
  for (;;) {
    const int c = in.peek();
    if (c == '#') {
      std::string comment;
      std::getline(in, comment);
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      in.get();
    } else {
      break;
    }
  }
  int value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

std::optional<muan::Picture> ReadPpm(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic(2, '\0');
  if (!in.read(magic.data(), 2) || magic != "P6") return std::nullopt;
  const auto width = PpmField(in);
  const auto height = PpmField(in);
  const auto maxValue = PpmField(in);
  if (!width || !height || maxValue != 255 || *width < 1 || *height < 1 || *width > 2048 ||
      *height > 2048) {
    return std::nullopt;
  }
  in.get();  // the one blank after the header
  muan::Picture picture(*width, *height);
  if (!in.read(reinterpret_cast<char*>(picture.rgb.data()),
               static_cast<std::streamsize>(picture.rgb.size()))) {
    return std::nullopt;
  }
  return picture;
}

int Pack(const char* input, const char* output) {
  const std::optional<muan::Picture> picture = ReadPpm(input);
  if (!picture) {
    std::cerr << "picture_tool: " << input << " is not an 8-bit binary PPM\n";
    return 1;
  }
  const Bytes packed = muan::PackPicture(*picture);
  // Whatever is packed must come back unchanged.
  if (muan::UnpackPicture(packed) != picture) {
    std::cerr << "picture_tool: " << input << " does not unpack to itself\n";
    return 1;
  }
  if (!WriteFile(output, packed)) {
    std::cerr << "picture_tool: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

struct IconImage {
  int side = 0;
  int bitsPerPixel = 0;
  Bytes data;
};

// An icon image from a 24-bit BMP file: its pixels as 32-bit ones, fully opaque, with the
// height doubled (colour rows, then mask rows) and a mask of zeros. True colour with alpha is the
// form every part of the system draws alike; Wine's notification area, for one, mangles icons of
// fewer bits.
std::optional<IconImage> FromBmp(const Bytes& file) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kInfoHeader = 40;
  if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  const auto width = static_cast<std::int32_t>(Read32(file, kFileHeader + 4));
  const auto height = static_cast<std::int32_t>(Read32(file, kFileHeader + 8));
  const int bits = file[kFileHeader + 14] | (file[kFileHeader + 15] << 8);
  const std::size_t pixelsAt = Read32(file, 10);
  const auto side = static_cast<std::size_t>(width);
  const std::size_t stride = (side * 3 + 3) / 4 * 4;
  if (width != height || width < 1 || width > 255 || bits != 24 ||
      Read32(file, kFileHeader + 16) != 0 || pixelsAt > file.size() ||
      (file.size() - pixelsAt) / stride < side) {
    return std::nullopt;
  }
  Bytes dib(file.begin() + kFileHeader, file.begin() + kFileHeader + kInfoHeader);
  Set32(dib, 8, static_cast<std::uint32_t>(2 * height));
  dib[14] = 32;
  Set32(dib, 20, 0);  // the image size: 0 is allowed for uncompressed bitmaps
  Set32(dib, 32, 0);  // no palette
  Set32(dib, 36, 0);
  for (std::size_t row = 0; row < side; ++row) {  // from the bottom, as in the file
    const std::uint8_t* blueGreenRed = file.data() + pixelsAt + row * stride;
    for (std::size_t x = 0; x < side; ++x, blueGreenRed += 3) {
      dib.insert(dib.end(), blueGreenRed, blueGreenRed + 3);
      dib.push_back(0xFF);
    }
  }
  const std::size_t maskStride = (side + 31) / 32 * 4;
  dib.resize(dib.size() + maskStride * side, 0);
  return IconImage{width, 32, std::move(dib)};
}

std::optional<IconImage> FromPng(const Bytes& file) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 33 || !std::equal(kSignature, kSignature + 8, file.begin()))
    return std::nullopt;
  const auto side =
      static_cast<int>((file[16] << 24) | (file[17] << 16) | (file[18] << 8) | file[19]);
  const int depth = file[24];
  const int colourType = file[25];
  if (colourType != 6 || depth != 8 || side < 1 || side > 256) return std::nullopt;
  return IconImage{side, 32, file};
}

int Icon(const char* output, int count, char** inputs) {
  std::vector<IconImage> images;
  for (int i = 0; i < count; ++i) {
    const std::optional<Bytes> file = ReadFile(inputs[i]);
    std::optional<IconImage> image;
    if (file) image = file->size() > 2 && (*file)[0] == 'B' ? FromBmp(*file) : FromPng(*file);
    if (!image) {
      std::cerr << "picture_tool: " << inputs[i]
                << " is neither a square 24-bit BMP nor a square 32-bit RGBA PNG\n";
      return 1;
    }
    images.push_back(std::move(*image));
  }
  Bytes icon;
  Put16(icon, 0);  // reserved
  Put16(icon, 1);  // an icon, not a cursor
  Put16(icon, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const IconImage& image : images) {
    icon.push_back(static_cast<std::uint8_t>(image.side & 0xFF));  // 256 is written as 0
    icon.push_back(static_cast<std::uint8_t>(image.side & 0xFF));
    icon.push_back(0);  // colours in the palette: 0 for 256 and more
    icon.push_back(0);
    Put16(icon, 1);  // planes
    Put16(icon, static_cast<std::uint32_t>(image.bitsPerPixel));
    Put32(icon, static_cast<std::uint32_t>(image.data.size()));
    Put32(icon, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const IconImage& image : images)
    icon.insert(icon.end(), image.data.begin(), image.data.end());
  if (!WriteFile(output, icon)) {
    std::cerr << "picture_tool: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "pack" && argc == 4) return Pack(argv[2], argv[3]);
  if (command == "icon" && argc >= 4) return Icon(argv[2], argc - 3, argv + 3);
  std::cerr << "usage: picture_tool pack INPUT.ppm OUTPUT.pic\n"
               "       picture_tool icon OUTPUT.ico IMAGE.bmp|IMAGE.png...\n";
  return 2;
}
