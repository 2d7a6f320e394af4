#!/usr/bin/env bash
# `muan.exe --tray`, as the Run value starts it at sign-in: the program runs with its icon in the
# tray and no window in view, and stays so; the icon's real left click shows the window.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings "$QUIET_SETTINGS"
start_muan_tray

step "the icon is in the tray; the window stays hidden"
expect_eq "$(driver tray-icon 10)" 1 "icon in the tray"
# Long past the moment a normal start shows its window (well under a second here).
sleep 3
expect_window visible 0
expect_no_msgbox
muan_running || fail "the program ended"

step "the icon's real left click shows the window"
tray_click 1
driver wait-window 5 >/dev/null
expect_window visible 1
expect_window minimised 0
