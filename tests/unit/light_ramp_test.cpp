#include "light/light_ramp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "fakes/fake_displays.h"
#include "light/light_level.h"
#include "light/ramp_arithmetic.h"
#include "light/ramp_loading.h"

namespace muan {
namespace {

using testing::FakeDisplay;
using testing::FakeDisplays;
using testing::IdentityRamp;
using testing::ShiftedIdentityRamp;

std::int16_t Word(int level) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(level));
}

GammaRamp Flat(int level) {
  GammaRamp ramp;
  ramp.words.fill(Word(level));
  return ramp;
}

// Only the high byte of every word kept, as an 8-bit store keeps it.
GammaRamp HighBytes(GammaRamp ramp) {
  for (auto& word : ramp.words) word = Word(ToUnsignedWord(word) & 0xFF00);
  return ramp;
}

TEST(RampWords, ToUnsignedWordReadsTheSixteenBitsUnsigned) {
  const struct {
    std::int16_t word;
    std::int32_t level;
  } cases[] = {{-1, 65535}, {-32768, 32768}, {-5000, 60536}, {1234, 1234}, {0, 0}, {32767, 32767}};
  for (const auto& c : cases) EXPECT_EQ(ToUnsignedWord(c.word), c.level) << c.word;
}

TEST(RampWords, ToSignedWordClampsToTheUnsignedRange) {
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
    const GammaRamp ramp = AdjustRamp(identity, c.offset, c.offset, c.offset);
    for (int channel = 0; channel < 3; ++channel) {
      for (int i = 0; i < 256; ++i) {
        const int level = ToUnsignedWord(ramp.at(i, channel));
        if (i <= c.lastZero) {
          EXPECT_EQ(level, 0) << c.offset << " entry " << i;
        } else if (i >= c.firstSaturated) {
          EXPECT_EQ(level, 65535) << c.offset << " entry " << i;
        } else {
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
  const GammaRamp ramp = AdjustRamp(IdentityRamp(), 10, 0, -10);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 0)), 100 * 257 + 2560);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 1)), 100 * 257);
  EXPECT_EQ(ToUnsignedWord(ramp.at(100, 2)), 100 * 257 - 2560);
}

TEST(RampWords, AllZeroBaselineWithThirtyBecomesFlat) {
  EXPECT_EQ(AdjustRamp(GammaRamp{}, 30, 30, 30), Flat(7680));
}

TEST(RampWords, RampsMatchComparesLevelsWithinTheTolerance) {
  const GammaRamp identity = IdentityRamp();
  EXPECT_TRUE(RampsMatch(identity, HighBytes(identity)));

  GammaRamp off = identity;
  off.at(200, 2) = Word(200 * 257 + 256);
  EXPECT_TRUE(RampsMatch(identity, off));
  off.at(200, 2) = Word(200 * 257 + 257);
  EXPECT_FALSE(RampsMatch(identity, off));
  off = identity;
  off.at(0, 0) = Word(257);  // the first word counts as much as any
  EXPECT_FALSE(RampsMatch(identity, off));

  // Levels, not signed words: 32767 and 32768 are neighbours, 65535 and 0 are not.
  EXPECT_TRUE(RampsMatch(Flat(32767), Flat(32768)));
  EXPECT_FALSE(RampsMatch(Flat(65535), Flat(0)));
}

// A display's light is its baseline moved by the level, every channel alike; level 0 is the
// baseline itself, word for word, whatever the baseline.
TEST(LightRamp, MakeRampMovesEveryChannelOfTheBaselineByTheLevel) {
  const GammaRamp warm = AdjustRamp(IdentityRamp(), 0, -10, -40);
  GammaRamp odd = IdentityRamp();
  odd.at(17, 1) = -2;
  odd.at(200, 2) = 5;
  for (const GammaRamp& baseline : {IdentityRamp(), warm, odd, Flat(65535)}) {
    EXPECT_EQ(MakeRamp(baseline, {}), baseline);
    EXPECT_EQ(MakeRamp(baseline, {OffsetForLevel(-3)}), AdjustRamp(baseline, -30, -30, -30));
  }
  EXPECT_EQ(MakeRamp(IdentityRamp(), {OffsetForLevel(7)}), ShiftedIdentityRamp(70));
  EXPECT_EQ(MakeRamp(IdentityRamp(), {OffsetForLevel(-10)}), ShiftedIdentityRamp(-100));
}

