#!/usr/bin/env bash
# "开机启动" in the tray menu, chosen as a person does (a real right click on the icon, then the
# item's access key S), writes the per-user Run value that starts this copy in the tray: its
# quoted path as Windows names it, then --tray; chosen again it deletes the value.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# run_value: the data of the Run value "muan" as reg.exe shows it; fails when there is none.
run_value() {
  local listing
  listing=$(timeout 60 wine reg query "$RUN_KEY" /v muan 2>/dev/null) || return 1
  sed -n 's/^ *muan *REG_SZ *//p' <<<"$listing" | tr -d '\r'
}

# The prefix is shared with the other scenarios: no Run value is left behind, pass or fail.
delete_run_value_and_finish() {
  local status=$?
  timeout 60 wine reg delete "$RUN_KEY" /v muan /f >/dev/null 2>&1 || true
  _e2e_finish "$status"
}
trap delete_run_value_and_finish EXIT

choose_start_with_windows() {
  tray_click 3
  driver menu S
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
if run_value >/dev/null; then fail "a Run value muan is there before the scenario"; fi
start_muan
# The icon goes in once the window has been drawn.
expect_eq "$(driver tray-icon 10)" 1 "icon in the tray"

step "开机启动 chosen: the Run value starts this copy in the tray"
choose_start_with_windows
expect_no_msgbox
expect_eq "$(run_value)" "\"$(windows_path "$PROGRAM_DIR/muan.exe")\" --tray" "Run value"

step "开机启动 chosen again: the Run value is gone"
choose_start_with_windows
expect_no_msgbox
if run_value >/dev/null; then fail "the Run value is still there: $(run_value)"; fi
muan_running || fail "the program ended"
