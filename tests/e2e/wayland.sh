#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The toolbox on Wayland, in weston's headless compositor: the window test
# wayland_windows.cpp runs there on Qt's Wayland platform, and the program
# itself starts there and keeps running; then the window test again on an
# output scaled by 2, as a desktop set to larger text has it.
# Usage: wayland.sh PATH_TO_WAYLAND_WINDOWS_TEST PATH_TO_TOOLBOX
set -euo pipefail
: "${TOOLBOX_E2E_ARTIFACTS:=${TMPDIR:-/tmp}}"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
command -v weston >/dev/null && [ -e "$plugins/platforms/libqwayland-generic.so" ] \
    || { echo "skipped: needs weston and qt6-wayland" >&2; [ -z "${TOOLBOX_REQUIRE_TEST_TOOLS:-}" ] && exit 77; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$TOOLBOX_E2E_ARTIFACTS/toolbox-wayland.log" >&2 || true; exit 1; }

# start_weston SOCKET SCALE
start_weston() {
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$1" --scale="$2" --idle-time=0 \
        >"$TOOLBOX_E2E_ARTIFACTS/weston-$1.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$runtime/$1" ] && break; sleep 0.05; done
    [ -S "$runtime/$1" ] || fail "weston did not start"
}
start_weston toolbox-test 1
start_weston toolbox-test-scaled 2
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=toolbox-test-scaled QT_QPA_PLATFORM=wayland TOOLBOX_OUTPUT_SCALE=2 \
    "$1" >"$TOOLBOX_E2E_ARTIFACTS/toolbox-wayland.log" 2>&1 || fail "the windows on Wayland at scale 2"

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=toolbox-test QT_QPA_PLATFORM=wayland \
    "$1" >"$TOOLBOX_E2E_ARTIFACTS/toolbox-wayland.log" 2>&1 || fail "the windows on Wayland"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=toolbox-test QT_QPA_PLATFORM=wayland XDG_CONFIG_HOME=$(mktemp -d) \
    "$2" >"$TOOLBOX_E2E_ARTIFACTS/toolbox-wayland.log" 2>&1 &
app=$!
pids+=("$app")
sleep 2
kill -0 "$app" 2>/dev/null || fail "the program ended on Wayland"
echo "wayland: passed"
