#!/usr/bin/env bash
# 退出 from the tray's menu gives the display back the ramp it had at start-up, takes the icon out
# of the tray and ends the program; the settings file is left as it was.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,1,"30",-1,0,"","","",-1'
put_data identity
cp "$PROGRAM_DIR/se.txt" "$_E2E_WORK/se.txt.before"
shifted_ramp -2560 | driver gamma-set
WINEDEBUG=+systray start_muan

step "OK at level -3, a page and settings changed without saving"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
expect_gamma_near "$(shifted_ramp -10240)"
driver click Image2
driver click Check4

step "退出 from the tray's menu"
driver tray 517
driver menu last
wait_muan_exit 10
expect_gamma_near "$(shifted_ramp -2560)"
grep -q 'Shell_NotifyIconW dwMessage = 2' "$MUAN_LOG" ||
  fail "the program did not take its icon out of the tray"
cmp -s "$_E2E_WORK/se.txt.before" "$PROGRAM_DIR/se.txt" || fail "se.txt was changed"
