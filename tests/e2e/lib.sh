# Helpers for end-to-end scenarios; each scenario starts with
#   source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
# CTest runs a scenario inside the shared session (display, Wine prefix, wineserver) and passes
# MUAN_E2E_SESSION, MUAN_EXE, MUAN_MHT, MUAN_DRIVER, MUAN_E2E_ARTIFACTS and MUAN_SOURCE_DIR.
# See tests/e2e/README.md for the whole list of helpers.

set -Eeuo pipefail

SCENARIO=$(basename "$0" .sh)

for _e2e_var in MUAN_E2E_SESSION MUAN_EXE MUAN_DRIVER MUAN_E2E_ARTIFACTS; do
  if [[ -z ${!_e2e_var:-} ]]; then
    echo "FAIL [$SCENARIO]: $_e2e_var is not set; run scenarios through ctest" \
      "(ctest --test-dir build/win32 -R e2e)" >&2
    exit 1
  fi
done
if [[ ! -f $MUAN_E2E_SESSION ]]; then
  echo "FAIL [$SCENARIO]: no end-to-end session ($MUAN_E2E_SESSION); ctest starts one" >&2
  exit 1
fi
source "$MUAN_E2E_SESSION"
# Messages of the scenario's own tools stay in English whatever the machine's locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
if [[ ! -f $MUAN_EXE ]]; then
  echo "FAIL [$SCENARIO]: the program is not built: $MUAN_EXE" >&2
  exit 1
fi
mkdir -p "$MUAN_E2E_ARTIFACTS"

PROGRAM_DIR=""
MUAN_PID=""
_E2E_READONLY=""
_E2E_HOLDERS=()
_E2E_REGISTRY_VALUES=()
_E2E_WORK=$(mktemp -d "$MUAN_E2E_TMP/$SCENARIO.XXXXXX")
_E2E_FAILED=0

# ---------------------------------------------------------------- reporting

