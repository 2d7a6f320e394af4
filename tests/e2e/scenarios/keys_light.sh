#!/usr/bin/env bash
# The global keys pressed on the real keyboard: Ctrl+Alt+PageDown twice dims the display by two
# levels (every word 5120 lower), Ctrl+Alt+PageUp gives one back (2560 lower), the slider
# follows; Ctrl+Alt+Home turns warm light on, Ctrl+Alt+End gives the light back, warmth and all;
# no message box interrupts. Keys reach Wine only through a window that has the
# display's focus: a real click into the program's window first (a click on its caption would
# start the window manager's move of the window, which takes the keys).
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
# The light keys work where the slider does: with the backup.
put_data identity
start_muan

step "a real click on the window's bare background gives it the display's focus"
click_at 310 12

step "Ctrl+Alt+PageDown twice: two levels darker, nothing to close"
keys ctrl+alt+Next
keys ctrl+alt+Next
wait_gamma_near "$(shifted_ramp -5120)" 256 5
expect_control Slider1 position -2
expect_no_msgbox

step "Ctrl+Alt+PageUp: one level lighter"
keys ctrl+alt+Prior
wait_gamma_near "$(shifted_ramp -2560)" 256 5
expect_control Slider1 position -1
expect_no_msgbox

step "Ctrl+Alt+Home: warm light on (the night's default, 3400 K) over level -1"
keys ctrl+alt+Home
wait_gamma_near "$(warm_ramp $GREEN_3400 $BLUE_3400 -2560)" $TOLERANCE 10
expect_no_msgbox

step "Ctrl+Alt+End: the light back, warmth gone at once"
keys ctrl+alt+End
expect_gamma_near "$(identity_ramp)"
expect_control Slider1 position 0
expect_no_msgbox
muan_running || fail "the program ended"
# Not left over the window for the next scenario.
park_pointer
