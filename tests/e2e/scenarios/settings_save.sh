#!/usr/bin/env bash
# Save writes the nine settings as one line of exact bytes, and the next start reads them back,
# Chinese text (a four-byte GB18030 character too) and line breaks included.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
start_muan  # first run: no se.txt, nothing to say

step "the design-time values"
expect_no_msgbox 0.5
driver click Image2
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes "$PROGRAM_DIR/se.txt" '0,0,"120",0,-1,"","","",-1\r\n'

step "green background, frequency 60, half-hourly chime, armed at 7:5"
driver click Check2
driver type Combo1 60
driver click Option1
driver type Text3 7
driver type Text5 5
driver click Command8
expect_msgbox "定时|开启提示"
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes "$PROGRAM_DIR/se.txt" '1,0,"60",-1,0,"","7","5",0\r\n'

step "a reminder text over two lines, saved twice: still one line of settings"
driver type Text2 '喝水, 休息\n看远处𠀀'
driver click Command4
expect_msgbox "数据保存|保存完毕"
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes --cp936 "$PROGRAM_DIR/se.txt" \
  '1,0,"60",-1,0,"喝水, 休息\r\n看远处𠀀","7","5",0\r\n'
extra=$(find "$PROGRAM_DIR" -mindepth 1 -maxdepth 1 ! -name muan.exe ! -name muan.mht ! -name se.txt)
expect_eq "$extra" "" "files left beside se.txt"

step "the next start shows what was saved"
stop_muan
start_muan
expect_no_msgbox 0.5
driver click Image2
expect_controls \
  Check2.checked=1 Combo1.text=60 Option1.checked=1 Option2.checked=0 \
  'Text2.text=喝水, 休息\r\n看远处𠀀' Text3.text=7 Text5.text=5 \
  Command8.enabled=0 Text3.enabled=0 Text5.enabled=0
