#pragma once

#include <string>

namespace muan {

// The hint box's default text.
inline constexpr const char* kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。";

// The help page's text about the program.
std::string AboutText();

}  // namespace muan
