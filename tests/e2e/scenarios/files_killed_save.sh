#!/usr/bin/env bash
# The program killed outright at random moments around Save: se.txt is always the old file or
# the new one, whole, never a mix or a cut. MUAN_KILL_REPLAY=N replays a run (see
# start_kill_rounds).
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

rounds=30
start_kill_rounds $rounds

# The same settings as a hand edit (spaces, an unquoted item) and as Save writes them, and what
# Save writes when there was no file.
work=$(mktemp -d "$_E2E_WORK/files.XXXXXX")
printf '0, 0, 45,-1,0,"喝水","7","5",-1\r\n' | iconv -f UTF-8 -t GB18030 >"$work/hand-edited"
printf '0,0,"45",-1,0,"喝水","7","5",-1\r\n' | iconv -f UTF-8 -t GB18030 >"$work/saved"
printf '0,0,"120",0,-1,"","","",-1\r\n' >"$work/defaults"

# The window always opens at the same place: find the System page's tab and Save once.
make_program_dir
start_muan
read -r tab_x tab_y <<<"$(control_centre Image2)"
driver click Image2
read -r save_x save_y <<<"$(control_centre Command4)"
stop_muan

for ((round = 1; round <= rounds; round++)); do
  make_program_dir
  # Every other round there is no file yet, and Save creates it.
  if ((round % 2)); then
    cp "$work/hand-edited" "$PROGRAM_DIR/se.txt"
    old=$work/hand-edited new=$work/saved
  else
    old="" new=$work/defaults
  fi
  start_muan
  xdotool mousemove "$tab_x" "$tab_y" click 1
  sleep 0.2
  kill_round "$round" "$save_x" "$save_y" 60 "$PROGRAM_DIR/se.txt" "$old" "$new"
done
kill_rounds_summary Save
