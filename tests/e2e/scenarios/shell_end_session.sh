#!/usr/bin/env bash
# Log-off and shutdown are never held up: asked whether the session may end, the program says
# yes at once and changes nothing; a cancelled end changes nothing; the end itself gives the
# display back the ramp it had at start-up, takes the icon out of the tray and ends the program
# without saving anything.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '1,0,"60",-1,0,"喝水","7","5",-1'
put_data identity
cp "$PROGRAM_DIR/se.txt" "$_E2E_WORK/se.txt.before"
# The display carries a ramp of its own when the program starts: that is the one to come back.
shifted_ramp -2560 | driver gamma-set
# The program's own trace names its calls to the shell's tray.
WINEDEBUG=+systray start_muan

step "OK at level -3"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
expect_gamma_near "$(shifted_ramp -10240)"

step "may the session end? yes, at once, and nothing changes"
expect_eq "$(driver send WM_QUERYENDSESSION 0 0)" 1 "answer to WM_QUERYENDSESSION"
muan_running || fail "the question ended the program"
expect_gamma_near "$(shifted_ramp -10240)"
expect_eq "$(driver tray-icon)" 1 "icon in the tray"

step "the end was cancelled: nothing changes"
expect_eq "$(driver send WM_ENDSESSION 0 0)" 0 "answer to WM_ENDSESSION"
muan_running || fail "a cancelled end ended the program"
expect_gamma_near "$(shifted_ramp -10240)"
expect_eq "$(driver tray-icon)" 1 "icon in the tray"

step "the session ends: start-up's ramp back, the icon out of the tray, the program ended"
driver send WM_ENDSESSION 1 0 >/dev/null
wait_muan_exit 10
expect_gamma_near "$(shifted_ramp -2560)"
grep -q 'Shell_NotifyIconW dwMessage = 2' "$MUAN_LOG" ||
  fail "the program did not take its icon out of the tray"
cmp -s "$_E2E_WORK/se.txt.before" "$PROGRAM_DIR/se.txt" || fail "se.txt was changed"
