#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/fake_displays.h"
#include "light/light_level.h"
#include "light/light_ramp.h"
#include "light/ramp_arithmetic.h"

namespace muan {
namespace {

using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;

constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

struct Baseline {
  std::string name;
  GammaRamp ramp;
};

GammaRamp FromLevels(int (*red)(int), int (*green)(int), int (*blue)(int)) {
  GammaRamp ramp;
  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    ramp.at(i, kRed) = ToSignedWord(red(i));
    ramp.at(i, kGreen) = ToSignedWord(green(i));
    ramp.at(i, kBlue) = ToSignedWord(blue(i));
  }
  return ramp;
}

// Baselines a display may carry: the identity, a dark one, one saturated at the top, one all
// zeros, and a calibrated one whose three channels differ.
std::vector<Baseline> Baselines() {
  const auto dark = [](int i) { return i * 64; };
  const auto gamma = [](int i) {
    return static_cast<int>(std::lround(65535.0 * std::pow(i / 255.0, 0.9)));
  };
  const auto lifted = [](int i) { return 1000 + i * 240; };
  const auto identity = [](int i) { return i * 257; };
  return {
      {"identity", IdentityRamp()},
      {"dark", FromLevels(dark, dark, dark)},
      {"saturated", ShiftedIdentityRamp(100)},
      {"zeros", GammaRamp{}},
      {"calibrated", FromLevels(identity, gamma, lifted)},
  };
}

int Level(const GammaRamp& ramp, int entry, int channel) {
  return ToUnsignedWord(ramp.at(entry, channel));
}

TEST(MakeRamp, NeutralLightIsTheLevelAloneWordForWord) {
  for (const Baseline& baseline : Baselines()) {
    EXPECT_EQ(MakeRamp(baseline.ramp, {}), baseline.ramp) << baseline.name;
    for (int level = kMinLightLevel; level <= kMaxLightLevel; ++level) {
      const std::int16_t offset = OffsetForLevel(level);
      const GammaRamp today = AdjustRamp(baseline.ramp, offset, offset, offset);
      EXPECT_EQ(MakeRamp(baseline.ramp, {offset}), today) << baseline.name << " " << level;
      EXPECT_EQ(MakeRamp(baseline.ramp, {offset, kNeutralKelvin}), today)
          << baseline.name << " " << level;
      // Above the range the light is neutral too.
      EXPECT_EQ(MakeRamp(baseline.ramp, {offset, 9300}), today) << baseline.name << " " << level;
    }
  }
}

// Every word: the baseline's word times its own channel's factor, rounded, then moved by the
// level and kept within 0..65535.
TEST(MakeRamp, WarmLightScalesEachChannelsWordsThenAppliesTheLevel) {
  for (const Baseline& baseline : Baselines()) {
    for (int kelvin : {1900, 2750, 3400, 5000, 6450}) {
      const ChannelFactors warmth = WarmthFactors(kelvin);
      const double factors[] = {warmth.red, warmth.green, warmth.blue};
      for (int level : {kMinLightLevel, -3, 0, 4, kMaxLightLevel}) {
        const std::int16_t offset = OffsetForLevel(level);
        const GammaRamp ramp = MakeRamp(baseline.ramp, {offset, kelvin});
        for (int c = 0; c < GammaRamp::kChannels; ++c) {
          for (int i = 0; i < GammaRamp::kEntries; ++i) {
            const long scaled = std::lround(Level(baseline.ramp, i, c) * factors[c]);
            const long expected = std::clamp(scaled + offset * 256L, 0L, 65535L);
            ASSERT_EQ(Level(ramp, i, c), expected)
                << baseline.name << " at " << kelvin << " K, level " << level << ", channel " << c
                << ", entry " << i;
          }
        }
      }
    }
  }
}

// 3400 K and level -3 on the identity: red as the level alone makes it; green and blue lowered
// to the published whitepoint's share of each word first, then 7680 levels darker, stopping at 0.
TEST(MakeRamp, WarmLightAtLevelMinusThreeOnTheIdentity) {
  const GammaRamp identity = IdentityRamp();
  const std::int16_t offset = OffsetForLevel(-3);
  const GammaRamp ramp = MakeRamp(identity, {offset, 3400});
  const GammaRamp levelAlone = AdjustRamp(identity, offset, offset, offset);
  const ChannelFactors warmth = WarmthFactors(3400);

  for (int i = 0; i < GammaRamp::kEntries; ++i) {
    EXPECT_EQ(ramp.at(i, kRed), levelAlone.at(i, kRed)) << "entry " << i;
    for (const auto& [channel, factor] : {std::pair{kGreen, warmth.green}, {kBlue, warmth.blue}}) {
      const long expected = std::max(0L, std::lround(i * 257 * factor) - 7680);
      EXPECT_EQ(Level(ramp, i, channel), expected) << "channel " << channel << " entry " << i;
    }
  }
  // The top of the ramp against the published 3400 K whitepoint (0.76888, 0.52427).
  EXPECT_NEAR(Level(ramp, 255, kGreen), 65535 * 0.76888 - 7680, 65535 * 0.002);
  EXPECT_NEAR(Level(ramp, 255, kBlue), 65535 * 0.52427 - 7680, 65535 * 0.002);
  // The bottom saturates at 0, blue longer than green.
  EXPECT_EQ(Level(ramp, 30, kRed), 30 * 257 - 7680);
  EXPECT_EQ(Level(ramp, 30, kGreen), 0);
  EXPECT_EQ(Level(ramp, 57, kBlue), 0);
  EXPECT_GT(Level(ramp, 60, kGreen), 0);
}

// At the warmest light blue is 0 before the level: the level alone sets every blue word.
TEST(MakeRamp, WarmestLightTakesTheBlueAwayBeforeTheLevel) {
  for (const Baseline& baseline : Baselines()) {
    for (int level : {-5, 0, 3}) {
      const std::int16_t offset = OffsetForLevel(level);
      const GammaRamp ramp = MakeRamp(baseline.ramp, {offset, kWarmestKelvin});
      const int blue = std::max(0, offset * 256);
      for (int i = 0; i < GammaRamp::kEntries; ++i) {
        EXPECT_EQ(Level(ramp, i, kBlue), blue) << baseline.name << " " << level << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace muan
