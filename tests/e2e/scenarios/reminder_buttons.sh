#!/usr/bin/env bash
# The timed reminder through its buttons: Arm (with out-of-range and non-number times), Reset,
# Clear, and a tick in the set minute that copies the text into the hint box.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

hint='    用“光控”调节液晶显示器，请勿频繁操作，否则系统会因反应不过而造成死机或重启。'
not_a_number='定时|“时”和“分”须填写数字（如 7 和 5），提示未开启。'

make_program_dir
put_settings '0,1,"120",0,-1,"","","",-1'  # chimes off: only the reminder brings the window up
start_muan
driver click Image2

step "Arm with hour 24 and minute 60: both become 0"
driver type Text3 24
driver type Text5 60
driver click Command8
expect_msgbox "定时|开启提示"
expect_controls Text3.text=0 Text5.text=0 Text3.enabled=0 Text5.enabled=0 Command8.enabled=0

step "Reset: zeros, editable again"
driver click Command7
expect_controls Text3.text=0 Text5.text=0 Text3.enabled=1 Text5.enabled=1 Command8.enabled=1

step "Arm with an empty hour, then with letters: refused, nothing changes"
driver type Text3 ''
driver type Text5 99
driver click Command8
expect_msgbox "$not_a_number"
expect_controls Text3.text= Text5.text=99 Text3.enabled=1 Text5.enabled=1 Command8.enabled=1
driver type Text3 ab
driver type Text5 5
driver click Command8
expect_msgbox "$not_a_number"
expect_controls Text3.text=ab Text5.text=5 Command8.enabled=1
muan_running || fail "the program ended"

step "Arm for the current minute; a tick shows the text on the Settings page"
# Away from the end of a minute, so that arming and the tick fall in the same one.
while (($(date +%-S) >= 50)); do sleep 1; done
driver type Text3 "$(date +%-H)"
driver type Text5 "$(date +%-M)"
driver type Text2 '该休息了\n看看远处'
driver click Command8
expect_msgbox "定时|开启提示"
driver close
expect_window visible 0
driver tick
expect_window visible 1
expect_controls Frame1.visible=1 Frame4.visible=0 'Text1.text=该休息了\r\n看看远处'

step "Clear while armed: empty text, default hint, still armed"
driver click Image2
driver click Command6
expect_controls Text2.text= "Text1.text=$hint" Command8.enabled=0 Text3.enabled=0
