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

for name in about blocks guess slide gomoku; do
    open_window "$name" >/dev/null || fail "no window $name"
done

sleep 1
reader names '^常用工具集锦$' '^关于我的应用程序$' '^Zintar' '^猜数字$' '^(拼数字|移动数字)$' '^五子棋$' || fail "controls without a name of their own"

kill -0 "$app_pid" || fail "the program ended"
echo "atspi_names: passed"