TEST(LightLevel, LevelCarriedRecognisesTheLevelTheDisplayHolds) {
  const GammaRamp identity = IdentityRamp();
  const GammaRamp darker = AdjustRamp(identity, -30, -30, -30);

  EXPECT_EQ(LevelCarried(identity, darker, 3), -3);
  EXPECT_EQ(LevelCarried(identity, HighBytes(darker), 0), -3);
  EXPECT_EQ(LevelCarried(identity, identity, 5), 0);
  EXPECT_EQ(LevelCarried(identity, ShiftedIdentityRamp(100), 0), 10);
  EXPECT_EQ(LevelCarried(identity, ShiftedIdentityRamp(-100), 0), -10);
  EXPECT_EQ(LevelCarried(identity, Flat(1000), 0), std::nullopt);
  EXPECT_EQ(LevelCarried(identity, AdjustRamp(identity, -5, -5, -5), 0), std::nullopt);
  // A saturated baseline looks the same at every brightening level: the nearest one is shown.
  EXPECT_EQ(LevelCarried(Flat(65535), Flat(65535), 4), 4);
  EXPECT_EQ(LevelCarried(Flat(65535), Flat(65535), -7), 0);
  EXPECT_EQ(LevelCarried(Flat(65535), Flat(65535), 12), 10);
}

// What Windows does by default: an entry may not rise far above identity.
bool RefusesBrightening(const GammaRamp& ramp) {
  const GammaRamp identity = IdentityRamp();
  for (int k = 0; k < GammaRamp::kWords; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (ToUnsignedWord(ramp.words[index]) > ToUnsignedWord(identity.words[index]) + 256) {
      return false;
    }
  }
  return true;
}

// A load is judged by reading the ramp back, never by the system's answer, and is tried twice.
TEST(RampLoading, ADisplayTakesARampWhenItIsReadBackCarryingIt) {
  const struct {
    const char* name;
    void (*make)(FakeDisplay&);
    GammaRamp wanted;
    bool accepted;
    std::optional<GammaRamp> carried;  // what the load reports the display carries
    GammaRamp kept;                    // what the display carries afterwards
  } cases[] = {
      {"taken", [](FakeDisplay&) {}, ShiftedIdentityRamp(-30), true, ShiftedIdentityRamp(-30),
       ShiftedIdentityRamp(-30)},
      {"rounded by the display", [](FakeDisplay& m) { m.keepsHighBytesOnly = true; },
       ShiftedIdentityRamp(-30), true, HighBytes(ShiftedIdentityRamp(-30)),
       HighBytes(ShiftedIdentityRamp(-30))},
      {"the first call fails", [](FakeDisplay& m) { m.failNextLoads = 1; },
       ShiftedIdentityRamp(-30), true, ShiftedIdentityRamp(-30), ShiftedIdentityRamp(-30)},
      {"two calls fail: no third try", [](FakeDisplay& m) { m.failNextLoads = 2; },
       ShiftedIdentityRamp(-30), false, IdentityRamp(), IdentityRamp()},
      {"already carried, every call failing", [](FakeDisplay& m) { m.failNextLoads = 2; },
       IdentityRamp(), true, IdentityRamp(), IdentityRamp()},
      {"refused", [](FakeDisplay& m) { m.accepts = RefusesBrightening; }, ShiftedIdentityRamp(30),
       false, IdentityRamp(), IdentityRamp()},
      {"refused while the driver claims success",
       [](FakeDisplay& m) {
         m.accepts = RefusesBrightening;
         m.claimsSuccess = true;
       },
       ShiftedIdentityRamp(30), false, IdentityRamp(), IdentityRamp()},
      {"taken but unreadable", [](FakeDisplay& m) { m.readable = false; }, ShiftedIdentityRamp(-30),
       false, std::nullopt, ShiftedIdentityRamp(-30)},
  };
  for (const auto& c : cases) {
    FakeDisplays desk;
    c.make(desk.Primary());
    const Display primary = desk.List().front();
    const RampLoad load = LoadRampChecked(desk, primary, c.wanted);
    EXPECT_EQ(load.accepted, c.accepted) << c.name;
    EXPECT_EQ(load.carried, c.carried) << c.name;
    EXPECT_EQ(desk.Primary().ramp, c.kept) << c.name;
  }
}

// A display reached by its device name gets the ramp, the others nothing.
TEST(RampLoading, OnlyTheDisplayNamedIsLoaded) {
  FakeDisplays desk;
  desk.Add("B").ramp = ShiftedIdentityRamp(-20);
  desk.Add("C").ramp = ShiftedIdentityRamp(-40);
  const Display b = desk.List()[1];
  ASSERT_EQ(b.identity, "MONITOR\\B");
  EXPECT_TRUE(LoadRampChecked(desk, b, ShiftedIdentityRamp(-50)).accepted);
  EXPECT_EQ(desk.Ramps(), (std::vector<GammaRamp>{IdentityRamp(), ShiftedIdentityRamp(-50),
                                                  ShiftedIdentityRamp(-40)}));
  EXPECT_EQ(desk.Primary().loads + desk.Named("C").loads, 0);
}

}  // namespace
}  // namespace muan
