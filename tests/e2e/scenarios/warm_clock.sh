#!/usr/bin/env bash
# Warm light by the clock: started inside the period from an hour ago to an hour from now, the
# display turns warm; started outside it (from an hour from now to two hours from now), it keeps
# its baseline. The times come from this machine's clock, whose time zone Wine shares.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# clock_in HOURS: the wall time HOURS hours from now (negative: ago), as HH:MM.
clock_in() { date -d "$1 hours" +%H:%M; }

clock_settings() {
  put_file muan.ini "[warm]\r\nmode = clock\r\nnight = 3400\r\nfrom = $1\r\nto = $2\r\nfade = 0\r\n"
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
put_data identity

step "inside the period $(clock_in -1) to $(clock_in 1): warm"
clock_settings "$(clock_in -1)" "$(clock_in 1)"
start_muan
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400)" $TOLERANCE 10
stop_muan

step "outside the period $(clock_in 1) to $(clock_in 2): the baseline"
clock_settings "$(clock_in 1)" "$(clock_in 2)"
start_muan
# Longer than start-up's short fade: nothing comes.
sleep 3
expect_gamma_near "$(identity_ramp)"
expect_no_msgbox
muan_running || fail "the program ended"
