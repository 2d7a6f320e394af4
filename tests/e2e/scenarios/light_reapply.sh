#!/usr/bin/env bash
# The level applied by OK holds when the system puts the display's ramp back: after a resume (the
# two notifications in the order Windows sends them), a display change and a session unlock, and
# once more a few seconds later. A ramp set from outside is left alone while no level is applied.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

WM_POWERBROADCAST=0x218
PBT_APMRESUMEAUTOMATIC=0x12
PBT_APMRESUMESUSPEND=0x7
WM_DISPLAYCHANGE=0x7e
WM_WTSSESSION_CHANGE=0x2b1
WTS_SESSION_UNLOCK=0x8

resume() {
  driver post $WM_POWERBROADCAST $PBT_APMRESUMEAUTOMATIC 0
  driver post $WM_POWERBROADCAST $PBT_APMRESUMESUSPEND 0
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
start_muan

step "no level applied yet: a resume leaves a ramp set from outside alone"
outside=$(shifted_ramp -5120)
driver gamma-set <<<"$outside"
resume
expect_gamma_near "$outside"

step "OK at level -3"
driver gamma-identity
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
dimmed=$(shifted_ramp -7680)
expect_gamma_near "$dimmed"

step "resume: the first notification loads -3's ramp again, the second finds it there"
driver gamma-identity
driver post $WM_POWERBROADCAST $PBT_APMRESUMEAUTOMATIC 0
expect_gamma_near "$dimmed"
driver gamma-identity
driver post $WM_POWERBROADCAST $PBT_APMRESUMESUSPEND 0
expect_gamma_near "$dimmed"

step "a display change (1280 x 800, 24 bits) loads it again"
driver gamma-identity
driver post $WM_DISPLAYCHANGE 24 $(((800 << 16) | 1280))
expect_gamma_near "$dimmed"

step "a session unlock loads it again"
driver gamma-identity
driver post $WM_WTSSESSION_CHANGE $WTS_SESSION_UNLOCK 1
expect_gamma_near "$dimmed"

step "reset once more after the re-apply: the check a few seconds later loads it again"
resume
driver gamma-identity
expect_gamma_near "$(identity_ramp)"
sleep 6
expect_gamma_near "$dimmed"
expect_no_msgbox
expect_control Slider1 position -3
screenshot light_reapply_after_delayed_check >/dev/null

step "after Restore nothing is loaded again, not even by the later check"
driver click Command2
expect_msgbox '恢复设置|快速恢复光控和音控'
driver gamma-set <<<"$outside"
resume
expect_gamma_near "$outside"
sleep 6
expect_gamma_near "$outside"
muan_running || fail "the program ended"
