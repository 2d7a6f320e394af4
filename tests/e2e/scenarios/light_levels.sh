#!/usr/bin/env bash
# OK moves every ramp level by 2560 per light level from the baseline, never from the last
# result; a brightening this display refuses is reported and the display keeps its ramp;
# Restore gives back the baseline and resets both sliders.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
start_muan

step "OK at level -3 lowers every level by 7680"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
expect_gamma_near "$(shifted_ramp -7680)"

step "OK at level -1 leaves -2560: the levels do not add up"
driver set-slider Slider1 -1
driver click Command1
expect_msgbox '光控设置|光控设为:-1'
expect_gamma_near "$(shifted_ramp -2560)"

step "OK at level 3 is refused by this display and said so"
driver set-slider Slider1 3
driver click Command1
# The reason named: Wine's display tells no gamma ramp, but it took the levels before; the range
# Windows allows is not set in a fresh prefix.
expect_msgbox '光控设置|显示器未接受亮度调整\n可能原因：调节范围受 Windows 限制，可在“更多设置”中扩大调节范围'
expect_gamma_near "$(shifted_ramp -2560)"
# The slider goes back to the level the display still carries.
expect_control Slider1 position -1

step "Restore gives back the baseline and resets both sliders"
driver set-slider Slider2 2
driver click Command2
expect_msgbox '恢复设置|快速恢复光控和音控'
expect_gamma_near "$(identity_ramp)"
expect_controls Slider1.position=0 Slider2.position=5
muan_running || fail "the program ended"
