#!/usr/bin/env bash
# Start-up restores the nine settings of se.txt into the controls, with the check boxes' own
# effects: chimes off greys the chime options, an armed reminder locks its hour and minute.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

green_window=$((218 + 231 * 256 + 209 * 65536))

step "everything set: green background, chimes off, frequency 45, armed reminder with two lines"
make_program_dir
printf '1,1,"45",0,-1,"该休息了\r\n看远处","7","5",0\r\n' | iconv -f UTF-8 -t GB18030 |
  put_file se.txt
start_muan
expect_no_msgbox 0.5
# The System page shows them, made when it first comes into view.
driver click Image2
expect_controls \
  Check2.checked=1 Check4.checked=1 \
  Combo1.text=45 'Combo1.items=30|60|120' \
  Option1.checked=0 Option2.checked=1 Option1.enabled=0 Option2.enabled=0 \
  'Text2.text=该休息了\r\n看远处' Text3.text=7 Text5.text=5 \
  Command8.enabled=0 Text3.enabled=0 Text5.enabled=0
# Check2's click ran on the way in: the system's window colour is green.
expect_eq "$(driver syscolor 5)" "$green_window" "window background colour"
stop_muan

step "chimes on, both chime options stored as selected: the later one wins, both stay usable"
make_program_dir
put_settings '0,0,"30",-1,-1,"","12","0",-1'
start_muan
expect_no_msgbox 0.5
# The System page shows them, made when it first comes into view.
driver click Image2
expect_controls \
  Check2.checked=0 Check4.checked=0 Combo1.text=30 \
  Option1.checked=0 Option2.checked=1 Option1.enabled=1 Option2.enabled=1 \
  Text2.text= Text3.text=12 Text5.text=0 \
  Command8.enabled=1 Text3.enabled=1 Text5.enabled=1
