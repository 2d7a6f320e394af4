#!/usr/bin/env bash
# A broken backup file data: Fix names what is wrong and leaves the display's ramp as it was,
# the program keeps running and the file stays as it was; Protect, which is there only without a
# backup, leaves a directory or a hidden file of that name alone and says why.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# The display carries a ramp of its own: nothing here may change it.
display_ramp=$(shifted_ramp -5120)

# How each row makes data: 768 lines of an identity ramp, broken in one way.
identity=$_E2E_WORK/identity
ramp_data identity >"$identity"
empty() { put_file data ''; }
binary() { printf '\x00\x01\xfe\xff\x80\x81\r\n\x00' | put_file data; }
noise_1mb() { noise_bytes 1048576 | put_file data; }
cut_mid_line() { head -c 3000 "$identity" | put_file data; }
# The lines it has, the cut one too.
cut_mid_line_values() { head -c 3000 "$identity" | awk 'END { print NR }'; }
one_line_short() { head -n 767 "$identity" | put_file data; }
one_line_more() { { cat "$identity" && printf '0\r\n'; } | put_file data; }
out_of_range() { sed '10s/.*/40000\r/' "$identity" | put_file data; }
stray_quotes() { sed '3s/.*/"0"\r/' "$identity" | put_file data; }
locked() {
  put_data identity
  hold_file data
}

# Each row: what data is | the function that makes it | what Fix says.
rows=(
  "empty|empty|备份文件 data 不完整：只有 0 个数值，应有 768 个"
  "binary|binary|备份文件 data 第 1 行不是整数"
  "1 MB of noise|noise_1mb|备份文件 data 第 1 行不是整数"
  "cut off mid-line|cut_mid_line|备份文件 data 不完整：只有 $(cut_mid_line_values) 个数值，应有 768 个"
  "767 values|one_line_short|备份文件 data 不完整：只有 767 个数值，应有 768 个"
  "769 values|one_line_more|备份文件 data 第 769 行起多出了内容，应只有 768 行"
  "a number out of range|out_of_range|备份文件 data 第 10 行的数值超出 -32768 到 32767"
  "stray quotes|stray_quotes|备份文件 data 第 3 行不是整数"
  "no read permission (held locked)|locked|找不到或无法读取备份文件 data"
)

step "start-up with a backup: Fix is there, Protect is not"
make_program_dir
put_data identity
printf '%s\n' "$display_ramp" | driver gamma-set
start_muan
expect_no_msgbox 0.5
expect_controls Command5.enabled=0
expect_eq "$(driver_status click Command5)" 3 "clicking Protect"
driver click Image2
expect_controls Command3.enabled=1

for row in "${rows[@]}"; do
  IFS='|' read -r name make says <<<"$row"
  step "Fix with data: $name"
  rm -f "$PROGRAM_DIR/data"
  "$make"
  cp "$PROGRAM_DIR/data" "$_E2E_WORK/data.before"
  driver click Command3
  expect_msgbox "启动纠错|$says\\n显示器亮度未改变"
  muan_running || fail "the program ended"
  expect_gamma_near "$display_ramp"
  cmp -s "$_E2E_WORK/data.before" "$PROGRAM_DIR/data" || fail "data was changed"
  release_files
done
stop_muan

# A directory or a hidden file named data is no backup: Fix is not there, and Protect leaves it.
refused="数据保护中|程序目录中的 data 是文件夹、隐藏文件或系统文件，备份未保存\\n请将它移走或改名后再试"
for kind in directory "hidden file"; do
  step "data is a $kind"
  make_program_dir
  if [[ $kind == directory ]]; then
    mkdir "$PROGRAM_DIR/data"
  else
    put_data constant 1234
    hide_file data
    cp "$PROGRAM_DIR/data" "$_E2E_WORK/data.before"
  fi
  printf '%s\n' "$display_ramp" | driver gamma-set
  start_muan
  expect_no_msgbox 0.5
  expect_controls Command5.enabled=1 Command1.enabled=0
  driver click Command5
  expect_msgbox "$refused"
  muan_running || fail "the program ended"
  expect_gamma_near "$display_ramp"
  if [[ $kind == directory ]]; then
    [[ -d $PROGRAM_DIR/data ]] || fail "the directory data is gone"
  else
    cmp -s "$_E2E_WORK/data.before" "$PROGRAM_DIR/data" || fail "the hidden data was changed"
  fi
  leftovers=$(find "$PROGRAM_DIR" -maxdepth 1 -name '*.tmp')
  expect_eq "$leftovers" "" "temporary files left behind"
  driver click Image2
  expect_controls Command3.enabled=0
  stop_muan
done
