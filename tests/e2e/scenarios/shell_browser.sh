#!/usr/bin/env bash
# The browser panel: the system's browser control fills WebBrowser1's place, and it is sent to the
# help document at start-up, to the maker page at cycle counter 28, back to the help at 32 and by
# the back button. Wine's trace of the control names each navigation; no page is waited for.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

maker_page='https://www.xiulang.cn/sctg.htm'

# The addresses the control was sent to so far, one a line, as the program passed them.
navigations() {
  sed -n 's/.*trace:ieframe:WebBrowser_Navigate ([0-9A-Fa-f]*)->(L"\([^"]*\)".*/\1/p' "$MUAN_LOG" |
    sed 's/\\\\/\\/g'
}

# expect_navigations ADDRESS...: the control was sent to exactly these, in this order.
expect_navigations() {
  local expected
  expected=$(printf '%s\n' "$@")
  expect_eq "$(navigations)" "$expected" "navigations"
}

make_program_dir
put_settings "$QUIET_SETTINGS"
# Wine's drive Z: is the Linux root.
help_document="Z:${PROGRAM_DIR//\//\\}\\muan.mht"

# Every tick advances the cycle counter once the system has been up a minute, the start-up tick
# included.
while (($(driver tick-count) < 65000)); do sleep 1; done
WINEDEBUG=+ieframe start_muan

step "start-up: the panel is sent to the help document beside the program, once"
deadline=$((SECONDS + 30))
until [[ -n $(navigations) ]]; do
  ((SECONDS < deadline)) || fail "the panel was never sent anywhere; $(tail -5 "$MUAN_LOG")"
  sleep 0.2
done
expect_navigations "$help_document"

step "the control fills the panel's place"
panel_rect=$(control_field WebBrowser1 rect)
browser=$(driver children WebBrowser1 | grep '^depth=1 ' || true)
[[ -n $browser ]] || fail "no window inside the panel"
expect_contains "$browser" "visible=1 rect=$panel_rect class=" "the control's window"
shot=$(screenshot shell_browser)
echo "screenshot: $shot"

step "counter 27: nothing new; counter 28, with the window closed: the maker page"
driver tick 26
expect_navigations "$help_document"
driver close
driver tick 1
expect_navigations "$help_document" "$maker_page"
expect_window visible 0

step "counters 29 to 31: nothing; 32: the help document again"
driver tray 514
driver tick 3
expect_navigations "$help_document" "$maker_page"
driver tick 1
expect_navigations "$help_document" "$maker_page" "$help_document"

step "the back button reloads the help document"
driver click Image4
expect_navigations "$help_document" "$maker_page" "$help_document" "$help_document"
expect_controls Frame1.visible=1
