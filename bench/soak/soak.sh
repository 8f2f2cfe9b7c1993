#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Random input from outside for a bounded time, in a real X server: keys,
# clicks and drags inside each window, Escape and Enter for the dialogs.
# Passes when the program still runs at the end, its resident memory grew
# by less than 2 MiB after the first minute, it ends when its windows are
# closed, and its log holds no sanitizer report.
# Usage: bench/soak/soak.sh [PATH_TO_TOOLBOX] [SECONDS]   (default 600 s)
# SOAK_WINDOWS="blocks gomoku" opens only those (default: all five).
# With SOAK_MEMORY_GATE=0 the growth is reported but not judged: a sanitizer
# build holds freed memory in quarantine, so its growth says nothing.
set -uo pipefail
here=$(dirname "$0")
toolbox=${1:-build/shell/tovu-toolbox}
seconds=${2:-600}
. "$here/../../tests/e2e/xsession.sh"
. "$here/common.sh"
# A sanitizer build's reports: leaks inside system libraries are the
# libraries' own (the suppressions the test suite uses), the rest with stacks.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$here/../.." && pwd)/.ci/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
set +e
start_x
start_app "$toolbox"
windows=(${SOAK_WINDOWS:-blocks guess slide gomoku about})
open_all "${windows[@]}" || fail "windows did not open"
# The program's own pid, also when a wrapper (a profiler) started it.
main=$(main_window) || fail "no main window"
app_pid=$(xdotool getwindowpid "$main") || fail "no pid for the main window"

keys=(Left Right Up Down space Return Escape Tab 1 2 3 4 5 6 7 8 9 0 a f BackSpace F1 F2 F3)
start=$(date +%s)
baseline=""
events=0
while :; do
    now=$(date +%s)
    elapsed=$((now - start))
    [ "$elapsed" -ge "$seconds" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $elapsed s and $events events"
    if [ -z "$baseline" ] && [ "$elapsed" -ge 60 ]; then
        baseline=$(rss_kib "$app_pid")
    fi
    if [ "$elapsed" -ge "${next_sample:=30}" ]; then
        echo "soak: ${elapsed} s, ${events} events, resident memory $(rss_kib "$app_pid") KiB"
        next_sample=$((next_sample + 30))
    fi
    mapfile -t wins < <(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null)
    [ ${#wins[@]} -gt 0 ] || { sleep 0.2; continue; }
    w=${wins[RANDOM % ${#wins[@]}]}
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -gt 4 ] && [ "${HEIGHT:-0}" -gt 4 ] || continue
    xdotool windowactivate "$w" >/dev/null 2>&1 || xdotool windowfocus "$w" >/dev/null 2>&1
    # The main window must stay: no clicks on its menu bar and no right
    # clicks (its system menu holds 关闭). Games that close are reopened.
    ytop=0 button=$((RANDOM % 3 == 0 ? 3 : 1))
    if [ "$w" = "$main" ]; then
        ytop=$((HEIGHT - 377)) button=1
    fi
    rx() { echo $((RANDOM % WIDTH)); }
    ry() { echo $((ytop + RANDOM % (HEIGHT - ytop))); }
    case $((RANDOM % 4)) in
        0|1) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" ;;
        2) xdotool mousemove --window "$w" "$(rx)" "$(ry)" click "$button" ;;
        3) xdotool mousemove --window "$w" "$(rx)" "$(ry)" mousedown 1 \
                   mousemove --window "$w" "$(rx)" "$(ry)" mouseup 1 ;;
    esac
    events=$((events + 1))
    # Keep the windows open: if a game closed itself, open it again now and then.
    if [ $((events % 200)) -eq 0 ]; then
        for name in "${windows[@]}"; do
            [ "$name" = about ] && continue
            window_open "$name" || open_window "$name" >/dev/null 2>&1
        done
    fi
done
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
[ "$events" -gt 0 ] || fail "no input reached the windows"
final=$(rss_kib "$app_pid")
# The program ends as a user ends it, so the leak check at its exit runs too.
close_all "$app_pid" || fail "the program did not end when its windows were closed"
sanitizer_check "$TOOLBOX_E2E_ARTIFACTS/tovu-toolbox-e2e.log" || fail "the sanitizer check failed"
[ -n "$baseline" ] || baseline=$final
growth=$((final - baseline))
echo "soak: ${seconds} s, ${events} events, resident memory ${baseline} KiB after the first minute, ${final} KiB at the end (growth ${growth} KiB)"
if [ "${SOAK_MEMORY_GATE:-1}" != 0 ]; then
    [ "$growth" -lt 2048 ] || fail "resident memory grew by ${growth} KiB"
fi
echo "soak: 1 passed, 0 failed"
