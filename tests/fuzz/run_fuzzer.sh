#!/usr/bin/env bash
# Runs one fuzzer.
#   run_fuzzer.sh replay FUZZER SEEDS REGRESSIONS
#       every seed and every kept regression input once
#   run_fuzzer.sh fuzz FUZZER SEEDS REGRESSIONS WORK SECONDS
#       fuzzes for SECONDS from a fresh copy of both in WORK; an input that breaks a property or
#       trips a sanitizer is kept as WORK/crash-* (or leak-*, timeout-*) and named in the output
# libFuzzer prints its random seed ("INFO: Seed: N"); -seed=N replays the same run.
set -euo pipefail

mode=$1 fuzzer=$2 seeds=$3 regressions=$4
inputs=("$seeds")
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
    echo "usage: run_fuzzer.sh replay|fuzz FUZZER SEEDS REGRESSIONS [WORK SECONDS]" >&2
    exit 2
    ;;
esac
