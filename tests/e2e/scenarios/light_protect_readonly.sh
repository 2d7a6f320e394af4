#!/usr/bin/env bash
# Protect in a program directory that cannot be written says so, writes nothing and leaves the
# light commands as they were; once the directory is writable again Protect works.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
driver gamma-identity
start_muan
program_dir_readonly

step "Protect cannot write the backup"
driver click Command5
expect_msgbox '数据保护中|无法写入备份文件 data，备份未保存\n请确认程序所在的文件夹可以写入'
expect_no_file "$PROGRAM_DIR/data"
expect_controls Slider1.enabled=0 Command1.enabled=0 Command5.enabled=1
driver click Image2
expect_controls Command3.enabled=0
driver click Image1
muan_running || fail "the program ended"

step "with the directory writable again Protect writes it"
program_dir_writable
driver click Command5
expect_msgbox '数据保护中|请退出重启'
cmp -s <(ramp_data identity) "$PROGRAM_DIR/data" || fail "data is not the identity backup"
