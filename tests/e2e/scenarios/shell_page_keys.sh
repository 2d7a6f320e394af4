#!/usr/bin/env bash
# The pages by the keyboard as a person turns them: after a click into the window, Ctrl+Tab shows
# the System page with the focus on its first control and Ctrl+Shift+Tab goes back to the
# Settings page; Ctrl+PageDown and Ctrl+PageUp do the same, round again past the last page.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

make_program_dir
# With a ramp backup every control of the Settings page can be used, the light slider first.
put_data identity
start_muan

step "a click on the window's bare background: the Settings page's first control has the focus"
click_at 300 10
expect_focus Slider1

step "Ctrl+Tab: the System page, made now, with the focus on its first control"
keys ctrl+Tab
expect_controls Frame4.visible=1 Frame1.visible=0 Frame5.visible=0 Check2.visible=1
expect_focus Check2
screenshot shell_page_keys_system >/dev/null

step "Ctrl+Shift+Tab: back to the Settings page and its first control"
keys ctrl+shift+Tab
expect_controls Frame1.visible=1 Frame4.visible=0 Frame5.visible=0
expect_focus Slider1

step "Ctrl+PageDown twice: the Help page, the About box with the focus"
keys ctrl+Next ctrl+Next
expect_controls Frame5.visible=1 Frame1.visible=0 Frame4.visible=0
expect_focus Text4

step "Ctrl+PageDown past the last page: the Settings page again; Ctrl+PageUp: back to Help"
keys ctrl+Next
expect_controls Frame1.visible=1 Frame5.visible=0
expect_focus Slider1
keys ctrl+Prior
expect_controls Frame5.visible=1 Frame1.visible=0
expect_focus Text4

step "PageDown alone is the slider's: the page stays"
keys ctrl+Tab
expect_focus Slider1
keys Next
expect_controls Frame1.visible=1 Frame4.visible=0 Frame5.visible=0
expect_focus Slider1
[[ $(control_field Slider1 position) != 0 ]] || fail "PageDown did not move the slider"
