#!/usr/bin/env bash
# Ends what session_start.sh started: Wine processes and wineserver, openbox, Xorg, and the
# temporary directory with the prefix. Usage: session_stop.sh STATE_DIR.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
state_dir=${1:?usage: session_stop.sh STATE_DIR}
source "$here/../../scripts/lib/virtual_display.sh"

if [[ ! -f $state_dir/session.env ]]; then
  echo "no session in $state_dir"
  exit 0
fi
source "$state_dir/session.env"

# Without a prefix of ours, wineserver would act on the user's own (~/.wine).
if [[ -n ${WINEPREFIX:-} ]]; then
  timeout 30 wineserver -k 2>/dev/null || true
  timeout 30 wineserver -w 2>/dev/null || true
fi
# A state file left from long ago may name process ids that now belong to others.
stop_if_named() {
  local pid=$1 name=$2
  [[ -n $pid && -r /proc/$pid/cmdline ]] || return 0
  if tr '\0' ' ' </proc/"$pid"/cmdline | grep -q -- "$name"; then muan_stop_pid "$pid"; fi
}
stop_if_named "${MUAN_E2E_OPENBOX_PID:-}" openbox
stop_if_named "${MUAN_E2E_XORG_PID:-}" Xorg

# A scenario killed by a timeout may have left a read-only bind mount behind.
if [[ -n ${MUAN_E2E_TMP:-} && -d $MUAN_E2E_TMP ]]; then
  while read -r mount_point; do
    umount "$mount_point" 2>/dev/null || umount -l "$mount_point" 2>/dev/null || true
  done < <(awk -v tmp="$MUAN_E2E_TMP/" 'index($2, tmp) == 1 { print $2 }' /proc/mounts | sort -r)
  chmod -R u+w "$MUAN_E2E_TMP" 2>/dev/null || true
  rm -rf --one-file-system "$MUAN_E2E_TMP"
fi
rm -f "$state_dir/session.env"
echo "session stopped"
