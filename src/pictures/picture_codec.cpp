/*
 * Unpacks a picture stored as a header followed by range-coded prediction errors. The header gives
 * the two sides, and the callback passed to Walk decodes one sample's error from its context's
 * probabilities and adds it to the prediction. Data that runs short is only detected at the end,
 * through the decoder's ran-out flag.
 */
#include "pictures/picture_codec.h"

#include <algorithm>

#include "pictures/picture_model.h"

namespace muan {

namespace {

using namespace picture_model;

// Reads the range coder's bytes; past the end it reads zeros and remembers that it did.
class RangeDecoder {
 public:
  explicit RangeDecoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | Next();
  }

  // The range is split in proportion to the probability of a zero, and the lower part means 0.
  // When the range falls below kTop, a byte is shifted in to keep precision.
  int Bit(Probability& probability) {
    const std::uint32_t bound = (range_ >> kProbabilityBits) * probability.zero;
    int bit = 0;
    if (code_ < bound) {
      range_ = bound;
    } else {
      code_ -= bound;
      range_ -= bound;
      bit = 1;
    }
    probability.Saw(bit);
    while (range_ < kTop) {
      range_ <<= 8;
      code_ = (code_ << 8) | Next();
    }
    return bit;
  }

  bool RanOut() const { return ranOut_; }

 private:
  std::uint32_t Next() {
    if (position_ < bytes_.size()) return bytes_[position_++];
    ranOut_ = true;
    return 0;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint32_t code_ = 0;
  bool ranOut_ = false;
};

int Side(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

}  // namespace

std::optional<Picture> UnpackPicture(std::span<const std::uint8_t> packed) {
  if (packed.size() < kHeaderBytes || !std::equal(kMagic, kMagic + 4, packed.begin())) {
    return std::nullopt;
  }
  const int width = Side(packed, 4);
  const int height = Side(packed, 6);
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::nullopt;

  Picture picture(width, height);
  RangeDecoder decoder(packed.subspan(kHeaderBytes));
  Walk(picture, [&](Context& context, int predicted, std::uint8_t& sample) {
    int length = 0;
    // The number of 1 bits read (up to kLengths - 1) gives the error's bit length. The bits below
    // an implied leading 1 follow, so length 3 reads two more bits and yields a value from 4 to 7.
    while (length < kLengths - 1 &&
           decoder.Bit(context.length[static_cast<std::size_t>(length)]) != 0) {
      ++length;
    }
    int folded = 0;
    if (length > 0) {
      folded = 1;
      for (int bit = length - 2; bit >= 0; --bit) {
        folded = (folded << 1) |
                 decoder.Bit(
                     context.bits[static_cast<std::size_t>(length)][static_cast<std::size_t>(bit)]);
      }
    }
    sample = static_cast<std::uint8_t>(predicted + Unfold(folded));
    return folded;
  });
  if (decoder.RanOut()) return std::nullopt;
  return picture;
}

}  // namespace muan
