/*
 * Checks the word arithmetic behind the light control. A ramp stores signed 16-bit words:
 * ToUnsignedWord reads them as levels 0..65535 and ToSignedWord writes levels back with clamping.
 * AdjustRampEntry and AdjustRamp move levels by an offset in steps of 256 and saturate at the
 * ends. RampsMatch compares ramps level by level within a tolerance, and LevelCarried works out
 * which light level a display ramp holds relative to a baseline. testing::IdentityRamp is the
 * usual baseline, with entry i holding i * 257.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fake_services.h"
#include "light/light_level.h"
#include "light/ramp_arithmetic.h"

namespace muan {
namespace {

using testing::IdentityRamp;

// Turns a level 0..65535 into the signed word with the same 16 bits, so 65535 gives -1 and 0x8000
// gives -32768.
std::int16_t Word(int level) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(level));
}

// Builds a ramp in which every word, across all three channels, holds the one level.
GammaRamp Flat(int level) {
  GammaRamp ramp;
  ramp.words.fill(Word(level));
  return ramp;
}

TEST(RampWords, ToUnsignedWordReadsTheSixteenBitsUnsigned) {
  // Each word is paired with the level its bits give when read unsigned, so -5000 reads as 65536 -
  // 5000 = 60536.
  const struct {
    std::int16_t word;
    std::int32_t level;
  } cases[] = {{-1, 65535}, {-32768, 32768}, {-5000, 60536}, {1234, 1234}, {0, 0}, {32767, 32767}};
  for (const auto& c : cases) EXPECT_EQ(ToUnsignedWord(c.word), c.level) << c.word;
}

TEST(RampWords, ToSignedWordClampsToTheUnsignedRange) {
  // Levels above 65535 clamp to 65535 (word -1) and negative levels clamp to 0. An in-range 40000
  // becomes 40000 - 65536 = -25536.
  const struct {
    std::int32_t level;
    std::int16_t word;
  } cases[] = {
      {40000, -25536}, {65535, -1},     {65536, -1}, {-25600, 0},      {0, 0},
      {32767, 32767},  {32768, -32768}, {-1, 0},     {2000000000, -1}, {98047, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ToSignedWord(c.level), c.word) << c.level;
}

TEST(RampWords, AdjustRampEntryMovesTheLevelAndSaturates) {
  // The offset moves the level by offset * 256, clamped to 0..65535. For example 0x8080 + 30 * 256
  // = 0x9E80, and 0xFFFF - 128 * 256 = 32767.
  const struct {
    int entry;  // unsigned level
    std::int16_t offset;
    int result;  // unsigned level
  } cases[] = {
      {0x8080, 30, 0x9E80}, {0xFFFF, 10, 0xFFFF},  {1000, -10, 0},
      {0, 127, 32512},      {0xFFFF, -128, 32767}, {0, -128, 0},
      {12345, 0, 12345},    {0xFFFF, 0, 0xFFFF},   {0x8000, -1, 0x7F00},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUnsignedWord(AdjustRampEntry(Word(c.entry), c.offset)), c.result)
        << c.entry << " by " << c.offset;
  }
}

// Worked values on an identity baseline (entry i holds i * 257): the levels named, and where the
// ramp starts to saturate at the top or stops being clamped at the bottom.
TEST(RampWords, AdjustRampOnIdentityBaseline) {
  // With offset 20, entry i becomes i * 257 + 5120, which first passes 65535 at i = 236 (65772).
  // With offset -50 the level stays at or below 0 up to i = 49 (12593 - 12800) and is 50 at i =
  // 50.
  const struct {
    std::int16_t offset;
    int lastZero;        // entries 0..lastZero are 0 (-1: none)
    int firstSaturated;  // entries firstSaturated..255 are 65535 (256: none)
    std::vector<std::pair<int, int>> entries;
  } cases[] = {
      {20, -1, 236, {{0, 5120}, {1, 5377}, {128, 38016}}},
      {-50, 49, 256, {{128, 20096}, {255, 52735}}},
      {100, -1, 156, {{0, 25600}, {128, 58496}}},
      {-100, 99, 256, {{255, 39935}}},
  };
  const GammaRamp identity = IdentityRamp();
  for (const auto& c : cases) {
    // The same offset goes to every channel, so all three channels are checked alike.
    const GammaRamp ramp = AdjustRamp(identity, c.offset, c.offset, c.offset);
    for (int channel = 0; channel < 3; ++channel) {
      for (int i = 0; i < 256; ++i) {
        const int level = ToUnsignedWord(ramp.at(i, channel));
        if (i <= c.lastZero) {
          EXPECT_EQ(level, 0) << c.offset << " entry " << i;
        } else if (i >= c.firstSaturated) {
          EXPECT_EQ(level, 65535) << c.offset << " entry " << i;
        } else {
          // Between the clamped ends the shift is exact, with no rounding of the 256-step offset.
          EXPECT_EQ(level, i * 257 + c.offset * 256) << c.offset << " entry " << i;
        }
      }
      for (const auto& [entry, expected] : c.entries) {
        EXPECT_EQ(ToUnsignedWord(ramp.at(entry, channel)), expected) << c.offset << " " << entry;
      }
    }
  }
}

TEST(RampWords, AdjustRampGivesEachChannelItsOwnOffset) {
  // Channel 0 takes the first offset and channel 2 the last. At entry 100 the identity level 25700
  // moves by plus or minus 2560.
  const GammaRamp ramp = AdjustRamp(IdentityRamp(), 10, 0, -10);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 0)), 100 * 257 + 2560);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 1)), 100 * 257);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 2)), 100 * 257 - 2560);
}

TEST(RampWords, AllZeroBaselineWithThirtyBecomesFlat) {
  // An all-zero baseline plus 30 steps gives 30 * 256 = 7680 in every word.
  EXPECT_EQ(AdjustRamp(GammaRamp{}, 30, 30, 30), Flat(7680));
}

TEST(RampWords, RampsMatchComparesLevelsWithinTheTolerance) {
  const GammaRamp identity = IdentityRamp();
  // Dropping the low byte lowers each level by at most 255, and the rounded ramp must still match.
  GammaRamp rounded = identity;
  for (auto& word : rounded.words) word = Word(ToUnsignedWord(word) & 0xFF00);  // 8-bit store
  EXPECT_TRUE(RampsMatch(identity, rounded));

  GammaRamp off = identity;
  // A level exactly 256 off still matches but 257 off does not, so the tolerance is 256 inclusive.
  off.at(200, 2) = Word(200 * 257 + 256);
  EXPECT_TRUE(RampsMatch(identity, off));
  off.at(200, 2) = Word(200 * 257 + 257);
  EXPECT_FALSE(RampsMatch(identity, off));

  // Levels, not signed words: 32767 and 32768 are neighbours, 65535 and 0 are not.
  EXPECT_TRUE(RampsMatch(Flat(32767), Flat(32768)));
  EXPECT_FALSE(RampsMatch(Flat(65535), Flat(0)));
}

TEST(LightLevel, LevelCarriedRecognisesTheLevelTheDisplayHolds) {
  const GammaRamp identity = IdentityRamp();
  // Level -3 here is the ramp made with offset -30 on every channel.
  const GammaRamp darker = AdjustRamp(identity, -30, -30, -30);
  GammaRamp roughDarker = darker;
  for (auto& word : roughDarker.words) word = Word(ToUnsignedWord(word) & 0xFF00);

  // The third argument is the level in use. When the ramp fits only one level, that level is
  // returned whatever the third argument is.
  EXPECT_EQ(LevelCarried(identity, darker, 3), -3);
  EXPECT_EQ(LevelCarried(identity, roughDarker, 0), -3);
  EXPECT_EQ(LevelCarried(identity, identity, 5), 0);
  // A ramp that fits no level gives nullopt. A flat ramp is one case; offset -5 is another, being
  // 1280 levels away from both level 0 and level -1.
  EXPECT_EQ(LevelCarried(identity, Flat(1000), 0), std::nullopt);
  EXPECT_EQ(LevelCarried(identity, AdjustRamp(identity, -5, -5, -5), 0), std::nullopt);
  // A saturated baseline looks the same at every brightening level: the nearest one is shown.
  EXPECT_EQ(LevelCarried(Flat(65535), Flat(65535), 4), 4);
  // Starting from -7, the nearest level the saturated ramp fits is 0, because any darkening level
  // would pull the ramp below 65535.
  EXPECT_EQ(LevelCarried(Flat(65535), Flat(65535), -7), 0);
}

}  // namespace
}  // namespace muan
