#!/usr/bin/env bash
# The main window in a real X server, driven from outside as a user drives it.
# Usage: main_window.sh PATH_TO_TOOLBOX
. "$(dirname "$0")/xsession.sh"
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

kill -0 "$app_pid" || fail "the program ended"
echo "main_window: 4 passed, 0 failed"
