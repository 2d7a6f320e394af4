#!/usr/bin/env bash
# First run without a ramp backup: only Protect (and Restore) is usable; Protect writes the
# display's ramp as 768 lines and asks for a restart; the next start finds the backup and turns
# the light commands on and Protect off.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
driver gamma-identity
start_muan

# fix_enabled: whether Fix, on the System page, is usable; the Settings page is shown again after.
fix_enabled() {
  driver click Image2
  control_field Command3 enabled
  driver click Image1
}

step "without data only Protect and Restore are usable"
expect_controls Slider1.enabled=0 Command1.enabled=0 Command5.enabled=1 Command2.enabled=1
expect_eq "$(fix_enabled)" 0 "Fix usable"
expect_eq "$(driver_status click Command1)" 3 "clicking the disabled OK"

step "Protect writes the display's ramp and asks for a restart"
driver click Command5
expect_msgbox '数据保护中|请退出重启'
# The availability was settled before the file was written: nothing changes until a restart.
expect_controls Slider1.enabled=0 Command1.enabled=0 Command5.enabled=1
expect_eq "$(fix_enabled)" 0 "Fix usable"
[[ -f $PROGRAM_DIR/data ]] || fail "Protect wrote no data file"
expect_eq "$(wc -l <"$PROGRAM_DIR/data")" 768 "lines in data"
expect_eq "$(stat -c %s "$PROGRAM_DIR/data")" 5490 "bytes in data"
# The display carries an identity ramp here, so the file is the identity backup byte for byte.
cmp -s <(ramp_data identity) "$PROGRAM_DIR/data" || fail "data is not the identity backup"
expect_eq "$(sed -n '382p;385p;768p' "$PROGRAM_DIR/data" | tr -d '\r' | paste -sd' ')" \
  "32639 -32640 -1" "lines 382, 385 and 768"

step "the next start finds the backup"
stop_muan
start_muan
expect_controls Slider1.enabled=1 Command1.enabled=1 Command5.enabled=0 Command2.enabled=1
expect_eq "$(fix_enabled)" 1 "Fix usable"
