#!/usr/bin/env bash
# The pop-up frequency falls due while another program is in full screen (a borderless topmost
# window over the whole screen, in front): the window closed to the tray stays hidden, and comes
# once that program's window has closed, at the program's next look (every 5 s). Wine's shell
# never says a program is in full screen here: only the program's own look at the window in front
# can see it.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
# Chimes off: only the frequency brings the window.
put_settings '0,1,"120",-1,0,"","","",-1'
# In the system's first minute the counter stands still.
uptime_ms=$(driver tick-count)
((uptime_ms >= 60000)) || fail "the system is up for less than a minute: the counter would not count"
start_muan

step "frequency 30, the window closed to the tray"
driver click Image2
driver type Combo1 30
expect_control Combo1 text 30
driver close
expect_window visible 0

step "29 ticks counted (start-up's one included): nothing due yet"
driver tick 28
expect_window visible 0

step "in front before: $(driver foreground | tr '\n' ' ')"

step "another program in full screen, in front"
front=$(cover_screen)
expect_contains "$front" "foreground=1" "the full-screen window in front"
echo "$front"

step "the 30th tick: due, but held back while the full-screen window is in front"
driver tick
expect_window visible 0
# Past the program's next look: still held back.
sleep 6
expect_window visible 0

step "the full-screen window closes: the window comes at the next look"
uncover_screen
driver wait-window 7 >/dev/null
expect_window visible 1
expect_window minimised 0
muan_running || fail "the program ended"
