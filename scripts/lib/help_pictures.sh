#!/usr/bin/env bash
# Run by scripts/help-pictures inside an end-to-end session: starts muan.exe as a user who has
# pressed 保护 once (a ramp backup is there) and takes the window as the help document shows it,
# into $MUAN_E2E_ARTIFACTS: window.png (the whole window, Settings page), then settings.png,
# system.png and help.png (each page with the tab strip, without the browser panel).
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
start_muan
# Let the browser panel come and everything settle before the first picture.
sleep 2
picture window whole
picture settings
driver click Image2
sleep 0.5
picture system
driver click Image3
sleep 0.5
picture help
