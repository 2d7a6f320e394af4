#!/usr/bin/env bash
# Runs one fuzzer.
#   run_fuzzer.sh replay FUZZER STARTING REGRESSIONS
#       every starting input and every kept regression input once
#   run_fuzzer.sh fuzz FUZZER STARTING REGRESSIONS WORK SECONDS
#       fuzzes for SECONDS from a fresh copy of both in WORK; an input that breaks a property or
#       trips a sanitizer is kept as WORK/crash-* (or leak-*, timeout-*) and named in the output
# libFuzzer's first lines give the number a run drew its random choices from; passing it back
# replays the same run (the fuzzer's -help=1 names the option).
set -euo pipefail

mode=$1 fuzzer=$2 starting=$3 regressions=$4
inputs=("$starting")
if [[ -d $regressions ]]; then inputs+=("$regressions"); fi

case $mode in
  replay)
    exec "$fuzzer" -runs=0 "${inputs[@]}"
    ;;
  fuzz)
    work=$5 seconds=$6
    rm -rf "$work"
    mkdir -p "$work/corpus"
    # New inputs go to the first directory, the work copy, never into the repository.
    exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${inputs[@]}"
    ;;
  *)
    echo "usage: run_fuzzer.sh replay|fuzz FUZZER STARTING REGRESSIONS [WORK SECONDS]" >&2
    exit 2
    ;;
esac
