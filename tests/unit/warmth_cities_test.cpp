/*
 * Checks the fixed city table from Cities() and the FindCity lookup over it. The names must come
 * in their set order, and each position must lie within rough bounds around China. The cities at
 * the four extremes are fixed, and lookup must find every entry by its exact name and reject
 * anything else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "warmth/cities.h"

namespace muan {
namespace {

TEST(Cities, ListsTheProvincialCapitalsThenHongKongMacauAndTaipei) {
  const std::vector<std::string> expected = {
      "北京",   "天津", "上海", "重庆",     "石家庄", "太原", "呼和浩特", "沈阳", "长春",
      "哈尔滨", "南京", "杭州", "合肥",     "福州",   "南昌", "济南",     "郑州", "武汉",
      "长沙",   "广州", "南宁", "海口",     "成都",   "贵阳", "昆明",     "拉萨", "西安",
      "兰州",   "西宁", "银川", "乌鲁木齐", "香港",   "澳门", "台北",
  };
  std::vector<std::string> names;
  for (const City& city : Cities()) names.emplace_back(city.name);
  EXPECT_EQ(names, expected);
}

// These bounds catch swapped fields: Beijing stored with latitude 116.4 and longitude 39.9 would
// fail both the latitude ceiling of 54 and the longitude floor of 73.
TEST(Cities, EachLiesInChinaWithLatitudeAndLongitudeTheRightWayRound) {
  for (const City& city : Cities()) {
    EXPECT_GE(city.latitude, 18) << city.name;
    EXPECT_LE(city.latitude, 54) << city.name;
    EXPECT_GE(city.longitude, 73) << city.name;
    EXPECT_LE(city.longitude, 135) << city.name;
  }
}

TEST(Cities, TheFarthestCitiesAreWhereTheMapPutsThem) {
  const City* north = nullptr;
  const City* south = nullptr;
  const City* east = nullptr;
  const City* west = nullptr;
  for (const City& city : Cities()) {
    // The strict comparisons keep the first city on a tie, so a later city with an equal value
    // never replaces it.
    if (!north || city.latitude > north->latitude) north = &city;
    if (!south || city.latitude < south->latitude) south = &city;
    if (!east || city.longitude > east->longitude) east = &city;
    if (!west || city.longitude < west->longitude) west = &city;
  }
  EXPECT_EQ(north->name, "哈尔滨");
  EXPECT_EQ(south->name, "海口");
  EXPECT_EQ(east->name, "哈尔滨");
  EXPECT_EQ(west->name, "乌鲁木齐");
}

TEST(FindCity, FindsEveryListedNameAndNothingElse) {
  for (const City& city : Cities()) {
    const auto found = FindCity(city.name);
    ASSERT_TRUE(found) << city.name;
    EXPECT_EQ(found->latitude, city.latitude);
    EXPECT_EQ(found->longitude, city.longitude);
  }
  const auto beijing = FindCity("北京");
  ASSERT_TRUE(beijing);
  EXPECT_NEAR(beijing->latitude, 39.9, 0.1);
  EXPECT_NEAR(beijing->longitude, 116.4, 0.1);
  // Only a whole stored name matches: the empty name, a name with a character added, a
  // one-character prefix and a foreign name all find nothing.
  for (const char* name : {"", "北京市", "东京", "Beijing", "北"}) {
    EXPECT_FALSE(FindCity(name)) << name;
  }
}

}  // namespace
}  // namespace muan
