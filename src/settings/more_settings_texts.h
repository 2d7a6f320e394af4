/*
 * The user-facing texts of muan.ini's loading and saving: the file name used in paths and
 * messages, two notice titles, the messages about the whole file, and one text per key saying what
 * values it accepts.
 */
#pragma once

namespace muan {

// What muan.ini's reading and saving tell the user.

inline constexpr const char* kMoreSettingsName = "muan.ini";

// Load's notices use the read title, Save's the save title.
inline constexpr const char* kMoreSettingsReadTitle = "设置读取";
inline constexpr const char* kMoreSettingsSaveTitle = "设置保存";

// Before the list of lines that could not be used, one a line: "muan.ini 第 3 行：…".
inline constexpr const char* kMoreSettingsProblemsIntro =
    "设置文件 muan.ini 中以下几行未能读取，相应的设置本次使用默认值：";
// Load's notice when the file exists but cannot be read; the defaults are used.
inline constexpr const char* kMoreSettingsUnreadable =
    "设置文件 muan.ini 无法读取（可能是文件夹，或被其他程序占用），本次使用默认设置。";
// Save's notice when ReplaceFile fails.
inline constexpr const char* kMoreSettingsNotWritten =
    "设置未能保存：程序目录中的 muan.ini 无法写入。原有的设置文件保持不变。";
// Save's notice when the file is still unreadable yet exists, so it was not replaced.
inline constexpr const char* kMoreSettingsNotReadForSave =
    "设置未能保存：程序目录中的 muan.ini 无法读取，为免覆盖其中的其他设置，没有写入。原有的设置文件"
    "保持不变。";

// What a line or a key accepts.
inline constexpr const char* kAcceptedLine =
    "无法识别，应为 [节名]、键 = 值、以 ; 或 # 开头的注释，或空行";
inline constexpr const char* kAcceptedMode = "mode 应为 off、on、clock 或 sun";
// The same range and step as night in the [warm] list of more_settings.h.
inline constexpr const char* kAcceptedNight = "night 应为 1900 到 6500 之间、100 的整数倍的色温";
// The from and to texts differ only in the key name and the example time.
inline constexpr const char* kAcceptedFrom =
    "from 应为 00:00 到 23:59 之间的时刻，写作 时:分，如 21:00";
inline constexpr const char* kAcceptedTo =
    "to 应为 00:00 到 23:59 之间的时刻，写作 时:分，如 07:00";
inline constexpr const char* kAcceptedLatitude = "latitude 应为 -90 到 90 之间的纬度，北纬为正";
inline constexpr const char* kAcceptedLongitude = "longitude 应为 -180 到 180 之间的经度，东经为正";
inline constexpr const char* kAcceptedFade = "fade 应为 0 到 60 之间的分钟数";
// The four hot-key texts share one form; each example is that key's default in KeySettings, and
// the Ctrl, Alt or Win rule is ParseHotKey's.
inline constexpr const char* kAcceptedDarker =
    "darker 应为组合键（如 Ctrl+Alt+PageDown，须含 Ctrl、Alt 或 Win）或 off";
inline constexpr const char* kAcceptedLighter =
    "lighter 应为组合键（如 Ctrl+Alt+PageUp，须含 Ctrl、Alt 或 Win）或 off";
inline constexpr const char* kAcceptedRestore =
    "restore 应为组合键（如 Ctrl+Alt+End，须含 Ctrl、Alt 或 Win）或 off";
inline constexpr const char* kAcceptedWarm =
    "warm 应为组合键（如 Ctrl+Alt+Home，须含 Ctrl、Alt 或 Win）或 off";
inline constexpr const char* kAcceptedQuietWhenFullscreen = "quiet_when_fullscreen 应为 0 或 1";
// The 0 and 3..60 limits are those of natural_break in more_settings.h.
inline constexpr const char* kAcceptedNaturalBreak =
    "natural_break 应为 0（关闭）或 3 到 60 之间的分钟数";

}  // namespace muan
