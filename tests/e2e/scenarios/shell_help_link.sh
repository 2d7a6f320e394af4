#!/usr/bin/env bash
# A click on the maker's address on the Help page hands the home page, over https, to the
# system's browser; the program's window and page stay as they were.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
record_browser
start_muan

step "the Help page shows the address without a scheme"
click_control Image3
expect_controls Frame5.visible=1 Label9.text=www.xiulang.cn

step "a click on it opens https://www.xiulang.cn in the system's browser"
click_control Label9
opened=$(opened_addresses)
# Wine's browser bridge writes the address in its usual form, with a slash for the root.
[[ $opened == https://www.xiulang.cn || $opened == https://www.xiulang.cn/ ]] ||
  fail "the system's browser was asked to open '$opened'"
expect_window visible 1
expect_controls Frame5.visible=1 Frame1.visible=0
muan_running || fail "the program ended"
