#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Idle cost with all five windows open and no input: CPU share of one core and
# wake-ups per second, read from /proc; and resident memory against a minimal
# Qt Widgets window started in the same X server.
# Usage: bench/soak/idle.sh [BUILD_DIR] [SECONDS] [WINDOW...]   (default 60 s, all windows)
set -uo pipefail
here=$(dirname "$0")
build=${1:-build}
seconds=${2:-60}
shift 2 2>/dev/null || shift $#
. "$here/../../tests/e2e/xsession.sh"
. "$here/common.sh"
set +e
start_x
start_app "$build/shell/tovu-toolbox"
open_all "$@" || fail "windows did not open"
sleep 5

# One line per thread: id, CPU time in nanoseconds (the scheduler's own count,
# 0 where the kernel keeps none) and voluntary context switches.
threads() {
    local t
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(awk '{print $1}' "$t/schedstat" 2>/dev/null || echo 0)" \
            "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)"
    done
}
# What the threads spent between two of those lists: "nanoseconds switches".
# A thread that ended in between is left out; one that started counts whole.
spent() {
    awk 'NR == FNR {c[$1] = $2; w[$1] = $3; next}
         {dc += $2 - c[$1]; dw += $3 - w[$1]} END {printf "%d %d\n", dc, dw}' "$1" "$2"
}
# measure PID SECONDS: prints "nanoseconds switches" over that time; the
# nanoseconds come from utime + stime in clock ticks where schedstat is missing.
measure() {
    local before after ticks0 ticks1 result
    before=$(mktemp); after=$(mktemp)
    threads "$1" >"$before"; ticks0=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$2"
    threads "$1" >"$after"; ticks1=$(awk '{print $14 + $15}' "/proc/$1/stat")
    result=$(spent "$before" "$after")
    rm -f "$before" "$after"
    if [ -r "/proc/$1/schedstat" ]; then
        echo "$result"
    else
        echo "$(( (ticks1 - ticks0) * 1000000000 / $(getconf CLK_TCK) )) ${result#* }"
    fi
}
read -r dt dw < <(measure "$app_pid" "$seconds")
rss=$(rss_kib "$app_pid")

"$build/bench/startup/minimal_window" >/dev/null 2>&1 &
minimal=$!
pids+=("$minimal")
sleep 2
rss_min=$(rss_kib "$minimal")
kill "$minimal"

# The floor under the figure: the same window with one 100 ms timer, as often
# as the toolbox's fastest timer ticks, that does nothing; and one that
# repaints a small square at every tick, as often as the toolbox's windows
# repaint something between them (about ten times a second).
floor() {
    local pid ns
    "$build/bench/startup/minimal_window" --tick 100 "$@" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 2
    read -r ns _ < <(measure "$pid" "$seconds")
    kill "$pid"
    echo "$ns"
}
dt_floor=$(floor)
dt_repaint=$(floor --repaint)

awk -v dt="$dt" -v s="$seconds" -v dw="$dw" -v r="$rss" -v m="$rss_min" -v f="$dt_floor" -v fr="$dt_repaint" 'BEGIN {
    printf "idle CPU over %d s with the windows open: %.2f%% of one core (target <= 0.3%%)\n", s, 100 * dt / 1e9 / s
    printf "wake-ups: %.1f per second\n", dw / s
    printf "resident memory: %d KiB with the windows open, minimal window %d KiB, ratio %.2f (target <= 1.5)\n", r, m, r / m
    printf "floor: a minimal window with a 100 ms timer that does nothing: %.2f%% of one core\n", 100 * f / 1e9 / s
    printf "floor: the same, repainting a 20-pixel square at every tick: %.2f%% of one core\n", 100 * fr / 1e9 / s
}'
