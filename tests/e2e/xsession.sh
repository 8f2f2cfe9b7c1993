# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Sourced by the end-to-end tests: a private X server with a small EWMH window
# manager, torn down on exit. Sets DISPLAY.
set -euo pipefail
: "${TOOLBOX_E2E_ARTIFACTS:=${TMPDIR:-/tmp}}"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The exit status by which a test says that it could not run here.
SKIP_CODE=77

# require_tools: ends the test as skipped when a tool it drives is missing.
require_tools() {
    local tool missing=()
    for tool in Xvfb openbox xdotool xprop xclip import "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || skip "missing ${missing[*]}"
}

# skip REASON: ends the test as skipped, or as failed where the build asked
# for every test tool.
skip() {
    echo "skipped: $*" >&2
    [ -z "${TOOLBOX_REQUIRE_TEST_TOOLS:-}" ] || exit 1
    exit "$SKIP_CODE"
}

start_x() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    # The window manager is up once it has claimed the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "window manager did not start" >&2
    return 1
}

# start_app [env VAR=VALUE...] PROGRAM: starts it as a user would and
# records its pid in app_pid and the program in app_program.
WINDOWS=()
start_app() {
    app_program=${*: -1}
    XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) "$@" >"$TOOLBOX_E2E_ARTIFACTS/tovu-toolbox-e2e.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
}

fail() {
    echo "FAIL: $*" >&2
    import -window root "$TOOLBOX_E2E_ARTIFACTS/tovu-toolbox-e2e-failure.png" 2>/dev/null || true
    exit 1
}

# wait_for COMMAND...: retries for up to five seconds.
wait_for() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
    return 1
}

# find_window TITLE_REGEX: prints the id of the program's visible window with
# that title, waiting up to ten seconds; fails at once if the program ended.
find_window() {
    local id
    for _ in $(seq 200); do
        kill -0 "$app_pid" 2>/dev/null || { cat "$TOOLBOX_E2E_ARTIFACTS/tovu-toolbox-e2e.log" >&2; return 1; }
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# click WINDOW X Y: a left click at window coordinates.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

has_above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# load_windows: the program's windows in menu order, from its --list-windows:
# WINDOWS (their ids), MENU_KEY (the menu's shortcut) and MENU_ROW (the
# entry's row in its menu, counted from 0 without separators; the system menu
# begins with 移动 and 关闭).
load_windows() {
    local id menu caption system=2 tools=0
    WINDOWS=()
    declare -gA MENU_KEY=() MENU_ROW=() WINDOW_XID=()
    while IFS=$'\t' read -r id menu caption; do
        WINDOWS+=("$id")
        if [ "$menu" = tools ]; then
            MENU_KEY[$id]=alt+t MENU_ROW[$id]=$tools
            tools=$((tools + 1))
        else
            MENU_KEY[$id]=alt+s MENU_ROW[$id]=$system
            system=$((system + 1))
        fi
    done < <("$app_program" --list-windows)
    [ ${#WINDOWS[@]} -gt 0 ]
}

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort; }

# window_open NAME: whether the window that open_window opened is showing.
window_open() {
    [ -n "${WINDOW_XID[$1]:-}" ] && visible_windows | grep -qx "${WINDOW_XID[$1]}"
}

main_window() { find_window '^常用工具集锦$'; }

# open_window NAME: chooses its entry from the main window's menu and prints
# the X id of the window it opened (or brought to the front).
open_window() {
    local main before id
    [ ${#WINDOWS[@]} -gt 0 ] || load_windows || return 1
    [ -n "${MENU_ROW[$1]:-}" ] || { echo "no window $1" >&2; return 1; }
    main=$(main_window) || return 1
    before=$(visible_windows)
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers "${MENU_KEY[$1]}"
    sleep 0.3
    for _ in $(seq "${MENU_ROW[$1]}"); do xdotool key Down; done
    xdotool key Return
    for _ in $(seq 200); do
        id=$(comm -13 <(echo "$before") <(visible_windows) | head -n1)
        [ -z "$id" ] && window_open "$1" && id=${WINDOW_XID[$1]}
        if [ -n "$id" ]; then
            WINDOW_XID[$1]=$id
            echo "$id"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
