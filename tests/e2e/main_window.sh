#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The main window in a real X server, driven from outside as a user drives it.
# Usage: main_window.sh PATH_TO_TOVU_TOOLBOX
. "$(dirname "$0")/xsession.sh"
require_tools
start_x
start_app "$1"

win=$(find_window '^常用工具集锦$') || fail "no main window"
xdotool windowfocus --sync "$win" || true

wait_for has_above "$win" || fail "main window is not in the topmost band"

# Client coordinates: the menu bar sits above the 377-pixel-high client area.
height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
top=$((height - 377))

click "$win" 192 $((top + 196))   # Check1 off
wait_for bash -c "! xprop -id $win _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" \
    || fail "unchecking the box left the window on top"
click "$win" 192 $((top + 196))   # Check1 on again
wait_for has_above "$win" || fail "checking the box did not put the window back on top"

click "$win" 57 $((top + 39))     # segment a
click "$win" 200 $((top + 121))   # the code text
expected=$'/*  \n二进制: 00000001\n十进制: 1\n16进制: 0x1\n*/'
wait_for bash -c '[ "$(xclip -o -selection clipboard)" = "$0" ]' "$expected" \
    || fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)'"

# The clock: its pixels change within two seconds.
clock_pixels() { import -window "$win" -crop "113x25+368+$((top + 184))" rgb:- | md5sum; }
first=$(clock_pixels)
sleep 2.1
[ "$(clock_pixels)" != "$first" ] || fail "the clock did not change"

# The key-code panel: Shift+a typed into the key box.
panel_region() { import -window "$win" -crop "$1" rgb:- | md5sum; }
modifiers_before=$(panel_region "145x25+20+$((top + 332))")
click "$win" 142 $((top + 250))           # Text6
xdotool key --clearmodifiers shift+a
sleep 0.3
copy_box() {
    click "$win" 142 "$1"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
[ "$(copy_box $((top + 282)))" = 65 ] || fail "the decimal code box does not hold 65"
[ "$(copy_box $((top + 314)))" = 41 ] || fail "the hexadecimal code box does not hold 41"
[ "$(panel_region "145x25+20+$((top + 332))")" != "$modifiers_before" ] || fail "no modifier name shown"

# The About window: topmost while the main window is not, and back again.
about=$(open_window about) || fail "no About window"
wait_for has_above "$about" || fail "the About window is not topmost"
wait_for bash -c "! xprop -id $win _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" \
    || fail "the main window stayed topmost under the About window"
# Closed as a user closes it: the window manager asks it to close.
xdotool windowactivate --sync "$about" 2>/dev/null || xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+F4
wait_for bash -c "! xdotool search --onlyvisible --name '^关于我的应用程序$'" || fail "the About window did not close"
wait_for has_above "$win" || fail "the main window is not topmost after the About window closed"

kill -0 "$app_pid" || fail "the program ended"
echo "main_window: 9 passed, 0 failed"
