#!/usr/bin/env bash
# Start-up: the window, its buttons and the light commands' availability with and without a
# ramp backup file.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

plain_settings='0,0,"120",0,-1,"","","",-1'
settings_captions=('Command1.text=确定(&O)' 'Command2.text=恢复(&R)' 'Command5.text=保护(&B)')
system_captions=(
  'Command8.text=确定(&A)' 'Command4.text=保存(&S)' 'Command3.text=纠错(&C)'
  'Command7.text=重设(&R)' 'Command6.text=清空(&D)'
)

step "first start: no ramp backup"
make_program_dir
put_settings "$plain_settings"
start_muan
expect_no_msgbox 0.5
expect_window caption "岫朗眸安 beta4"
expect_window visible 1
expect_window minimised 0
expect_window topmost 1
expect_controls \
  Frame1.visible=1 Frame4.visible=0 Frame5.visible=0 \
  "${settings_captions[@]}" \
  Slider1.enabled=0 Command1.enabled=0 Command5.enabled=1 Command2.enabled=1
shot=$(screenshot startup)
# A window that drew nothing would be one or two flat colours.
colours=$(identify -format '%k' "$shot")
((colours > 50)) || fail "the screenshot $shot has only $colours colours"

step "the System and Help pages, made when first shown"
driver click Image2
expect_controls Frame4.visible=1 "${system_captions[@]}" Command3.enabled=0
screenshot startup_system >/dev/null
driver click Image3
expect_controls Frame5.visible=1 Label9.text=www.xiulang.cn
shot=$(screenshot startup_help)
colours=$(identify -format '%k' "$shot")
((colours > 50)) || fail "the screenshot $shot has only $colours colours"
stop_muan

step "with a ramp backup: the reverse"
make_program_dir
put_settings "$plain_settings"
put_data constant 0
start_muan
expect_no_msgbox 0.5
expect_controls \
  Frame1.visible=1 \
  Slider1.enabled=1 Command1.enabled=1 Command5.enabled=0 Command2.enabled=1
driver click Image2
expect_controls Command3.enabled=1
stop_muan
