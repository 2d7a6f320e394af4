#pragma once

namespace muan {

// What the reminder's commands tell the user.
inline constexpr const char* kReminderTitle = "定时";
inline constexpr const char* kReminderArmed = "开启提示";
inline constexpr const char* kReminderNotANumber =
    "“时”和“分”须填写数字（如 7 和 5），提示未开启。";

}  // namespace muan
