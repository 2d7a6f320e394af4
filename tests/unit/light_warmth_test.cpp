#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "light/warmth_factors.h"

namespace muan {

// Failures show the three factors.
void PrintTo(const ChannelFactors& factors, std::ostream* out) {
  *out << "(" << factors.red << ", " << factors.green << ", " << factors.blue << ")";
}

namespace {

// The black-body whitepoint table as published (red, green, blue), and how near our factors
// must come to it: the published figures are rounded.
struct PublishedWhitepoint {
  int kelvin;
  double red;
  double green;
  double blue;
};
constexpr PublishedWhitepoint kPublished[] = {
    {1900, 1.0, 0.51943, 0.0},
    {3400, 1.0, 0.76888, 0.52427},
    {5000, 1.0, 0.90198, 0.81466},
    {6500, 1.0, 1.0, 1.0},
};
constexpr double kPublishedTolerance = 0.002;

TEST(WarmthFactors, NeutralTemperatureKeepsEveryChannelWhole) {
  const ChannelFactors neutral = WarmthFactors(kNeutralKelvin);
  EXPECT_EQ(neutral.red, 1.0);
  EXPECT_EQ(neutral.green, 1.0);
  EXPECT_EQ(neutral.blue, 1.0);
}

TEST(WarmthFactors, MatchThePublishedWhitepoints) {
  for (const PublishedWhitepoint& published : kPublished) {
    const ChannelFactors factors = WarmthFactors(published.kelvin);
    EXPECT_NEAR(factors.red, published.red, kPublishedTolerance) << published.kelvin << " K";
    EXPECT_NEAR(factors.green, published.green, kPublishedTolerance) << published.kelvin << " K";
    EXPECT_NEAR(factors.blue, published.blue, kPublishedTolerance) << published.kelvin << " K";
  }
  // The warmest light has no blue at all: its linear blue is below 0 and clipped.
  EXPECT_EQ(WarmthFactors(kWarmestKelvin).blue, 0.0);
}

// Every kelvin of the range, the table's rows and the temperatures between them alike.
TEST(WarmthFactors, RedStaysWholeWhileGreenAndBlueRiseWithTheTemperature) {
  ChannelFactors previous = WarmthFactors(kWarmestKelvin);
  EXPECT_EQ(previous.red, 1.0);
  for (int kelvin = kWarmestKelvin + 1; kelvin <= kNeutralKelvin; ++kelvin) {
    const ChannelFactors factors = WarmthFactors(kelvin);
    EXPECT_EQ(factors.red, 1.0) << kelvin << " K";
    EXPECT_GT(factors.green, previous.green) << kelvin << " K";
    EXPECT_GT(factors.blue, previous.blue) << kelvin << " K";
    EXPECT_LE(factors.green, 1.0) << kelvin << " K";
    EXPECT_LE(factors.blue, 1.0) << kelvin << " K";
    previous = factors;
  }
}

TEST(WarmthFactors, TemperaturesBetweenRowsLieOnTheLineBetweenThem) {
  const struct {
    int below;  // a row of the table
    int past;   // kelvin past it, less than a step
  } cases[] = {{1900, 50}, {3400, 50}, {3400, 10}, {4900, 75}, {5000, 1}, {6400, 99}};
  for (const auto& c : cases) {
    const ChannelFactors low = WarmthFactors(c.below);
    const ChannelFactors high = WarmthFactors(c.below + kKelvinStep);
    const ChannelFactors between = WarmthFactors(c.below + c.past);
    const double share = static_cast<double>(c.past) / kKelvinStep;
    EXPECT_GT(between.green, low.green) << c.below + c.past << " K";
    EXPECT_LT(between.green, high.green) << c.below + c.past << " K";
    EXPECT_GT(between.blue, low.blue) << c.below + c.past << " K";
    EXPECT_LT(between.blue, high.blue) << c.below + c.past << " K";
    EXPECT_NEAR(between.green, low.green + (high.green - low.green) * share, 1e-12);
    EXPECT_NEAR(between.blue, low.blue + (high.blue - low.blue) * share, 1e-12);
  }
}

TEST(WarmthFactors, TemperaturesOutsideTheRangeClampToItsEnds) {
  const ChannelFactors warmest = WarmthFactors(kWarmestKelvin);
  const ChannelFactors neutral = WarmthFactors(kNeutralKelvin);
  for (int kelvin : {kWarmestKelvin - 1, 1000, 0, -6500, INT_MIN}) {
    EXPECT_EQ(WarmthFactors(kelvin), warmest) << kelvin << " K";
  }
  for (int kelvin : {kNeutralKelvin + 1, 6600, 10000, INT_MAX}) {
    EXPECT_EQ(WarmthFactors(kelvin), neutral) << kelvin << " K";
  }
}

}  // namespace
}  // namespace muan
