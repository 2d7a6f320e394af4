#pragma once

#include <string>

namespace muan {

// The hint box's default text.
inline constexpr const char* kDefaultHint =
    "    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。";

// What the tray menu's 开机启动 says when the registry refused the change.
inline constexpr const char* kSignInTitle = "开机启动";
inline constexpr const char* kSignInNotWritten = "无法更改开机启动项：系统拒绝写入注册表。";

// The help page's text about the program.
std::string AboutText();

}  // namespace muan
