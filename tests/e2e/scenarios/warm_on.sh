#!/usr/bin/env bash
# Warm light on in muan.ini: after start-up's short fade the display carries the black-body
# whitepoint of the night's temperature, read back by another process; OK at level -3 then dims
# that warm ramp, every word by the level's 7680.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
put_file muan.ini '[warm]\r\nmode = on\r\nnight = 3400\r\nfade = 0\r\n'
start_muan

step "start-up fades in 3400 K within a few seconds"
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10
# Settled: still the same a moment later, and nothing was said.
sleep 1
expect_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE
expect_no_msgbox

step "OK at level -3: the warm ramp, every word 7680 lower"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
expect_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400 -7680)" $TOLERANCE
expect_control Slider1 position -3
muan_running || fail "the program ended"
