#!/usr/bin/env bash
# Starts the session that every end-to-end scenario shares: a virtual Xorg display with openbox,
# a fresh Wine prefix with CJK font links, and a wineserver kept alive for the whole run.
# Usage: session_start.sh STATE_DIR DRIVER_EXE. Writes STATE_DIR/session.env for the scenarios
# to source; session_stop.sh STATE_DIR ends it all.
# Everything left running has its output in log files: CTest waits for a test's output pipes to
# close, so a server holding one would hold the test until its timeout.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
state_dir=${1:?usage: session_start.sh STATE_DIR DRIVER_EXE}
driver=${2:?usage: session_start.sh STATE_DIR DRIVER_EXE}
source "$here/../../scripts/lib/virtual_display.sh"
source "$here/../../scripts/lib/wine_prefix.sh"

# A session left over from an interrupted run would hold a display and a large prefix.
if [[ -f $state_dir/session.env ]]; then
  bash "$here/session_stop.sh" "$state_dir" || true
fi
mkdir -p "$state_dir"

tmp=$(mktemp -d /tmp/muan-e2e.XXXXXX)
started=0
cleanup_on_failure() {
  if ((started == 0)); then
    echo "session start failed; logs in $tmp/logs" >&2
    if [[ -n ${WINEPREFIX:-} ]]; then timeout 30 wineserver -k 2>/dev/null || true; fi
    muan_stop_virtual_display
    rm -rf "$tmp/prefix" "$state_dir/session.env"
  fi
}
trap cleanup_on_failure EXIT

# Writes what is running so far, so that session_stop.sh can end it even when this script is
# killed half-way (a CTest timeout).
save_session() {
  {
    printf 'export %s=%q\n' \
      DISPLAY "${DISPLAY:-}" \
      WINEPREFIX "${WINEPREFIX:-}" \
      WINEDEBUG "${WINEDEBUG:-}" \
      WINEDLLOVERRIDES "${WINEDLLOVERRIDES:-}" \
      MUAN_E2E_TMP "$tmp" \
      MUAN_E2E_XORG_PID "${MUAN_XORG_PID:-}" \
      MUAN_E2E_OPENBOX_PID "${MUAN_OPENBOX_PID:-}"
    # Wine runs as on a Simplified Chinese system; the scenarios' own tools keep their usual
    # locale (lib.sh).
    printf 'export MUAN_WINE_LOCALE=%q MUAN_WINE_LOCPATH=%q\n' "${LC_ALL:-C.UTF-8}" \
      "${LOCPATH:-}"
  } >"$state_dir/session.env"
}

t0=$SECONDS
muan_start_virtual_display "$tmp/logs" 97
echo "display $MUAN_DISPLAY (Xorg $MUAN_XORG_PID, openbox $MUAN_OPENBOX_PID)"
export DISPLAY=$MUAN_DISPLAY
save_session
muan_use_chinese_locale "$tmp/locale"
echo "locale ${LC_ALL}"
muan_wine_environment "$tmp/prefix"
save_session
muan_make_wine_prefix "$tmp/prefix"
echo "wine prefix $WINEPREFIX ready after $((SECONDS - t0)) s"

# One wineserver for the whole run: each Wine start then costs tens of milliseconds, not seconds.
wineserver -p </dev/null >"$tmp/logs/wineserver.log" 2>&1
# The first Wine program starts Wine's own background processes (the desktop, services); they
# inherit its output. Reading the gamma ramp also proves that this display supports it.
if ! timeout 120 wine "$driver" gamma </dev/null >"$tmp/logs/first-wine.log" 2>&1; then
  echo "this display's gamma ramp cannot be read from Wine:" >&2
  cat "$tmp/logs/first-wine.log" >&2
  exit 1
fi

save_session
started=1
echo "session ready in $((SECONDS - t0)) s: $state_dir/session.env"
