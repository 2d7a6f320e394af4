#!/usr/bin/env bash
# One copy at a time: a second muan.exe started while the first runs (at level -3, its window
# closed to the tray) ends within 5 s and brings the first one's window into view; the display
# keeps -3's ramp, and the second never touched the tray: one icon, the first's. Started with
# --tray, as at sign-in, the second ends without showing anything.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# start_second_copy LOG [ARGS]: muan.exe started again from the same folder while the first runs,
# with Wine's trace of the tray's calls in LOG; waits up to 5 s for it to end by itself.
start_second_copy() {
  local log=$1 second
  shift
  _e2e_wine_command
  (cd "$PROGRAM_DIR" && WINEDEBUG=+systray exec "${_E2E_WINE[@]}" "$PROGRAM_DIR/muan.exe" "$@") \
    >"$log" 2>&1 &
  second=$!
  local deadline=$((SECONDS + 5))
  while kill -0 "$second" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      kill -KILL "$second" 2>/dev/null || true
      fail "the second copy did not end within 5 s"
    fi
    sleep 0.1
  done
  wait "$second" || fail "the second copy ended with exit code $?"
}

make_program_dir
put_settings "$QUIET_SETTINGS"
put_data identity
WINEDEBUG=+systray start_muan
expect_eq "$(driver tray-icon 10)" 1 "icon in the tray"
# The trace shows a copy's calls to the tray: the first one's add is there.
grep -q 'Shell_NotifyIconW dwMessage = 0' "$MUAN_LOG" || fail "no trace of the first copy's icon"
first=$(driver pid)

step "the first copy at level -3, its window closed to the tray"
driver set-slider Slider1 -3
driver click Command1
expect_msgbox '光控设置|光控设为:-3'
driver close
expect_window visible 0

step "a second copy: it ends within 5 s and the first shows its window"
start_second_copy "$_E2E_WORK/second.log"
driver wait-window 5 >/dev/null
expect_window visible 1
expect_eq "$(driver pid)" "$first" "process of the window in view"
expect_gamma_near "$(shifted_ramp -7680)"
expect_no_msgbox
grep -q 'Shell_NotifyIconW' "$_E2E_WORK/second.log" &&
  fail "the second copy called the tray: $(grep 'Shell_NotifyIconW' "$_E2E_WORK/second.log")"
expect_eq "$(driver tray-icon)" 1 "the first copy's icon in the tray"

step "a second copy with --tray: it ends and shows nothing"
driver close
start_second_copy "$_E2E_WORK/second-tray.log" --tray
sleep 1
expect_window visible 0
expect_gamma_near "$(shifted_ramp -7680)"
grep -q 'Shell_NotifyIconW' "$_E2E_WORK/second-tray.log" &&
  fail "the second copy called the tray: $(grep 'Shell_NotifyIconW' "$_E2E_WORK/second-tray.log")"
muan_running || fail "the first copy ended"
