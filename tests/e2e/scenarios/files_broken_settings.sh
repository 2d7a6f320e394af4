#!/usr/bin/env bash
# A broken se.txt, one start per row: the program starts with the design-time values, says once
# that the file does not read, keeps running, leaves the file as it was and the display's ramp
# as it found it. Where a row saves, Save either writes the settings or, when the place cannot
# be written, says so and leaves what is there.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

unreadable="数据读取|设置文件 se.txt 无法读取，本次使用默认设置。保存设置后将重新写入该文件。"
not_saved="数据保存|设置未能保存：程序目录中的 se.txt 无法写入。原有的设置文件保持不变。"
defaults=(
  Check2.checked=0 Check4.checked=0 Combo1.text=120 Option1.checked=0 Option2.checked=1
  Text2.text= Text3.text= Text5.text= Command8.enabled=1
)
# The display carries a ramp of its own: nothing here may change it.
display_ramp=$(shifted_ramp -5120)

# cp936 TEXT: the text (UTF-8 here) in the files' code page.
cp936() { printf '%b' "$1" | iconv -f UTF-8 -t GB18030; }

# How each row makes se.txt.
empty() { put_file se.txt ''; }
binary() { printf '\x00\x01\xfe\xff\x80\x81\r\n\x00' | put_file se.txt; }
noise_1mb() { noise_bytes 1048576 | put_file se.txt; }
cut_mid_line() { cp936 '1,1,"45",-1,0,"喝水' | put_file se.txt; }
ten_items() { cp936 '1,1,"45",-1,0,"x","7","5",0,0\r\n' | put_file se.txt; }
out_of_range() { cp936 '0,0,"120",0,70000,"","","",-1\r\n' | put_file se.txt; }
stray_quote() { cp936 '0,0,"12"0",0,-1,"","","",-1\r\n' | put_file se.txt; }
directory() { mkdir "$PROGRAM_DIR/se.txt"; }
good_file() { cp936 '1,0,"60",0,-1,"","","",-1\r\n' | put_file se.txt; }
hidden_locked() {
  good_file
  hide_file se.txt
  hold_file se.txt
}
locked() {
  good_file
  hold_file se.txt
}

# Each row: what se.txt is | the function that makes it | what Save does then (- no Save).
rows=(
  "empty|empty|-"
  "binary|binary|-"
  "1 MB of noise|noise_1mb|saved"
  "cut off mid-line|cut_mid_line|-"
  "ten items|ten_items|-"
  "a number out of range|out_of_range|-"
  "a stray quote|stray_quote|-"
  "a directory named se.txt|directory|refused"
  "a hidden file held locked|hidden_locked|refused"
  "no read permission (held locked)|locked|refused"
)

for row in "${rows[@]}"; do
  IFS='|' read -r name make save <<<"$row"
  step "se.txt: $name"
  make_program_dir
  "$make"
  snapshot=$(mktemp -d "$_E2E_WORK/before.XXXXXX")
  cp -a "$PROGRAM_DIR/se.txt" "$snapshot/" 2>/dev/null || true
  printf '%s\n' "$display_ramp" | driver gamma-set

  start_muan
  expect_msgbox "$unreadable"
  expect_no_msgbox 0.5
  # The settings are on the System page.
  driver click Image2
  expect_controls "${defaults[@]}"
  case $save in
    saved)
      driver click Command4
      expect_msgbox "数据保存|保存完毕"
      expect_file_bytes "$PROGRAM_DIR/se.txt" '0,0,"120",0,-1,"","","",-1\r\n'
      ;;
    refused)
      driver click Command4
      expect_msgbox "$not_saved"
      ;;
  esac
  muan_running || fail "the program ended"
  expect_gamma_near "$display_ramp"
  if [[ $save != saved ]]; then
    if [[ -d $snapshot/se.txt ]]; then
      [[ -d $PROGRAM_DIR/se.txt ]] || fail "the directory se.txt is gone"
    else
      cmp -s "$snapshot/se.txt" "$PROGRAM_DIR/se.txt" || fail "se.txt was changed"
    fi
  fi
  leftovers=$(find "$PROGRAM_DIR" -maxdepth 1 -name '*.tmp')
  expect_eq "$leftovers" "" "temporary files left behind"
  stop_muan
  release_files
done
