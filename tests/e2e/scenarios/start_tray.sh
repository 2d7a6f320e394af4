#!/usr/bin/env bash
# `muan.exe --tray`, as the Run value starts it at sign-in: the program runs with its icon in the
# tray and no window in view, and stays so; the icon's real left click shows the window. Started
# in the hour's first minute, the chime of the start-up tick does not bring the window up.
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

step "started with Windows in the hour's first minute, chimes on: the window stays in the tray"
stop_muan
put_settings '0,0,"120",0,-1,"","","",-1'
# The program's clock put in that minute by its time zone, whole minutes ahead of UTC, early
# enough in the minute that it is still that minute once the program has started.
while (($(date -u +%-S) > 40)); do sleep 1; done
zone="UTC-0:$(printf %02d $(((60 - $(date -u +%-M)) % 60)))"
wait_past_chimes() { :; } # this start is meant to meet the chime
TZ=$zone start_muan_tray
expect_eq "$(TZ=$zone date +%M)" 00 "the program's minute"
expect_eq "$(driver tray-icon 10)" 1 "icon in the tray"
sleep 3
expect_window visible 0
