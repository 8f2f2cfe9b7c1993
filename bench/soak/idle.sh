#!/usr/bin/env bash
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
start_app "$build/shell/toolbox"
open_all "$@" || fail "windows did not open"
sleep 5

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
hz=$(getconf CLK_TCK)
t0=$(ticks "$app_pid"); w0=$(wakeups "$app_pid")
sleep "$seconds"
t1=$(ticks "$app_pid"); w1=$(wakeups "$app_pid")
rss=$(rss_kib "$app_pid")

"$build/bench/startup/minimal_window" >/dev/null 2>&1 &
minimal=$!
pids+=("$minimal")
sleep 2
rss_min=$(rss_kib "$minimal")

awk -v dt=$((t1 - t0)) -v hz="$hz" -v s="$seconds" -v dw=$((w1 - w0)) -v r="$rss" -v m="$rss_min" 'BEGIN {
    printf "idle CPU over %d s with the windows open: %.2f%% of one core (target <= 0.3%%)\n", s, 100 * dt / hz / s
    printf "wake-ups: %.1f per second\n", dw / s
    printf "resident memory: %d KiB with the windows open, minimal window %d KiB, ratio %.2f (target <= 1.5)\n", r, m, r / m
}'
