#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Start-up time (program start to its window being managed by the window
# manager) and resident memory of the toolbox against a minimal Qt Widgets
# window, measured side by side under Xvfb with openbox.
# Usage: bench/startup/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
toolbox=$build/shell/tovu-toolbox
minimal=$build/bench/startup/minimal_window
[ -x "$toolbox" ] && [ -x "$minimal" ] || { echo "build $build first" >&2; exit 2; }

. "$(dirname "$0")/../../tests/e2e/xsession.sh"
start_x
export XDG_RUNTIME_DIR=$(mktemp -d)

# One run: prints "milliseconds rss_kib".
measure() {
    coproc SPY { exec xprop -spy -root _NET_CLIENT_LIST; }
    local spy_pid=$SPY_PID line t0 t1 pid rss
    read -r line <&"${SPY[0]}"          # the list as it is now
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    read -r line <&"${SPY[0]}"          # the list with the new window
    t1=$(date +%s%N)
    sleep 1                             # let it settle before reading memory
    rss=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status)
    kill "$pid" "$spy_pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wait "$spy_pid" 2>/dev/null || true
    echo "$(( (t1 - t0) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

tb=() mn=() mf=()
for _ in $(seq "$runs"); do
    mn+=("$(measure "$minimal")")
    mf+=("$(measure "$minimal" --measure-first)")
    tb+=("$(measure "$toolbox")")
done
tb_ms=$(printf '%s\n' "${tb[@]}" | cut -d' ' -f1 | median)
mn_ms=$(printf '%s\n' "${mn[@]}" | cut -d' ' -f1 | median)
mf_ms=$(printf '%s\n' "${mf[@]}" | cut -d' ' -f1 | median)
tb_rss=$(printf '%s\n' "${tb[@]}" | cut -d' ' -f2 | median)
mn_rss=$(printf '%s\n' "${mn[@]}" | cut -d' ' -f2 | median)
awk -v a="$tb_ms" -v b="$mn_ms" -v e="$mf_ms" -v c="$tb_rss" -v d="$mn_rss" -v n="$runs" 'BEGIN {
    printf "runs: %d (medians)\n", n
    printf "start-up: toolbox %d ms, minimal window %d ms, ratio %.2f (target <= 1.15)\n", a, b, a / b
    printf "  minimal window measuring its text before it appears: %d ms, ratio %.2f to the minimal window\n", e, e / b
    printf "resident memory: toolbox %d KiB, minimal window %d KiB, ratio %.2f (target <= 1.2)\n", c, d, c / d
}'
