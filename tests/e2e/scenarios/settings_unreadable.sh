#!/usr/bin/env bash
# A settings file that does not read does not stop the program: it starts with the design-time
# values, says so once, and leaves the file as it was until the user saves. A missing file is the
# first run and says nothing.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

unreadable="数据读取|设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。"
defaults=(
  Check2.checked=0 Check4.checked=0 Combo1.text=120 'Combo1.items=30|60|120'
  Option1.checked=0 Option2.checked=1 Option1.enabled=1 Option2.enabled=1
  Text2.text= Text3.text= Text5.text=
  Command8.enabled=1 Text3.enabled=1 Text5.enabled=1
)

for stored in '3,1,"45",-1,0,"x","7","5",0' \
  '1,1,"45",-1,0,"x","7","5"' \
  '1,1,"45",-1,0,"x","7","5",0,0' \
  '1,yes,"45",-1,0,"x","7","5",0'; do
  step "se.txt holding $stored"
  make_program_dir
  put_settings "$stored"
  start_muan
  expect_msgbox "$unreadable"
  expect_no_msgbox 0.5
  muan_running || fail "the program ended"
  expect_window visible 1
  driver click Image2
  expect_controls "${defaults[@]}"
  expect_file_bytes --cp936 "$PROGRAM_DIR/se.txt" "$stored\r\n"
  stop_muan
done

step "no se.txt at all: the first run"
make_program_dir
start_muan
expect_no_msgbox 1
driver click Image2
expect_controls "${defaults[@]}"
expect_no_file "$PROGRAM_DIR/se.txt"
