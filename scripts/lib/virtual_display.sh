# Functions for a virtual X display (Xorg with the dummy driver) with a window manager.
# Sourced by scripts/run and the end-to-end session; callers run with `set -euo pipefail`.

MUAN_LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Prints the first display number from $1 upwards that no X server holds.
muan_free_display_number() {
  local n
  for ((n = $1; n < $1 + 100; n++)); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
      echo "$n"
      return 0
    fi
  done
  echo "no free X display number from :$1 on" >&2
  return 1
}

# muan_wait_for SECONDS WHAT COMMAND...: waits until COMMAND succeeds, at most SECONDS.
muan_wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "timed out after ${seconds}s waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Ends a process we started: TERM, then KILL when it is still there after 5 s.
muan_stop_pid() {
  local pid=${1:-}
  [[ -n $pid ]] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  local i
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

muan_window_manager_running() {
  DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts Xorg (dummy driver) and openbox on a free display from $2 on, logging into directory $1.
# Sets MUAN_DISPLAY (":97"), MUAN_XORG_PID and MUAN_OPENBOX_PID.
muan_start_virtual_display() {
  local logs=$1 first=${2:-97}
  local xorg=/usr/lib/xorg/Xorg
  # The wrapper in /usr/bin refuses users without a console; the server itself needs no root.
  [[ -x $xorg ]] || xorg=$(command -v Xorg)
  mkdir -p "$logs"
  local attempt n
  for ((attempt = 0; attempt < 5; attempt++)); do
    n=$(muan_free_display_number "$first")
    setsid "$xorg" ":$n" -config "$MUAN_LIB_DIR/xorg-dummy.conf" -logfile "$logs/xorg.log" \
      -noreset -nolisten tcp </dev/null >"$logs/xorg.out" 2>&1 &
    MUAN_XORG_PID=$!
    if muan_wait_for 15 "Xorg on :$n" xdpyinfo -display ":$n"; then
      break
    fi
    # Another server may have taken the number between the check and the start.
    muan_stop_pid "$MUAN_XORG_PID"
    MUAN_XORG_PID=
    first=$((n + 1))
  done
  if [[ -z ${MUAN_XORG_PID:-} ]]; then
    echo "Xorg did not start; its log:" >&2
    tail -n 30 "$logs/xorg.log" >&2 || true
    return 1
  fi
  MUAN_DISPLAY=":$n"
  DISPLAY=$MUAN_DISPLAY setsid openbox --sm-disable </dev/null >"$logs/openbox.log" 2>&1 &
  MUAN_OPENBOX_PID=$!
  # Without a window manager, hiding a window takes about 2 s under Wine.
  muan_wait_for 15 "openbox on $MUAN_DISPLAY" muan_window_manager_running "$MUAN_DISPLAY"
}

muan_stop_virtual_display() {
  muan_stop_pid "${MUAN_OPENBOX_PID:-}"
  muan_stop_pid "${MUAN_XORG_PID:-}"
}
