#!/usr/bin/env bash
# Without the system's browser control (its library cannot be loaded) the panel stays empty and
# the program works on: no message, pages, navigations and the tray's exit as usual.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}ieframe=d" WINEDEBUG=err+ole start_muan

step "the control's creation is tried after the window shows, and fails"
deadline=$((SECONDS + 30))
until grep -q "ieframe.dll" "$MUAN_LOG"; do
  ((SECONDS < deadline)) || fail "the browser control was never asked for; $(tail -5 "$MUAN_LOG")"
  sleep 0.2
done
expect_no_msgbox 1
expect_eq "$(driver children WebBrowser1)" "" "windows inside the panel"
expect_controls WebBrowser1.visible=1 Frame1.visible=1
shot=$(screenshot shell_browser_unavailable)
echo "screenshot: $shot"

step "navigations go nowhere and harm nothing"
driver click Image4
driver tick 30
muan_running || fail "the program ended"
expect_no_msgbox 0.5

step "the window works as ever"
driver click Image2
expect_controls Frame1.visible=0 Frame4.visible=1
driver click Check2
expect_control Check2 checked 1

step "the tray's exit ends the program"
driver tray 517
driver menu last
wait_muan_exit 10
