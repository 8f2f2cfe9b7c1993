#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# SECONDS (default 30) over a fresh copy of its seed corpus. Fails on any
# crash, hang, leak, sanitizer report or broken invariant; the input that
# caused it is left in build-fuzz/crashes/<target>/.
#
#   fuzz/run.sh [SECONDS]
#   FUZZ_JOBS=2 fuzz/run.sh 300     # two targets at a time
#   FUZZ_TARGETS="fuzz_slide" fuzz/run.sh 60
set -euo pipefail

seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
parallel=${FUZZ_JOBS:-1}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTOOLBOX_FUZZ=ON -DBUILD_TESTING=OFF -DTOOLBOX_BENCH=OFF -DTOOLBOX_BUNDLE_FONT=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_PARALLEL:-4}" --target fuzzers

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

targets=${FUZZ_TARGETS:-$(cat "$build/fuzz/fuzz-targets.txt")}
results=$build/results
rm -rf "$results"
mkdir -p "$results" "$build/logs"

run_one() {
    local target=$1
    local corpus=$build/corpus/$target crashes=$build/crashes/$target log=$build/logs/$target.log
    rm -rf "$corpus"
    mkdir -p "$corpus" "$crashes"
    if [ -d "$here/corpus/$target" ]; then
        cp "$here/corpus/$target/"* "$corpus/"
    else
        echo "$target: no seed corpus in fuzz/corpus/$target" >&2
    fi
    local verdict=ok
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1 || verdict=FAILED
    local runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    printf '%-14s %-6s %12s runs %8s/s\n' "$target" "$verdict" "${runs:-?}" "${rate:-?}" >"$results/$target"
    [ "$verdict" = ok ]
}

status=0
running=0
for target in $targets; do
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done

cat "$results"/*
if [ "$status" -ne 0 ]; then
    for r in "$results"/*; do
        if grep -q FAILED "$r"; then
            target=$(basename "$r")
            echo "--- $target: end of $build/logs/$target.log"
            tail -n 60 "$build/logs/$target.log"
        fi
    done
fi
exit "$status"
