#!/usr/bin/env bash
# Warm light comes back after the system reset the display's ramp: once the ramp was put back to
# identity from outside and the program heard of a resume, the display is warm again, without a
# word to the user; with a level applied the level comes back with it.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

WM_POWERBROADCAST=0x218
PBT_APMRESUMEAUTOMATIC=0x12

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
put_file muan.ini '[warm]\r\nmode = on\r\nnight = 3400\r\nfade = 0\r\n'
start_muan
warm=$(warm_ramp $GREEN_3400 $BLUE_3400)
wait_gamma_near "$warm" $TOLERANCE 10

step "the ramp reset from outside and a resume: warm again"
driver gamma-identity
expect_gamma_near "$(identity_ramp)"
driver post $WM_POWERBROADCAST $PBT_APMRESUMEAUTOMATIC 0
wait_gamma_near "$warm" $TOLERANCE 10
sleep 1
expect_gamma_near "$warm" $TOLERANCE
expect_no_msgbox

step "with level -3 applied: the warm ramp at -3 comes back"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
driver gamma-identity
driver post $WM_POWERBROADCAST $PBT_APMRESUMEAUTOMATIC 0
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400 -7680)" $TOLERANCE 10
expect_no_msgbox
muan_running || fail "the program ended"
