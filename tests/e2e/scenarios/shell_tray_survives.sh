#!/usr/bin/env bash
# The tray icon survives the shell: removed from outside, as a restart of the shell loses it, it
# comes back when the shell announces itself with TaskbarCreated. The tray's menu closes when the
# user clicks elsewhere, and opens and works again afterwards.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings "$QUIET_SETTINGS"
start_muan

step "the icon is in the tray, and the check tells a missing one apart"
# It is added once the window has been shown and drawn.
expect_eq "$(driver tray-icon 5)" 1 "icon in the tray"
driver tray-remove
expect_eq "$(driver tray-icon)" 0 "icon in the tray after the shell lost it"

step "TaskbarCreated: the icon comes back, the window stays as it was"
driver click Image2
driver post TaskbarCreated
expect_eq "$(driver tray-icon)" 1 "icon in the tray after TaskbarCreated"
expect_window visible 1
expect_controls Frame4.visible=1 Frame1.visible=0

step "an announcement while the icon is still there changes nothing"
driver post TaskbarCreated
expect_eq "$(driver tray-icon)" 1 "icon in the tray"
muan_running || fail "the program ended"

step "the tray's menu closes on a click elsewhere"
driver close
driver tray 517
expect_eq "$(driver menu-open)" 1 "menu open"
xdotool mousemove --sync 5 5 click 1
sleep 0.3
expect_eq "$(driver menu-open)" 0 "menu open after a click elsewhere"
expect_window visible 0

step "and opens and works the next time"
driver tray 517
driver menu 1
expect_window visible 1
expect_controls Frame1.visible=1 Frame4.visible=0
# Shown again from the tray, the window has the focus on the first usable control of the page.
expect_focus Slider2
