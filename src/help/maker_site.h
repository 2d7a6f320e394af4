#pragma once

namespace muan {

// The maker's web site, without a scheme: the Help page shows it so.
inline constexpr const char* kMakerHost = "www.xiulang.cn";
// Its pages travel encrypted, in the panel and in the system's browser alike.
inline constexpr const char* kMakerScheme = "https://";

}  // namespace muan
