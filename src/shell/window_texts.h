#pragma once

#include <string>

namespace muan {

// The maker's web site, without a scheme: Label9 shows it so.
inline constexpr const char* kMakerHost = "www.xiulang.cn";
// Its pages travel encrypted, in the panel and in the system's browser alike.
inline constexpr const char* kMakerScheme = "https://";

// The hint box's default text.
inline constexpr const char* kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。";

// The help page's text about the program.
std::string AboutText();

}  // namespace muan
