#!/usr/bin/env bash
# The keyboard as a person uses it: after a click into the window, Tab walks the controls of the
# page in view in the window's own order, skipping disabled ones, and Shift+Tab walks back;
# Alt+R presses Restore on the Settings page and Reset on the System page, nothing on the Help
# page; a disabled button does not answer its key.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
# No ramp backup: the light slider, OK and Fix are disabled. A reminder armed at 7:05: its arm
# button and time boxes are disabled.
put_settings '0,0,"120",0,-1,"喝水","7","5",0'
start_muan

step "a click on the window's bare background: the first usable control has the focus"
click_at 300 10
expect_focus Slider2

step "Tab walks the Settings page and wraps; Shift+Tab walks back"
tab_walk Tab Command2 Command5 Text1 Slider2 Command2
tab_walk shift+Tab Slider2 Text1 Command5

step "Alt+O: OK is disabled and does not answer"
keys alt+o
expect_no_msgbox 0.5

step "Alt+R on the Settings page: Restore"
keys alt+r
expect_msgbox '恢复设置|快速恢复光控和音控'

step "the System page: Tab skips the armed reminder's controls and Fix"
click_control Image2
expect_controls Frame4.visible=1
expect_focus Check2
# Alt+R on the Settings page did not reach Reset on this page, which was not yet made then.
expect_controls Text3.text=7 Text5.text=5 Command8.enabled=0
tab_walk Tab Combo1 Option1 Option2 Check4 Command4 Text2 Command7 Command6 Check2
tab_walk shift+Tab Command6 Command7 Text2
screenshot shell_keys_system_focus >/dev/null

step "Alt+R on the System page: Reset, which makes the reminder's controls usable again"
keys alt+r
expect_no_msgbox 0.5
expect_controls Text3.text=0 Text5.text=0 Command8.enabled=1 Text3.enabled=1 Text5.enabled=1
expect_focus Command7
tab_walk shift+Tab Text5 Text3 Text2 Command4 Command8 Check4

step "the Help page: only the About box, and Alt+R presses nothing"
click_control Image3
expect_focus Text4
tab_walk Tab Text4
keys alt+r
expect_no_msgbox 0.5
expect_controls Frame5.visible=1 Frame1.visible=0 Frame4.visible=0

step "back on the Settings page the focus is on its first usable control, not the hidden About box"
click_control Image1
expect_focus Slider2
