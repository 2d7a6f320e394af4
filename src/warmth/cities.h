#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace muan {

// A city the user can pick in place of typing a latitude and longitude.
struct City {
  std::string_view name;  // Chinese, UTF-8
  double latitude = 0;    // degrees, north positive
  double longitude = 0;   // degrees, east positive
};

// The capitals of the mainland's 31 provinces, regions and municipalities, then Hong Kong, Macau
// and Taipei, in the order the list shows them.
std::span<const City> Cities();

// The city of that name, if the list holds it.
std::optional<City> FindCity(std::string_view name);

}  // namespace muan
