#pragma once

namespace muan {

// When the screen is warm.
enum class WarmMode {
  Off,    // never
  On,     // always
  Clock,  // from one time of day to another, every day
  Sun,    // from sunset to sunrise at a place
};

}  // namespace muan
