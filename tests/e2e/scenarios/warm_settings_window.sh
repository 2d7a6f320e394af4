#!/usr/bin/env bash
# The 更多设置 window, opened from the tray menu as a user does: made only then; the night
# temperature dragged shows on the display and 确定 keeps it in muan.ini, every other byte of the
# file as it stood; widening the range Windows allows asks first and changes the machine's
# registry only on Yes; the close box cancels; the window at 96 and 192 dpi.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

ICM='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM'
delete_registry_value_at_end "$ICM" GdiICMGammaRange

# Every known key as the program writes it, with a comment, an unknown key in a known section and
# an unknown section: a save changes the one line that changed.
ini='; 我的设置：夜里暖一些\r\n[warm]\r\nmode = on\r\nnight = 4000\r\nfrom = 21:00\r\n'
ini+='to = 07:00\r\nlatitude = 39.90\r\nlongitude = 116.41\r\nfade = 0\r\ntint = rose\r\n'
ini+='[keys]\r\ndarker = Ctrl+Alt+PageDown\r\nlighter = Ctrl+Alt+PageUp\r\n'
ini+='restore = Ctrl+Alt+End\r\nwarm = Ctrl+Alt+Home\r\n'
ini+='[rhythm]\r\nquiet_when_fullscreen = 1\r\nnatural_break = 0\r\n'
ini+='; 以后的版本\r\n[mine]\r\ncolour = amber\r\n'

make_program_dir
put_settings "$QUIET_SETTINGS"
put_data identity
put_file muan.ini "$ini"
[[ -z $(registry_value "$ICM" GdiICMGammaRange) ]] || fail "GdiICMGammaRange is set before the start"

# open_from_tray: a real right click on the tray icon, then the menu's 更多设置(&M)… by its
# access key; the window comes.
open_from_tray() {
  tray_click 3
  driver menu M 5
  in_settings driver wait-window 5 >/dev/null
}

# display_settles_at RAMP: the display carries RAMP (as `driver gamma` prints it) within 5 s: new
# settings come to the display with a short fade.
display_settles_at() {
  local deadline=$((SECONDS + 5))
  until [[ $(driver gamma) == "$1" ]]; do
    ((SECONDS < deadline)) || fail "the display did not settle at the ramp expected"
    sleep 0.2
  done
}

step "start-up makes nothing of the 更多设置 window"
start_muan
expect_eq "$(in_settings driver_status window)" 4 "the 更多设置 window before it is opened"

step "the tray menu opens it while the main window waits in the tray"
driver close
open_from_tray
in_settings expect_window caption '眸安 更多设置'
for flag in visible=1 closebox=1 minimisebox=0 maximisebox=0 resizable=0 toolwindow=0 owned=0 \
  client=480x592; do
  in_settings expect_window "${flag%%=*}" "${flag#*=}"
done
expect_window visible 0
in_settings expect_controls WarmMode.text=始终开启 'WarmMode.items=关闭|始终开启|按时间|日落到日出' \
  NightKelvin.position=40 NightKelvin.enabled=1 'NightValue.text=4000 K' FromTime.enabled=0 \
  Place.text=北京 Place.enabled=0 FadeMinutes.text=0 BreakMinutes.text=0 QuietFullScreen.checked=1
in_settings screenshot settings_window_96dpi

step "its own keys: Tab walks its order past what the mode leaves unused, and back"
in_settings click_at 3 300
in_settings expect_focus WarmMode
in_settings tab_walk Tab NightKelvin DisplaysList WidenRange
in_settings tab_walk shift+Tab DisplaysList NightKelvin WarmMode

step "dragging the night temperature shows it on the display at once"
warm4000=$(driver gamma)
in_settings driver set-slider NightKelvin 30
in_settings expect_controls NightKelvin.position=30 'NightValue.text=3000 K'
warm3000=$(driver gamma)
blue_top() { awk '$1 == "blue" { print $NF }' <<<"$1"; }
(($(blue_top "$warm3000") < $(blue_top "$warm4000"))) ||
  fail "the display is not warmer at 3000 K: blue ends at $(blue_top "$warm3000")"

step "确定 keeps 3000 K in muan.ini, every other byte as it stood, and hides the window"
in_settings driver click OkButton
expect_no_msgbox
in_settings expect_window visible 0
expect_file_bytes "$PROGRAM_DIR/muan.ini" "${ini/night = 4000/night = 3000}"
display_settles_at "$warm3000"

step "opened again, with the settings in use"
open_from_tray
in_settings expect_controls NightKelvin.position=30 'NightValue.text=3000 K' WarmMode.text=始终开启
displays=$(in_settings control_field DisplaysList text)
expect_contains "$displays" "显示器 1" "the displays list"

step "扩大调节范围 asks first; No changes nothing"
in_settings driver click WidenRange
question=$(in_settings driver msgbox 5 no)
expect_contains "$question" "更多设置|扩大调节范围会修改注册表中的一个值（GdiICMGammaRange，设为 256）"
expect_no_msgbox
expect_eq "$(registry_value "$ICM" GdiICMGammaRange)" "" "GdiICMGammaRange after No"

step "Yes: reg.exe runs (under Wine without an elevation prompt) and the value is 256"
in_settings driver click WidenRange
in_settings driver msgbox 5 yes >/dev/null
expect_msgbox "更多设置|已修改。注销并重新登录后生效。" 60
expect_eq "$(registry_value "$ICM" GdiICMGammaRange)" 0x100 "GdiICMGammaRange after Yes"
in_settings expect_window visible 1

step "the close box cancels: hidden, nothing saved"
in_settings driver set-slider NightKelvin 25
in_settings driver close
in_settings expect_window visible 0
expect_file_bytes "$PROGRAM_DIR/muan.ini" "${ini/night = 4000/night = 3000}"
display_settles_at "$warm3000"
stop_muan

step "192 dpi: twice as large, opened the same way"
use_dpi 192
start_muan
driver close
open_from_tray
in_settings expect_window client 960x1184
expect_eq "$(in_settings control_size OkButton)" 136x50 "OkButton"
in_settings screenshot settings_window_192dpi
