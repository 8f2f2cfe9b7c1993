#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The toolbox as a screen reader reads it over AT-SPI: every focusable
# control of every window has a name of its own, and the context menu of the
# decimal code box reads in Chinese.
# Usage: atspi_names.sh PATH_TO_TOOLBOX
. "$(dirname "$0")/xsession.sh"
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${TOOLBOX_IN_DBUS:-}" ]; then
    command -v dbus-run-session >/dev/null && [ -x "$launcher" ] \
        && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || skip "needs dbus-run-session, at-spi2-core and python3-pyatspi"
    TOOLBOX_IN_DBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
start_x
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
start_app env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1"
win=$(find_window '^常用工具集锦$') || fail "no main window"
reader() { /usr/bin/python3 "$(dirname "$0")/atspi_names.py" "$app_pid" "$@"; }

# The context menu of the decimal code box, from the keyboard.
xdotool windowfocus --sync "$win"
height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
click "$win" 142 $((height - 377 + 282))
entries=$(reader menu "Menu Down") || fail "no context menu on the decimal code box"
echo "$entries" | grep -q '复制' || fail "the context menu reads: $entries"
! echo "$entries" | grep -Eqi 'copy|paste|select all' || fail "the context menu reads: $entries"
xdotool key Escape

# A rewiring: a right click on segment a gives it line 3 and d line 0, and a
# screen reader is told both new names.
xdotool windowfocus --sync "$win"
renamed=$(reader renames "mousemove --window $win 57 $((height - 338)) click 3" "type 3" "key Return") \
    || fail "no names read"
echo "$renamed" | grep -qx 'a0段，口线P13' || fail "segment a was not renamed: $renamed"
echo "$renamed" | grep -qx 'd3段，口线P10' || fail "segment d was not renamed: $renamed"

# Every window of the program's list, each found by the title it shows.
load_windows || fail "the program lists no windows"
titles=('^常用工具集锦$')
for name in "${WINDOWS[@]}"; do
    id=$(open_window "$name") || fail "no window $name"
    titles+=("^$(xdotool getwindowname "$id" | sed 's/[][\\.^$*+?(){}|]/\\&/g')\$")
done

sleep 1
reader names "${titles[@]}" || fail "controls without a name of their own"

kill -0 "$app_pid" || fail "the program ended"
echo "atspi_names: passed"
