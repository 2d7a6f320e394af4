#!/usr/bin/env bash
# The program's end leaves no warmth behind: after 退出 from the tray menu and after the end of
# the session the display carries its baseline again, though it was warm and dimmed by a level.
# (The end on a fatal failure: src/platform/win32/tests/fatal_error_test.cpp.)
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
put_file muan.ini '[warm]\r\nmode = on\r\nnight = 3400\r\nfade = 0\r\n'

# start_warm_and_dim: the program started, warm, then at level -3 (the slider dragged by the
# driver: no real pointer over the window meanwhile).
start_warm_and_dim() {
  park_pointer
  start_muan
  wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10
  driver set-slider Slider1 -3
  driver click Command1
  expect_msgbox '光控设置|光控设为:-3'
  expect_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400 -7680)" $TOLERANCE
}

step "退出 from the tray menu: the baseline back"
start_warm_and_dim
driver tray 517
driver menu last
wait_muan_exit 10
expect_gamma_near "$(identity_ramp)"

step "the end of the session: the baseline back"
start_warm_and_dim
expect_eq "$(driver send WM_QUERYENDSESSION 0 0)" 1 "answer to WM_QUERYENDSESSION"
expect_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400 -7680)" $TOLERANCE
driver send WM_ENDSESSION 1 0 >/dev/null
wait_muan_exit 10
expect_gamma_near "$(identity_ramp)"
