/*
 * A fixed table of 34 cities with their coordinates, which the settings window offers as places.
 * Cities exposes the table in its listed order, and FindCity looks up one city by its exact name.
 */
#include "warmth/cities.h"

#include <algorithm>
#include <array>

namespace muan {
namespace {

constexpr std::array kCities{
    City{"北京", 39.90, 116.41},     City{"天津", 39.13, 117.20},   City{"上海", 31.23, 121.47},
    City{"重庆", 29.56, 106.55},     City{"石家庄", 38.04, 114.51}, City{"太原", 37.87, 112.55},
    City{"呼和浩特", 40.84, 111.75}, City{"沈阳", 41.81, 123.43},   City{"长春", 43.82, 125.32},
    City{"哈尔滨", 45.80, 126.53},   City{"南京", 32.06, 118.80},   City{"杭州", 30.27, 120.16},
    City{"合肥", 31.82, 117.23},     City{"福州", 26.07, 119.30},   City{"南昌", 28.68, 115.86},
    City{"济南", 36.65, 117.12},     City{"郑州", 34.75, 113.63},   City{"武汉", 30.59, 114.31},
    City{"长沙", 28.23, 112.94},     City{"广州", 23.13, 113.26},   City{"南宁", 22.82, 108.37},
    City{"海口", 20.04, 110.34},     City{"成都", 30.57, 104.07},   City{"贵阳", 26.65, 106.63},
    City{"昆明", 25.04, 102.71},     City{"拉萨", 29.65, 91.14},    City{"西安", 34.34, 108.94},
    City{"兰州", 36.06, 103.83},     City{"西宁", 36.62, 101.78},   City{"银川", 38.49, 106.23},
    City{"乌鲁木齐", 43.83, 87.62},  City{"香港", 22.32, 114.17},   City{"澳门", 22.20, 113.54},
    City{"台北", 25.03, 121.57},
};

}  // namespace

std::span<const City> Cities() { return kCities; }

std::optional<City> FindCity(std::string_view name) {
  // Names are compared as UTF-8 bytes, so only an exact match is found; the first match wins.
  const auto found =
      std::find_if(kCities.begin(), kCities.end(), [&](const City& c) { return c.name == name; });
  // Any name not in the table, kOwnPlace included, gives no city.
  if (found == kCities.end()) return std::nullopt;
  return *found;
}

}  // namespace muan