# The scenario's file and line that called into these helpers.
_e2e_where() {
  local i
  for ((i = 1; i < ${#BASH_SOURCE[@]}; i++)); do
    if [[ ${BASH_SOURCE[i]} != "${BASH_SOURCE[0]}" ]]; then
      echo "$(basename "${BASH_SOURCE[i]}"):${BASH_LINENO[i - 1]}"
      return
    fi
  done
  echo "$SCENARIO"
}

# Ends the scenario as failed with the message.
fail() {
  if ((_E2E_FAILED == 0)); then
    echo "FAIL [$(_e2e_where)]: $*" >&2
  fi
  _E2E_FAILED=1
  exit 1
}

_e2e_on_error() {
  local status=$1 command=$2
  # A failure inside $(...) is reported where its value is used.
  if ((BASH_SUBSHELL == 0 && _E2E_FAILED == 0)); then
    echo "FAIL [$(_e2e_where)]: command failed (exit $status): $command" >&2
    _E2E_FAILED=1
  fi
}
trap '_e2e_on_error $? "$BASH_COMMAND"' ERR

# Prints a progress line into the test's log.
step() { echo "--- $*"; }

# ---------------------------------------------------------------- driver

# muan_wine PROGRAM ARGS...: runs a Windows program in the session, with the locale of a
# Simplified Chinese system (ANSI code page 936). Prefix MUAN_WINE_LOCALE=... to change it.
muan_wine() {
  _e2e_wine_command
  "${_E2E_WINE[@]}" "$@"
}

# Sets _E2E_WINE to the command that runs Wine with the session's locale.
_e2e_wine_command() {
  _E2E_WINE=(env LC_ALL="$MUAN_WINE_LOCALE" LANG="$MUAN_WINE_LOCALE")
  if [[ -n ${MUAN_WINE_LOCPATH:-} ]]; then _E2E_WINE+=(LOCPATH="$MUAN_WINE_LOCPATH"); fi
  _E2E_WINE+=(wine)
}

# _e2e_run_driver SECONDS COMMAND ARGS...: the driver, ended if it takes longer; for the window
# MUAN_WINDOW names (see in_settings), the main window when it is not set.
_e2e_run_driver() {
  local seconds=$1
  shift
  _e2e_wine_command
  local window=()
  if [[ -n ${MUAN_WINDOW:-} ]]; then window=(--window "$MUAN_WINDOW"); fi
  timeout "$seconds" "${_E2E_WINE[@]}" "$MUAN_DRIVER" "${window[@]}" "$@"
}

# in_settings HELPER ARGS...: runs any helper (driver, expect_controls, click_control, screenshot
# ...) on the "眸安 更多设置" window instead of the main window.
#   in_settings driver set-slider NightKelvin 30
#   in_settings expect_window visible 0
in_settings() { MUAN_WINDOW=settings "$@"; }

# driver COMMAND ARGS...: runs muan_driver.exe; fails the scenario when it fails.
driver() {
  local status=0
  _e2e_run_driver 120 "$@" || status=$?
  if ((status != 0)); then
    fail "muan_driver $* exited with $status"
  fi
}

# driver_status COMMAND ARGS...: runs muan_driver.exe and prints its exit code (output goes to
# stderr); for commands that are meant to be refused (3) or to find nothing (1, 4).
driver_status() {
  local status=0
  _e2e_run_driver 120 "$@" >&2 || status=$?
  echo "$status"
}

# control_field NAME KEY: one property of a control (see `muan_driver control`).
control_field() {
  local out
  out=$(driver control "$1") || exit 1
  _e2e_field "$2" <<<"$out"
}

# control_size NAME: the control's window's width and height, as WxH.
control_size() {
  local rect l t r b
  rect=$(control_field "$1" rect) || exit 1
  IFS=, read -r l t r b <<<"$rect"
  echo "$((r - l))x$((b - t))"
}

# window_field KEY: one property of the main window (see `muan_driver window`).
window_field() {
  local out
  out=$(driver window) || exit 1
  _e2e_field "$1" <<<"$out"
}

_e2e_field() {
  local key=$1 line
  while IFS= read -r line; do
    if [[ $line == "$key="* ]]; then
      printf '%s\n' "${line#"$key="}"
      return 0
    fi
  done
  fail "no property $key"
}

# ---------------------------------------------------------------- assertions

# expect_eq ACTUAL EXPECTED [WHAT]
expect_eq() {
  if [[ $1 != "$2" ]]; then
    fail "${3:-value}: expected '$2', got '$1'"
  fi
}

# expect_contains HAYSTACK NEEDLE [WHAT]
expect_contains() {
  if [[ $1 != *"$2"* ]]; then
    fail "${3:-text}: expected to contain '$2', got '$1'"
  fi
}

# expect_control NAME KEY VALUE
expect_control() {
  local actual
  actual=$(control_field "$1" "$2") || exit 1
  expect_eq "$actual" "$3" "$1.$2"
}

# expect_window KEY VALUE
expect_window() {
  local actual
  actual=$(window_field "$1") || exit 1
  expect_eq "$actual" "$2" "window.$1"
}

# expect_controls NAME.KEY=VALUE...: checks many properties from one look at all controls, and
# reports every mismatch, not only the first.
expect_controls() {
  local snapshot expectation key want got line wrong=()
  snapshot=$(driver controls) || exit 1
  declare -A have=()
  while IFS= read -r line; do
    have[${line%%=*}]=${line#*=}
  done <<<"$snapshot"
  for expectation in "$@"; do
    key=${expectation%%=*}
    want=${expectation#*=}
    if [[ -n ${have[${key%%.*}.missing]+set} ]]; then
      wrong+=("$key: ${key%%.*} has no window yet: show its page first")
    elif [[ -z ${have[$key]+set} ]]; then
      wrong+=("$key: no such property")
    else
      got=${have[$key]}
      [[ $got == "$want" ]] || wrong+=("$key: expected '$want', got '$got'")
    fi
  done
  if ((${#wrong[@]} > 0)); then
    local IFS=$'\n'
    fail "controls differ:"$'\n'"${wrong[*]}"
  fi
}

# expect_msgbox "TITLE|TEXT" [SECONDS]: a message box of the program shows exactly this; it is
# then closed with its OK button.
expect_msgbox() {
  local got
  got=$(driver msgbox "${2:-5}") || exit 1
  expect_eq "$got" "$1" "message box"
}

# expect_no_msgbox [SECONDS]
expect_no_msgbox() { driver no-msgbox "${1:-1}" >/dev/null; }

# expect_file_bytes [--cp936] FILE EXPECTED: the file holds exactly these bytes. EXPECTED takes
# printf %b escapes (\r\n, \x22...); with --cp936 it is UTF-8 text stored as code page 936 would.
# A mismatch prints both as hex.
expect_file_bytes() {
  local cp936=0
  if [[ $1 == --cp936 ]]; then
    cp936=1
    shift
  fi
  local file=$1 expected_file
  [[ -f $file ]] || fail "no file $file"
  expected_file=$(mktemp "$_E2E_WORK/expected.XXXXXX")
  if ((cp936)); then
    printf '%b' "$2" | iconv -f UTF-8 -t GB18030 >"$expected_file"
  else
    printf '%b' "$2" >"$expected_file"
  fi
  if ! cmp -s "$expected_file" "$file"; then
    echo "--- expected / +++ actual bytes of $file:" >&2
    diff <(od -An -v -tx1 -w16 "$expected_file") <(od -An -v -tx1 -w16 "$file") >&2 || true
    fail "$(basename "$file") differs from what was expected"
  fi
}

# expect_no_file FILE
expect_no_file() { [[ ! -e $1 ]] || fail "$1 should not exist"; }

# ---------------------------------------------------------------- program directory

# make_program_dir: a fresh directory with muan.exe and the help document muan.mht built beside
# it ($MUAN_MHT); sets PROGRAM_DIR. Put further files with put_file, put_settings and put_data.
make_program_dir() {
  PROGRAM_DIR=$(mktemp -d "$_E2E_WORK/program.XXXXXX")
  cp "$MUAN_EXE" "$PROGRAM_DIR/muan.exe"
  if [[ -n ${MUAN_MHT:-} ]]; then
    [[ -f $MUAN_MHT ]] || fail "the help document is not built: $MUAN_MHT"
    cp "$MUAN_MHT" "$PROGRAM_DIR/muan.mht"
  fi
}

# put_file NAME [BYTES]: writes BYTES (printf %b escapes), or standard input, into the program
# directory.
put_file() {
  [[ -n $PROGRAM_DIR ]] || fail "make_program_dir first"
  if (($# > 1)); then
    printf '%b' "$2" >"$PROGRAM_DIR/$1"
  else
    cat >"$PROGRAM_DIR/$1"
  fi
}

# put_settings 'LINE': se.txt holding LINE (UTF-8 here) in code page 936, ended by CR LF.
#   put_settings '0,0,"120",0,-1,"","","",-1'
put_settings() {
  [[ -n $PROGRAM_DIR ]] || fail "make_program_dir first"
  printf '%s\r\n' "$1" | iconv -f UTF-8 -t GB18030 >"$PROGRAM_DIR/se.txt"
}

# Settings under which nothing brings the window up by itself: chimes off (the hour's chime shows
# the window) and a pop-up frequency no scenario reaches. For scenarios that expect the window to
# stay hidden, whatever the time of day they run at.
# shellcheck disable=SC2034  # used by the scenarios
QUIET_SETTINGS='0,1,"120",0,-1,"","","",-1'

# ramp_data identity|constant N: the text of a ramp backup file (768 lines of signed words,
# entry-major, CR LF).
ramp_data() {
  case $1 in
    identity)
      awk 'BEGIN { for (i = 0; i < 256; i++) { w = i * 257; if (w > 32767) w -= 65536;
                   for (c = 0; c < 3; c++) printf "%d\r\n", w } }'
      ;;
    constant)
      awk -v value="$2" 'BEGIN { for (k = 0; k < 768; k++) printf "%d\r\n", value }'
      ;;
    *) fail "ramp_data identity|constant N" ;;
  esac
}

# noise_bytes N: N bytes of noise, the same every time.
noise_bytes() {
  LC_ALL=C awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}

# put_data identity|constant N: a ramp backup file `data` in the program directory.
put_data() { ramp_data "$@" | put_file data; }

# program_dir_readonly: the program directory can no longer be written, not even by root (a
# read-only bind mount; root ignores permission bits). program_dir_writable undoes it.
program_dir_readonly() {
  [[ -n $PROGRAM_DIR ]] || fail "make_program_dir first"
  if ((EUID == 0)); then
    mount --bind "$PROGRAM_DIR" "$PROGRAM_DIR" || fail "cannot bind-mount $PROGRAM_DIR"
    _E2E_READONLY="mount"
    mount -o remount,ro,bind "$PROGRAM_DIR" || fail "cannot make $PROGRAM_DIR read-only"
  else
    chmod -R a-w "$PROGRAM_DIR"
    _E2E_READONLY="chmod"
  fi
  if touch "$PROGRAM_DIR/.probe" 2>/dev/null; then
    rm -f "$PROGRAM_DIR/.probe"
    fail "$PROGRAM_DIR is still writable"
  fi
}

program_dir_writable() {
  case $_E2E_READONLY in
    mount) umount "$PROGRAM_DIR" ;;
    chmod) chmod -R u+w "$PROGRAM_DIR" ;;
  esac
  _E2E_READONLY=""
}

# windows_path PATH: the same place as Wine's programs name it (drive Z: is the root).
windows_path() { printf 'Z:%s\n' "${1//\//\\}"; }

# hold_file NAME: another Wine process opens the program directory's NAME (a file or a
# directory) and lets no one else open it until release_files or the scenario's end. Root reads
# everything on Linux; on Windows no one reads a file held like this.
hold_file() {
  [[ -e $PROGRAM_DIR/$1 ]] || fail "no $1 to hold"
  _e2e_start_holder "hold $1" held hold "$(windows_path "$PROGRAM_DIR/$1")" 600 >/dev/null
}

# _e2e_start_holder WHAT MARKER DRIVER-ARGUMENTS...: a driver in the background that holds
# something until release_files or the scenario's end; waits (20 s at most) until it prints a
# line starting with MARKER, then prints its other lines.
_e2e_start_holder() {
  local what=$1 marker=$2 out
  shift 2
  out=$(mktemp "$_E2E_WORK/holder.XXXXXX")
  _e2e_wine_command
  "${_E2E_WINE[@]}" "$MUAN_DRIVER" "$@" >"$out" 2>&1 &
  _E2E_HOLDERS+=($!)
  local deadline=$((SECONDS + 20))
  until grep -q "^$marker" "$out"; do
    kill -0 "${_E2E_HOLDERS[-1]}" 2>/dev/null || fail "cannot $what: $(cat "$out")"
    ((SECONDS < deadline)) || fail "$what: no answer within 20 s"
    sleep 0.05
  done
  grep -v "^$marker" "$out" || true
}

release_files() {
  local pid
  for pid in "${_E2E_HOLDERS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  _E2E_HOLDERS=()
}

# hide_file NAME: gives the program directory's NAME the hidden attribute, as Explorer would.
hide_file() {
  driver hide "$(windows_path "$PROGRAM_DIR/$1")" >/dev/null
  expect_contains "$(driver attributes "$(windows_path "$PROGRAM_DIR/$1")")" hidden "$1"
}

# ---------------------------------------------------------------- the program

# wait_past_chimes: waits while a program started now could meet the hour's or the half hour's
# chime during a scenario: the chime brings the window forward on the Settings page. The program
# ticks at start-up and every minute after, so a start in the chime's minute chimes at once, and
# one in the minute before may tick in it while its scenario (well under a minute after a start)
# still runs; later starts are half an hour from the next chime. No wait when se.txt has the
# chimes off.
wait_past_chimes() {
  local line minute second into
  line=$(head -c 16 "$PROGRAM_DIR/se.txt" 2>/dev/null || true)
  [[ $line =~ ^-?[01],-?1, ]] && return 0
  read -r minute second < <(date '+%-M %-S')
  into=$(((minute % 30) * 60 + second))
  if ((into >= 29 * 60)); then
    sleep $((30 * 60 - into + 61))
  elif ((into < 60)); then
    sleep $((61 - into))
  fi
}

# start_muan: starts muan.exe from PROGRAM_DIR in the background and waits until its window is
# visible. Its stdout and stderr go to $MUAN_LOG.
start_muan() {
  [[ -n $PROGRAM_DIR ]] || fail "make_program_dir first"
  if [[ $(driver_status pid 2>/dev/null) != 4 ]]; then
    fail "a window of the program is already open"
  fi
  wait_past_chimes
  # No real pointer left over where the window appears by an earlier scenario (see park_pointer).
  park_pointer
  MUAN_LOG=$_E2E_WORK/muan.log
  _e2e_wine_command
  (cd "$PROGRAM_DIR" && exec "${_E2E_WINE[@]}" "$PROGRAM_DIR/muan.exe") >"$MUAN_LOG" 2>&1 &
  MUAN_PID=$!
  local status
  status=$(driver_status wait-window 30 2>/dev/null)
  if [[ $status != 0 ]]; then
    if ! kill -0 "$MUAN_PID" 2>/dev/null; then
      fail "muan.exe ended during start-up; its output: $(cat "$MUAN_LOG")"
    fi
    fail "the window did not appear within 30 s"
  fi
}

# muan_running: true while the program's process lives.
muan_running() { [[ -n $MUAN_PID ]] && kill -0 "$MUAN_PID" 2>/dev/null; }

# wait_muan_exit [SECONDS]: waits for the program to end by itself (the tray menu's exit).
wait_muan_exit() {
  local deadline=$((SECONDS + ${1:-10}))
  while muan_running; do
    ((SECONDS < deadline)) || fail "the program did not end within ${1:-10} s"
    sleep 0.1
  done
  wait "$MUAN_PID" 2>/dev/null || true
  MUAN_PID=""
}

# stop_muan: ends the program and puts back what it changes system-wide: the display's gamma
# ramp (identity) and the window background colour (white).
stop_muan() {
  if [[ -n $MUAN_PID ]]; then
    _e2e_run_driver 30 terminate >/dev/null 2>&1 || true
    if muan_running; then kill -KILL "$MUAN_PID" 2>/dev/null || true; fi
    wait "$MUAN_PID" 2>/dev/null || true
    MUAN_PID=""
  fi
  _e2e_run_driver 30 gamma-identity >/dev/null 2>&1 || true
  _e2e_run_driver 30 set-syscolor 5 16777215 >/dev/null 2>&1 || true
}

# ---------------------------------------------------------------- killing the program

# kill_muan_after_click X Y MILLISECONDS: a real pointer click at the screen point, and that
# long after it was sent the program's process is killed outright (SIGKILL: no clean-up of any
# kind, as a power cut or the task manager would end it). The display keeps what it had.
kill_muan_after_click() {
  [[ -n $MUAN_PID ]] || fail "the program is not running"
  xdotool mousemove "$1" "$2"
  xdotool click 1 &
  local clicker=$!
  sleep "$(printf '%d.%03d' $(($3 / 1000)) $(($3 % 1000)))"
  kill -KILL "$MUAN_PID" 2>/dev/null || true
  wait "$MUAN_PID" 2>/dev/null || true
  wait "$clicker" 2>/dev/null || true
  MUAN_PID=""
}

# killed_write_outcome FILE OLD NEW: after a kill during a command that replaces FILE, prints
# "before" (FILE is still OLD: the file itself, or "" for none), "during" (the same, with the
# command's half-written temporary file FILE.*.tmp beside it) or "after" (FILE is NEW); fails
# when FILE is anything else: a mix, a cut, an empty file.
killed_write_outcome() {
  local file=$1 old=$2 new=$3
  if [[ -f $file ]] && cmp -s "$file" "$new"; then
    echo after
  elif { [[ -z $old && ! -e $file ]]; } || { [[ -n $old && -f $file ]] && cmp -s "$file" "$old"; }; then
    if compgen -G "$file.*.tmp" >/dev/null; then echo during; else echo before; fi
  else
    echo "$(basename "$file") after the kill: $(wc -c <"$file" 2>/dev/null) bytes" >&2
    fail "$(basename "$file") is neither the old file nor the new one"
  fi
}

# Rounds of killed writes: a real click on a command that writes a file, the program killed a
# random delay after it, the file checked. The delays close in on the moment the program writes:
# until one kill came too early (nothing written yet) and one too late (the new file in place),
# they spread over 0..SPREAD ms; after that they are drawn from the span between the latest early
# kill and the earliest late one, 5 ms wider on each side. They come from $RANDOM, started from a
# printed number; MUAN_KILL_REPLAY=N starts it there again, for the same draws. $RANDOM is only
# read in the scenario's own shell: a command substitution would start it afresh.
_E2E_KILL_EARLY=""
_E2E_KILL_LATE=""
declare -A _E2E_KILL_OUTCOMES=([before]=0 [during]=0 [after]=0)
_E2E_KILL_ROUNDS_BEFORE_LATE=0

# start_kill_rounds ROUNDS: starts $RANDOM and says from which number.
start_kill_rounds() {
  local start=${MUAN_KILL_REPLAY:-$((RANDOM * 32768 + RANDOM))}
  RANDOM=$start
  step "random delays from $start (MUAN_KILL_REPLAY=$start replays them), $1 rounds"
}

# _e2e_next_kill_delay SPREAD: sets _E2E_KILL_DELAY to the next delay in ms. Until a kill has
# come after the write, the spread doubles every fifth round without one: a write slower than
# the spread is still reached.
_e2e_next_kill_delay() {
  if [[ -z $_E2E_KILL_EARLY || -z $_E2E_KILL_LATE ]]; then
    local spread=$1
    if [[ -z $_E2E_KILL_LATE ]]; then
      spread=$((spread << (_E2E_KILL_ROUNDS_BEFORE_LATE / 5)))
      _E2E_KILL_ROUNDS_BEFORE_LATE=$((_E2E_KILL_ROUNDS_BEFORE_LATE + 1))
    fi
    _E2E_KILL_DELAY=$((RANDOM % spread))
    return
  fi
  local low=$_E2E_KILL_EARLY high=$_E2E_KILL_LATE
  if ((low > high)); then
    low=$_E2E_KILL_LATE high=$_E2E_KILL_EARLY
  fi
  low=$((low > 5 ? low - 5 : 0))
  high=$((high + 5))
  _E2E_KILL_DELAY=$((low + RANDOM % (high - low + 1)))
}

# kill_round ROUND X Y SPREAD FILE OLD NEW: clicks at the screen point (X, Y), kills the program
# after the next delay and expects FILE to be OLD (a path, or "" for none) or NEW, whole
# (killed_write_outcome); notes how the kill came out.
kill_round() {
  local round=$1 file=$5 old=$6 new=$7 outcome
  _e2e_next_kill_delay "$4"
  local delay=$_E2E_KILL_DELAY
  kill_muan_after_click "$2" "$3" "$delay"
  outcome=$(killed_write_outcome "$file" "$old" "$new") ||
    fail "round $round, killed $delay ms after the click"
  case $outcome in
    before)
      if [[ -z $_E2E_KILL_EARLY ]] || ((delay > _E2E_KILL_EARLY)); then _E2E_KILL_EARLY=$delay; fi
      ;;
    after)
      if [[ -z $_E2E_KILL_LATE ]] || ((delay < _E2E_KILL_LATE)); then _E2E_KILL_LATE=$delay; fi
      ;;
  esac
  _E2E_KILL_OUTCOMES[$outcome]=$((_E2E_KILL_OUTCOMES[$outcome] + 1))
  echo "round $round: killed $delay ms after the click: $outcome"
}

# kill_rounds_summary COMMAND: how many kills came before, while and after COMMAND wrote. Fails
# unless at least one kill came before the write and one after it: rounds that all killed before
# (a click that never reached the button) or all after show nothing about a killed write.
kill_rounds_summary() {
  step "killed before $1 wrote: ${_E2E_KILL_OUTCOMES[before]};" \
    "while writing: ${_E2E_KILL_OUTCOMES[during]}; after: ${_E2E_KILL_OUTCOMES[after]}"
  ((${_E2E_KILL_OUTCOMES[before]:-0} > 0)) || fail "no kill came before $1 wrote"
  ((${_E2E_KILL_OUTCOMES[after]:-0} > 0)) || fail "no kill came after $1 wrote"
}

# ---------------------------------------------------------------- real pointer and keys

# click_at X Y: a real click of the pointer's left button at (X, Y) of the window's client area,
# as a person makes it (xdotool on the display); the window that gets it is the one there.
click_at() {
  local origin
  origin=$(window_field client-origin) || exit 1
  xdotool mousemove --sync "$((${origin%,*} + $1))" "$((${origin#*,} + $2))" click 1
  sleep 0.2
}

# control_centre NAME: the screen point "X Y" at the middle of a control.
control_centre() {
  local rect l t r b
  rect=$(control_field "$1" rect) || exit 1
  IFS=, read -r l t r b <<<"$rect"
  echo "$(((l + r) / 2)) $(((t + b) / 2))"
}

# click_control NAME: a real click at the centre of the control as it stands on the screen.
click_control() {
  local centre
  centre=$(control_centre "$1") || exit 1
  xdotool mousemove --sync ${centre% *} ${centre#* } click 1
  sleep 0.2
}

# keys KEY...: real key presses into the window that has the display's focus (click into it
# first), in xdotool's names: Tab, shift+Tab, alt+r, Return.
keys() {
  xdotool key --delay 40 "$@"
  sleep 0.1
}

# expect_focus NAME: the control that has the keyboard focus, read from outside (GetGUIThreadInfo);
# Form1 for the window itself, none for nothing.
expect_focus() {
  local focus
  focus=$(driver focus) || exit 1
  expect_eq "$focus" "$1" "keyboard focus"
}

# tab_walk KEY NAME...: presses KEY (Tab or shift+Tab) once per NAME and expects the focus on
# each NAME in turn.
tab_walk() {
  local key=$1 name
  shift
  for name in "$@"; do
    keys "$key"
    expect_focus "$name"
  done
}

# record_browser: the next start_muan runs with a stand-in for the host's xdg-open, where the
# system's browser ends under Wine; opened_addresses prints what it was asked to open.
record_browser() {
  local stub=$_E2E_WORK/browser
  mkdir -p "$stub"
  printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$stub" >"$stub/xdg-open"
  chmod +x "$stub/xdg-open"
  export PATH="$stub:$PATH"
}

# opened_addresses [SECONDS]: waits (default 20 s) until the stand-in browser was asked to open
# something and prints each address on a line; fails when nothing came.
opened_addresses() {
  local file=$_E2E_WORK/browser/opened deadline=$((SECONDS + ${1:-20}))
  until [[ -s $file ]]; do
    ((SECONDS < deadline)) || fail "the system's browser was not asked to open anything"
    sleep 0.2
  done
  cat "$file"
}

# ---------------------------------------------------------------- screen and display

# screenshot NAME: the program's window (the whole screen when it has none) as
# $MUAN_E2E_ARTIFACTS/NAME.png; prints the path.
screenshot() {
  local file=$MUAN_E2E_ARTIFACTS/$1.png rect
  rect=$(_e2e_run_driver 30 window 2>/dev/null | sed -n 's/^rect=//p') || true
  if [[ -n $rect ]]; then
    local l t r b
    IFS=, read -r l t r b <<<"$rect"
    import -display "$DISPLAY" -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$file"
  else
    import -display "$DISPLAY" -window root "$file"
  fi
  echo "$file"
}

# shifted_ramp D: the identity ramp moved by D levels, clamped, in the form `muan_driver gamma`
# prints.
shifted_ramp() {
  awk -v d="$1" 'BEGIN { split("red green blue", names, " ");
    for (c = 1; c <= 3; c++) { line = names[c];
      for (i = 0; i < 256; i++) { w = i * 257 + d; if (w < 0) w = 0; if (w > 65535) w = 65535;
                                  line = line " " w }
      print line } }'
}

# identity_ramp: an identity ramp in the same form.
identity_ramp() { shifted_ramp 0; }

# expect_gamma_near EXPECTED [TOLERANCE]: the display's ramp (read by another process) matches
# EXPECTED, text in the form `muan_driver gamma` prints, within TOLERANCE levels (default 256:
# the X server rounds).
expect_gamma_near() {
  local actual report
  actual=$(driver gamma) || exit 1
  report=$(awk -v tol="${2:-256}" '
    NR == FNR { for (i = 2; i <= NF; i++) want[$1, i - 2] = $i; next }
    { for (i = 2; i <= NF; i++) {
        w = want[$1, i - 2]; d = $i - w; if (d < 0) d = -d
        if (d > tol && wrong++ < 8) printf "%s[%d]: expected %d, got %d\n", $1, i - 2, w, $i } }
    END { if (wrong > 8) printf "... %d entries differ\n", wrong }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$actual"))
  [[ -z $report ]] || fail "display ramp differs:"$'\n'"$report"
}

# ---------------------------------------------------------------- pointer moves and the tray's window

# client_point X Y: the screen point of the window's client point X,Y, as "SX SY".
client_point() {
  local origin
  origin=$(window_field client-origin) || exit 1
  echo "$((${origin%,*} + $1)) $((${origin#*,} + $2))"
}

# real_pointer_to X Y: moves the real pointer (xdotool on the session's display) to the window's
# client point X,Y; the program gets it as any pointer move, a moment later.
real_pointer_to() {
  local point
  point=$(client_point "$1" "$2") || exit 1
  # Without --sync, which waits 15 s when the pointer is already there.
  # shellcheck disable=SC2086  # two numbers
  xdotool mousemove $point
}

# tray_click BUTTON: a real click (1 left, 3 right) on the program's icon in the notification-area
# window that Wine shows when no panel runs. The pointer first passes over every icon there: Wine
# drops the icons of programs ended from outside only then, which leaves the program's own first.
tray_click() {
  local tray geometry x y width height
  # The program adds its icon once its window has been drawn, and Wine makes its
  # notification-area window with the first icon: wait for both a while.
  driver_status tray-icon 10 >/dev/null 2>&1
  local deadline=$((SECONDS + 10))
  until tray=$(xdotool search --name '^Wine System Tray$' 2>/dev/null | head -n 1) && [[ -n $tray ]]; do
    ((SECONDS < deadline)) || fail "no notification-area window of Wine on $DISPLAY"
    sleep 0.1
  done
  geometry=$(xwininfo -display "$DISPLAY" -id "$tray")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
  width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
  height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
  # Icons sit in square cells as high as the window, from its left.
  local cell
  for ((cell = width - height / 2; cell > height; cell -= height)); do
    xdotool mousemove "$((x + cell))" "$((y + height / 2))"
    sleep 0.05
  done
  xdotool mousemove "$((x + height / 2))" "$((y + height / 2))"
  sleep 0.1
  xdotool click "$1"
}

# ---------------------------------------------------------------- dots per inch

_E2E_DPI=""

# use_dpi N: from the next program started on, Wine runs at N dots per inch, on a screen as large
# as one of that density (1280 x 800 at 96 dpi, scaled: 1920 x 1200 at 144, 2560 x 1600 at 192):
# LogPixels in the shared prefix, the screen's mode, and the session's wineserver started anew,
# which ends every Wine program (call it when the program is not running) and takes a second or
# two. The scenario's end puts back 96 dpi and 1280 x 800, pass or fail.
use_dpi() {
  [[ $1 =~ ^[1-9][0-9]*$ ]] || fail "use_dpi N"
  if muan_running; then fail "use_dpi ends every Wine program: stop the program first"; fi
  _E2E_DPI=$1
  _e2e_apply_dpi "$1" || fail "cannot switch the session to $1 dpi"
}

_e2e_apply_dpi() {
  local dpi=$1 key
  for key in 'HKCU\Control Panel\Desktop' \
    'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    timeout 60 wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      return 1
  done
  _e2e_screen_size $((1280 * dpi / 96)) $((800 * dpi / 96)) || return 1
  timeout 30 wineserver -k 2>/dev/null || true
  timeout 30 wineserver -w 2>/dev/null || true
  wineserver -p </dev/null >>"$MUAN_E2E_TMP/logs/wineserver.log" 2>&1 || return 1
  # The first Wine program starts Wine's background processes (desktop, tray) again; they keep
  # its output, which therefore goes to a log and not to CTest, which would wait for it to close.
  muan_wine "$MUAN_DRIVER" tick-count </dev/null >>"$MUAN_E2E_TMP/logs/first-wine.log" 2>&1
}

# _e2e_screen_size WIDTH HEIGHT: the display's mode, added to the display when it has none of
# that size.
_e2e_screen_size() {
  local mode=$1x$2 output
  output=$(xrandr --display "$DISPLAY" | awk '$2 == "connected" { print $1; exit }')
  [[ -n $output ]] || return 1
  if ! xrandr --display "$DISPLAY" | grep -q "^ *$mode "; then
    local timing
    timing=$(gtf "$1" "$2" 60 | sed -n 's/^ *Modeline "[^"]*" *//p')
    # shellcheck disable=SC2086  # the mode's timing is a list of numbers and flags
    xrandr --display "$DISPLAY" --newmode "$mode" $timing || return 1
    xrandr --display "$DISPLAY" --addmode "$output" "$mode" || return 1
  fi
  xrandr --display "$DISPLAY" --output "$output" --mode "$mode"
}

# ---------------------------------------------------------------- the registry

# The session's prefix is a 64-bit one, whose registry has a 32-bit view apart from the 64-bit
# one; `wine reg` reads and writes the 32-bit view unless told /reg:64. The program writes
# machine-wide values in the 64-bit view, which the system reads on 64-bit Windows.

# registry_value KEY NAME: the value's data as `wine reg query` shows it (0x100 for a REG_DWORD
# of 256), read in the 64-bit view; nothing when there is no such value.
registry_value() {
  local out
  out=$(timeout 60 wine reg query "$1" /v "$2" /reg:64 2>/dev/null) || return 0
  awk -v name="$2" '$1 == name { print $3 }' <<<"$out" | tr -d '\r'
}

# delete_registry_value_at_end KEY NAME: the scenario's end deletes the value from the 64-bit
# view, pass or fail, as a change the program made to the whole machine.
delete_registry_value_at_end() { _E2E_REGISTRY_VALUES+=("$1|$2"); }

_e2e_delete_registry_values() {
  local entry
  for entry in "${_E2E_REGISTRY_VALUES[@]}"; do
    timeout 60 wine reg delete "${entry%|*}" /v "${entry##*|}" /f /reg:64 >/dev/null 2>&1 || true
  done
}

# ---------------------------------------------------------------- warm light, other starts, full screen

# The published black-body factors of 3400 K (red stays 1), and how far the display's words may
# lie from the ramp they make: the X server's rounding (256), and the factors as published, which
# agree with any careful table to about 0.0005 (33 levels at the top of a word).
GREEN_3400=0.76888
BLUE_3400=0.52427
TOLERANCE=$((256 + 33))

# warm_ramp GREEN BLUE [D]: the identity ramp with its green and blue words multiplied by the
# factors (red as it is), each rounded to the nearest level, then moved by D levels and clamped,
# in the form `muan_driver gamma` prints.
warm_ramp() {
  awk -v g="$1" -v b="$2" -v d="${3:-0}" 'BEGIN { split("red green blue", names, " ");
    factor[1] = 1; factor[2] = g; factor[3] = b;
    for (c = 1; c <= 3; c++) { line = names[c];
      for (i = 0; i < 256; i++) { w = int(i * 257 * factor[c] + 0.5) + d;
                                  if (w < 0) w = 0; if (w > 65535) w = 65535; line = line " " w }
      print line } }'
}

# _e2e_gamma_differences EXPECTED TOLERANCE: the entries of the display's ramp (read by another
# process) that differ from EXPECTED by more than TOLERANCE, a few of them; nothing when it
# matches.
_e2e_gamma_differences() {
  local actual
  actual=$(_e2e_run_driver 30 gamma) || {
    echo "the display's ramp could not be read"
    return
  }
  awk -v tol="$2" '
    NR == FNR { for (i = 2; i <= NF; i++) want[$1, i - 2] = $i; next }
    { for (i = 2; i <= NF; i++) {
        w = want[$1, i - 2]; d = $i - w; if (d < 0) d = -d
        if (d > tol && wrong++ < 8) printf "%s[%d]: expected %d, got %d\n", $1, i - 2, w, $i } }
    END { if (wrong > 8) printf "... %d entries differ\n", wrong }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$actual")
}

# wait_gamma_near EXPECTED [TOLERANCE] [SECONDS]: polls the display's ramp until it matches
# EXPECTED within TOLERANCE levels (default 256), as it does once a fade has ended; fails with the
# differences when SECONDS (default 10) pass first.
wait_gamma_near() {
  local deadline=$((SECONDS + ${3:-10})) report
  for (( ; ; )); do
    report=$(_e2e_gamma_differences "$1" "${2:-256}")
    [[ -n $report ]] || return 0
    ((SECONDS < deadline)) || fail "display ramp differs after ${3:-10} s:"$'\n'"$report"
    sleep 0.2
  done
}

# start_muan_tray: starts `muan.exe --tray` from PROGRAM_DIR in the background, as a start with
# Windows does, and waits (30 s at most) until its window exists, shown or not. Output in
# $MUAN_LOG.
start_muan_tray() {
  [[ -n $PROGRAM_DIR ]] || fail "make_program_dir first"
  if [[ $(driver_status pid 2>/dev/null) != 4 ]]; then
    fail "a window of the program is already open"
  fi
  wait_past_chimes
  MUAN_LOG=$_E2E_WORK/muan.log
  _e2e_wine_command
  (cd "$PROGRAM_DIR" && exec "${_E2E_WINE[@]}" "$PROGRAM_DIR/muan.exe" --tray) >"$MUAN_LOG" 2>&1 &
  MUAN_PID=$!
  local deadline=$((SECONDS + 30))
  until [[ $(driver_status pid 2>/dev/null) == 0 ]]; do
    muan_running || fail "muan.exe ended during start-up; its output: $(cat "$MUAN_LOG")"
    ((SECONDS < deadline)) || fail "the window was not made within 30 s"
    sleep 0.1
  done
}

# park_pointer: the real pointer to the screen's bottom-right corner, over no window. A pointer
# left over the program's window by an earlier scenario's real clicks makes Wine send the window
# pointer moves when windows come and go under it; one that falls inside a synthetic slider drag
# (`driver set-slider`) moves the thumb to the pointer.
park_pointer() {
  local size
  size=$(xdpyinfo -display "$DISPLAY" | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
  # shellcheck disable=SC2086  # two numbers
  set -- $size
  # Without --sync, which waits 15 s when the pointer is already there.
  xdotool mousemove "$(($1 - 1))" "$(($2 - 1))"
  sleep 0.1
}

# cover_screen [SECONDS]: another program goes full screen: a borderless topmost window over the
# whole screen (`muan_driver cover`), in front of everything until uncover_screen or SECONDS
# (default 120) pass; ended at the scenario's end anyway. Prints what the driver saw once it was
# in front (foreground=1 when it is the foreground window, notification-state=).
cover_screen() {
  _e2e_start_holder "cover the screen" covered cover "${1:-120}"
}

# uncover_screen: the full-screen window of cover_screen closes.
uncover_screen() { driver uncover >/dev/null; }

# ---------------------------------------------------------------- cleanup

_e2e_finish() {
  local status=$1
  trap - ERR
  set +e
  if ((status != 0)); then
    # Leave what is needed to see what went wrong.
    local keep=$MUAN_E2E_ARTIFACTS/$SCENARIO-failure
    rm -rf "$keep"
    mkdir -p "$keep"
    import -display "$DISPLAY" -window root "$keep/screen.png" 2>/dev/null
    [[ -n ${MUAN_LOG:-} && -f ${MUAN_LOG:-} ]] && cp "$MUAN_LOG" "$keep/"
    [[ -n $PROGRAM_DIR ]] && find "$PROGRAM_DIR" -maxdepth 1 -type f ! -name '*.exe' \
      -exec cp {} "$keep/" \;
    echo "FAILED: screen and program files kept in $keep" >&2
  fi
  stop_muan
  release_files
  _e2e_delete_registry_values
  [[ -n $_E2E_READONLY ]] && program_dir_writable
  if [[ -n $_E2E_DPI && $_E2E_DPI != 96 ]]; then
    _e2e_apply_dpi 96 || echo "could not put the session back to 96 dpi" >&2
  fi
  rm -rf --one-file-system "$_E2E_WORK"
  exit "$status"
}
trap '_e2e_finish $?' EXIT
