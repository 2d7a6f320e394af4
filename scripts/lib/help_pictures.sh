#!/usr/bin/env bash
# Run by scripts/help-pictures inside an end-to-end session: starts muan.exe as a user who has
# pressed 保护 once (a ramp backup is there) and takes the window as the help document shows it,
# into $MUAN_E2E_ARTIFACTS: window.png (the whole window, Settings page), then settings.png,
# system.png and help.png (each page with the tab strip, without the browser panel), and
# more_settings.png (the "眸安 更多设置" window, opened from the tray menu as a user opens it).
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"

# picture NAME [whole]: the window from its left edge to the browser panel (or all of it) as
# $MUAN_E2E_ARTIFACTS/NAME.png.
picture() {
  local window panel l t r b
  window=$(window_field rect)
  IFS=, read -r l t r b <<<"$window"
  if [[ ${2:-} != whole ]]; then
    panel=$(control_field WebBrowser1 rect)
    r=${panel%%,*}
  fi
  import -display "$DISPLAY" -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage \
    "$MUAN_E2E_ARTIFACTS/$1.png"
  echo "$MUAN_E2E_ARTIFACTS/$1.png"
}

make_program_dir
put_settings '0,0,"60",0,-1,"","","",-1'
put_data identity
# Warm light from sunset to sunrise in Beijing, on Beijing's clock, so that the 更多设置 window
# shows the place and the day's sun times as a user in China sees them.
put_file muan.ini '[warm]\r\nmode = sun\r\nlatitude = 39.90\r\nlongitude = 116.41\r\n'
export TZ=Asia/Shanghai
start_muan
# Let the browser panel come and everything settle before the first picture. Under Wine the
# light slider, left at 0 since it was made, shows its thumb at the far left: a move there and
# back (the slider does nothing until 确定) puts the thumb where it stands, and the window closed
# to the tray and brought back by the icon is drawn anew. A click on its bare background then
# makes it the active window, as a user's window is, with the focus on the light slider.
sleep 2
driver set-slider Slider1 1
driver set-slider Slider1 0
driver close
driver tray 514
sleep 1
click_at 300 10
sleep 0.5
[[ $(control_field Slider1 position) == 0 ]] || fail "the light slider is not back at 0"
picture window whole
picture settings
driver click Image2
sleep 0.5
picture system
driver click Image3
sleep 0.5
picture help

# The 更多设置 window alone: the main window (always on top) goes to the tray first, then a right
# click on the tray icon and the menu's 更多设置(&M)… by its access key.
driver close
tray_click 3
driver menu M 5
in_settings driver wait-window 5 >/dev/null
sleep 0.5
in_settings screenshot more_settings
