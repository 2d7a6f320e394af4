#!/usr/bin/env bash
# Closing the window hides it; the tray's left-button release brings it back on the Settings page.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings "$QUIET_SETTINGS"
start_muan

step "leave the Settings page for the System page"
driver click Image2
expect_controls Frame1.visible=0 Frame4.visible=1 Frame5.visible=0

step "close: hidden and minimised, the program goes on"
driver close
expect_window visible 0
expect_window minimised 1
muan_running || fail "closing the window ended the program"

step "tray events other than a left-button release leave it hidden"
for event in 512 513 516 519; do
  driver tray "$event"
  expect_window visible 0
done

step "tray left-button release: shown again, on the Settings page"
driver tray 514
expect_window visible 1
expect_window minimised 0
expect_controls Frame1.visible=1 Frame4.visible=0 Frame5.visible=0

step "pointer moves over the window never act as tray events"
driver close
for x in 514 517; do
  driver mouse-move "$x" 5
  expect_window visible 0
done
