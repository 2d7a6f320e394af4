#!/usr/bin/env bash
# Fix loads the backup's ramp into the display; a missing or broken backup is reported, the
# program keeps running and the display keeps its ramp. OK afterwards works from the baseline
# again.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# shifted_data D: the same ramp as a backup file: entry-major signed words, CR LF.
shifted_data() {
  awk -v d="$1" 'BEGIN { for (i = 0; i < 256; i++) {
      w = i * 257 + d; if (w < 0) w = 0; if (w > 65535) w = 65535; if (w > 32767) w -= 65536;
      for (c = 0; c < 3; c++) printf "%d\r\n", w } }'
}

make_program_dir
put_settings '0,0,"120",0,-1,"","","",-1'
shifted_data -10240 | put_file data
start_muan

step "Fix loads the backup's ramp and sets the light slider to 0"
driver set-slider Slider1 -2
driver click Image2
driver click Command3
expect_msgbox '启动纠错|纠错完成\n有问题请查看帮助'
expect_gamma_near "$(shifted_ramp -10240)"
expect_control Slider1 position 0

step "a broken backup is reported and changes nothing"
broken_cases=(
  "short|备份文件 data 不完整：只有 700 个数值，应有 768 个"
  "malformed|备份文件 data 第 5 行不是整数"
  "out-of-range|备份文件 data 第 1 行的数值超出 -32768 到 32767"
  "missing|找不到或无法读取备份文件 data"
)
for case in "${broken_cases[@]}"; do
  kind=${case%%|*}
  case $kind in
    short) ramp_data identity | head -n 700 | put_file data ;;
    malformed) ramp_data identity | sed '5s/.*/abc\r/' | put_file data ;;
    out-of-range) ramp_data identity | sed '1s/.*/40000\r/' | put_file data ;;
    missing) rm -f "$PROGRAM_DIR/data" ;;
  esac
  driver click Command3
  expect_msgbox "启动纠错|${case#*|}\\n显示器亮度未改变"
  expect_gamma_near "$(shifted_ramp -10240)"
  muan_running || fail "the program ended on a $kind backup"
done

step "OK at level 0 after Fix goes back to the baseline"
driver click Image1
driver set-slider Slider1 0
driver click Command1
expect_msgbox '光控设置|光控设为:0'
expect_gamma_near "$(identity_ramp)"
