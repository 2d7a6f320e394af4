#!/usr/bin/env bash
# The window at 150 % and 200 %: client area and pictures scaled, real pointer moves over the
# window that never act as tray clicks, the tray icon's real clicks; screenshots at 100 %, 150 %
# (the System page) and 200 % (the Settings and Help pages).
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings "$QUIET_SETTINGS"

step "96 dpi"
start_muan
expect_window client 503x407
expect_eq "$(control_size Image1)" 81x33 "Image1"
screenshot window_96dpi
stop_muan

step "144 dpi: client area and pictures one and a half times as large"
use_dpi 144
start_muan
expect_window client 755x611
expect_eq "$(control_size Image1)" 122x50 "Image1"
expect_eq "$(control_size Image4)" 33x33 "Image4"
expect_eq "$(control_size Image10)" 62x62 "Image10"

step "System page: real pointer moves across x = 514 and 517 change nothing"
driver click Image2
expect_controls Frame1.visible=0 Frame4.visible=1 Frame5.visible=0
screenshot window_144dpi_system
normal=$(control_field Image2 image)
# The pointer lights the tab it is over: proof that real moves reach the program.
real_pointer_to 200 40
for ((i = 0; i < 50; i++)); do
  [[ $(control_field Image2 image) == "$normal" ]] || break
  sleep 0.1
done
[[ $(control_field Image2 image) != "$normal" ]] || fail "the real pointer over Image2 did not light it"
# Above the tabs and the uptime label: the window's bare background.
for x in 508 511 514 515 516 517 518 521; do
  real_pointer_to "$x" 8
  sleep 0.1
done
expect_eq "$(driver_status menu none 1)" 1 "a menu opened"
expect_control Image2 image "$normal"
expect_controls Frame1.visible=0 Frame4.visible=1 Frame5.visible=0
expect_window visible 1

step "the tray icon's real left click shows the window, on the Settings page"
driver close
expect_window visible 0
tray_click 1
driver wait-window 5 >/dev/null
expect_window minimised 0
expect_controls Frame1.visible=1 Frame4.visible=0 Frame5.visible=0

step "the tray icon's real right click opens the menu; its first item shows the window"
driver close
tray_click 3
driver menu none 5
expect_window visible 0
tray_click 3
driver menu 1 5
driver wait-window 5 >/dev/null
stop_muan

step "192 dpi: twice as large"
use_dpi 192
start_muan
expect_window client 1006x814
expect_eq "$(control_size Image1)" 162x66 "Image1"
screenshot window_192dpi
# The Help page is made at this dpi when it is first shown.
driver click Image3
expect_eq "$(control_size Image9)" 66x66 "Image9 with its border"
screenshot window_192dpi_help
