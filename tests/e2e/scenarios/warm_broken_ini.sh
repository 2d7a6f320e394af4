#!/usr/bin/env bash
# A muan.ini with a line that is no setting and a value out of range: the program runs, tells
# the user once which lines of which file it could not use, uses every other line (warm light on,
# at the default night temperature, 3400 K), and leaves the file byte for byte as it was, also
# when it ends.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity
# Line 3 is no setting; line 4 is a temperature warmer than any the program shows.
put_file muan.ini '[warm]\r\nmode = on\r\nwarmer please\r\nnight = 9000\r\nfade = 0\r\n'
cp "$PROGRAM_DIR/muan.ini" "$_E2E_WORK/muan.ini.before"
start_muan

step "one message box names the file and both lines"
expect_msgbox "设置读取|设置文件 muan.ini 中以下几行未能读取，相应的设置本次使用默认值：\\nmuan.ini 第 3 行：无法识别，应为 [节名]、键 = 值、以 ; 或 # 开头的注释，或空行\\nmuan.ini 第 4 行：night 应为 1900 到 6500 之间、100 的整数倍的色温" 10
expect_no_msgbox 2
muan_running || fail "the program ended"

step "the other lines count: warm light on at the default 3400 K"
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10
cmp -s "$_E2E_WORK/muan.ini.before" "$PROGRAM_DIR/muan.ini" || fail "muan.ini was changed"

step "退出 from the tray menu: muan.ini still as it was"
driver tray 517
driver menu last
wait_muan_exit 10
cmp -s "$_E2E_WORK/muan.ini.before" "$PROGRAM_DIR/muan.ini" || fail "muan.ini was changed"
if compgen -G "$PROGRAM_DIR/muan.ini?*" >/dev/null; then
  fail "files beside muan.ini: $(cd "$PROGRAM_DIR" && echo muan.ini?*)"
fi
