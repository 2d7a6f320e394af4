// Kept apart from the unpacker so that the program, which only unpacks, does not carry it.
#include <bit>

#include "pictures/picture_codec.h"
#include "pictures/picture_model.h"

namespace muan {

namespace {

using namespace picture_model;

class RangeEncoder {
 public:
  explicit RangeEncoder(std::vector<std::uint8_t>& out) : out_(out) {}

  void Bit(Probability& probability, int bit) {
    // The range is split by the chance of a 0: a 0 keeps the lower part, a 1 moves low_ past it
    // and keeps the rest.
    const std::uint32_t bound = (range_ >> kProbabilityBits) * probability.zero;
    if (bit == 0) {
      range_ = bound;
    } else {
      low_ += bound;
      range_ -= bound;
    }
    probability.Saw(bit);
    // Keeps range_ at or above 2^24 so the next split keeps its precision; each shift moves one
    // byte of low_ towards the output.
    while (range_ < kTop) {
      range_ <<= 8;
      ShiftLow();
    }
  }

  void Finish() {
    // Five shifts write out the held bytes and all four bytes of low_.
    for (int i = 0; i < 5; ++i) ShiftLow();
  }

 private:
  // Writes the top byte of `low_`, holding back bytes of 0xFF until a carry into them is ruled out.
  void ShiftLow() {
    // A top byte below 0xFF can take no later carry, and low_ above 32 bits has just carried;
    // either way the held bytes are settled, and a carry turns held 0xFF bytes into 0x00.
    if (low_ < 0xFF000000u || low_ > 0xFFFFFFFFu) {
      const auto carry = static_cast<std::uint8_t>(low_ >> 32);
      std::uint8_t held = cache_;
      do {
        out_.push_back(static_cast<std::uint8_t>(held + carry));
        held = 0xFF;
      } while (--cacheSize_ != 0);
      cache_ = static_cast<std::uint8_t>(low_ >> 24);
    }
    ++cacheSize_;
    low_ = (low_ & 0x00FFFFFFu) << 8;
  }

  std::vector<std::uint8_t>& out_;
  // Bit 32 holds a carry into bytes already held back.
  std::uint64_t low_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint8_t cache_ = 0;
  std::uint64_t cacheSize_ = 1;
};

}  // namespace

std::vector<std::uint8_t> PackPicture(const Picture& picture) {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  for (int side : {picture.width, picture.height}) {
    // Width 300 is stored as 0x2C, 0x01.
    out.push_back(static_cast<std::uint8_t>(side & 0xFF));
    out.push_back(static_cast<std::uint8_t>(side >> 8));
  }
  RangeEncoder encoder(out);
  // Walk takes a picture it may write into, so the packer walks a copy.
  Picture walked = picture;
  Walk(walked, [&](Context& context, int predicted, std::uint8_t& sample) {
    const int folded = Fold(sample - predicted);
    // An error of -3 folds to 5 (101), length 3: bits 1, 1, 1, 0, then 0 and 1 below the leading
    // one.
    const int length = std::bit_width(static_cast<unsigned>(folded));
    for (int i = 0; i < length; ++i) encoder.Bit(context.length[static_cast<std::size_t>(i)], 1);
    // Length 8 is the largest, so it needs no closing 0.
    if (length < kLengths - 1) encoder.Bit(context.length[static_cast<std::size_t>(length)], 0);
    for (int bit = length - 2; bit >= 0; --bit) {
      encoder.Bit(context.bits[static_cast<std::size_t>(length)][static_cast<std::size_t>(bit)],
                  (folded >> bit) & 1);
    }
    return folded;
  });
  encoder.Finish();
  return out;
}

}  // namespace muan
