#!/usr/bin/env bash
# The uptime figure: "已启用:N分钟" with N the system's tick count in whole minutes, written by the
# start-up tick and again by every timer tick.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# Label1 shows N minutes for the tick count read just before it was written; the tick count is
# read here afterwards, so N may be one less than the minutes read here, never more.
expect_uptime_figure() {
  local shown after minutes
  shown=$(control_field Label1 text)
  after=$(driver tick-count)
  minutes=$((after / 60000))
  if [[ $shown != "已启用:${minutes}分钟" && $shown != "已启用:$((minutes - 1))分钟" ]]; then
    fail "Label1 shows '$shown'; the system has been up $minutes minutes ($after ms)"
  fi
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
start_muan

step "after start-up"
expect_uptime_figure

step "a timer tick writes the figure anew"
# Another text in the label's window, behind the program's back: only a tick that writes the
# figure puts it right again, whether or not a minute has passed meanwhile.
driver overwrite Label1 "已启用:-1分钟"
expect_eq "$(control_field Label1 text)" "已启用:-1分钟" "the label before the tick"
driver tick
expect_uptime_figure

step "after more timer ticks"
driver tick 3
expect_uptime_figure
muan_running || fail "the program ended"
