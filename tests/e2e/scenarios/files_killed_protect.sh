#!/usr/bin/env bash
# The program killed outright at random moments around Protect: the backup file data is always
# the old one or the new one, whole, never a mix or a cut. MUAN_KILL_REPLAY=N replays a run (see
# start_kill_rounds).
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

rounds=30
start_kill_rounds $rounds

# backup_of_display: the backup Protect makes of the display's ramp as it now reads back.
backup_of_display() {
  driver gamma | awk '
    { for (i = 2; i <= NF; i++) word[NR, i - 2] = $i }
    END { for (i = 0; i < 256; i++) for (c = 1; c <= 3; c++) {
            w = word[c, i]; if (w > 32767) w -= 65536; printf "%d\r\n", w } }'
}

# Two ramps that take turns on the display, and the backups of them.
work=$(mktemp -d "$_E2E_WORK/ramps.XXXXXX")
for shift in -2560 -7680; do
  shifted_ramp "$shift" | driver gamma-set
  backup_of_display >"$work/backup$shift"
done

# The window always opens at the same place: find Protect once.
make_program_dir
start_muan
read -r protect_x protect_y <<<"$(control_centre Command5)"
stop_muan

for ((round = 1; round <= rounds; round++)); do
  if ((round % 2)); then now=-2560 before=-7680; else now=-7680 before=-2560; fi
  shifted_ramp "$now" | driver gamma-set
  make_program_dir
  start_muan
  # Protect can be clicked only when start-up found no backup. Every other round the old
  # backup is put back after start-up, and Protect replaces it; otherwise Protect creates it.
  old=""
  if ((round % 2)); then
    old=$work/backup$before
    cp "$old" "$PROGRAM_DIR/data"
  fi
  kill_round "$round" "$protect_x" "$protect_y" 150 "$PROGRAM_DIR/data" "$old" "$work/backup$now"
done
kill_rounds_summary Protect
