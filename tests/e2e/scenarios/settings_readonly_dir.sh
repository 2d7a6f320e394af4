#!/usr/bin/env bash
# Save into a program directory that cannot be written: the old se.txt stays whole, the user is
# told the settings were not saved, and the program goes on; once writable, Save works again.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

old='0,0,"30",0,-1,"旧的提示","8","0",-1'
make_program_dir
put_settings "$old"
start_muan
expect_no_msgbox 0.5

step "Save into a read-only directory"
program_dir_readonly
driver click Image2
driver click Check4
driver type Text2 新的提示
driver click Command4
expect_msgbox "数据保存|设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。"
muan_running || fail "the program ended after the failed save"
expect_file_bytes --cp936 "$PROGRAM_DIR/se.txt" "$old\r\n"
expect_controls Check4.checked=1 Text2.text=新的提示 Frame4.visible=1

step "writable again: the same Save works"
program_dir_writable
driver click Command4
expect_msgbox "数据保存|保存完毕"
expect_file_bytes --cp936 "$PROGRAM_DIR/se.txt" '0,1,"30",0,-1,"新的提示","8","0",-1\r\n'
