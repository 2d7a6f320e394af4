#!/usr/bin/env bash
# "暖色护眼" in the tray menu, chosen as a person does (a real right click on the icon, then the
# item's access key W), turns warm light off: the display fades back to its baseline; chosen
# again it turns it on: the night's warm ramp fades in again.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

choose_warm_in_tray_menu() {
  tray_click 3
  driver menu W
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
put_file muan.ini '[warm]\r\nmode = on\r\nnight = 3400\r\nfade = 0\r\n'
start_muan
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10

step "暖色护眼 chosen: warm light off, the baseline back after the short fade"
choose_warm_in_tray_menu
wait_gamma_near "$(identity_ramp)" 256 10
sleep 1
expect_gamma_near "$(identity_ramp)"

step "暖色护眼 chosen again: warm light on"
choose_warm_in_tray_menu
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10
sleep 1
expect_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE
expect_no_msgbox
muan_running || fail "the program ended"
