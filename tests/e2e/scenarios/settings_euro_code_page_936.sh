#!/usr/bin/env bash
# A settings file of the earlier program, in code page 936 with the euro sign as its one byte
# 0x80, is read as it was meant and written back byte for byte; GB18030's own euro sign (A2 E3)
# reads too.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# 交房租€800 and 每月 in code page 936
earlier='0,0,"120",0,-1,"\xbd\xbb\xb7\xbf\xd7\xe2\x80800","9","30",-1\r\n'

make_program_dir
put_file se.txt "$earlier"
start_muan
expect_no_msgbox 0.5
driver click Image2
expect_controls Text2.text=交房租€800 Text3.text=9 Text5.text=30

step "Save writes the file back as it was"
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes "$PROGRAM_DIR/se.txt" "$earlier"

step "a euro sign typed now is written as code page 936 has it"
driver type Text2 '每月€5'
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes "$PROGRAM_DIR/se.txt" '0,0,"120",0,-1,"\xc3\xbf\xd4\xc2\x805","9","30",-1\r\n'
stop_muan

step "GB18030's two bytes for the euro sign read as well"
put_file se.txt '0,0,"120",0,-1,"\xa2\xe3","","",-1\r\n'
start_muan
expect_no_msgbox 0.5
driver click Image2
expect_controls Text2.text=€
