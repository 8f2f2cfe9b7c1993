#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The scan-code frame in a real X server: keys typed into the key box show
# their keysym, Linux input code, HID usage and PS/2 make codes.
# Usage: scan_codes.sh PATH_TO_TOOLBOX
. "$(dirname "$0")/xsession.sh"
start_x
start_app "$1"

win=$(find_window '^常用工具集锦$') || fail "no main window"
xdotool windowfocus --sync "$win" || true
height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
top=$((height - 377))

# Rows of the frame: X11, evdev, HID, PS/2 1, PS/2 2, 26 pixels apart.
box_text() {
    click "$win" 384 $((top + 246 + 26 * $1))
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}

passed=0
check_key() {
    local key=$1
    shift
    click "$win" 142 $((top + 250))   # Text6
    xdotool key --clearmodifiers "$key"
    sleep 0.3
    local row=0 want got
    for want in "$@"; do
        got=$(box_text $row)
        [ "$got" = "$want" ] || fail "$key: box $row shows '$got', not '$want'"
        row=$((row + 1))
    done
    passed=$((passed + 1))
}

check_key a "a 0x61" "30 KEY_A" "0x04" "1E" "1C"
check_key F12 "F12 0xffc9" "88 KEY_F12" "0x45" "58" "07"
check_key Up "Up 0xff52" "103 KEY_UP" "0x52" "E0 48" "E0 75"
check_key KP_Enter "KP_Enter 0xff8d" "96 KEY_KPENTER" "0x58" "E0 1C" "E0 5A"
check_key Pause "Pause 0xff13" "119 KEY_PAUSE" "0x48" "E1 1D 45 E1 9D C5" "E1 14 77 E1 F0 14 F0 77"
check_key Control_R "Control_R 0xffe4" "97 KEY_RIGHTCTRL" "0xE4" "E0 1D" "E0 14"

# The window as the user sees it after a few keys.
click "$win" 142 $((top + 250))
xdotool key --clearmodifiers shift+a
sleep 0.3
import -window "$win" "$TOOLBOX_E2E_ARTIFACTS/scan-codes.png" 2>/dev/null || true

kill -0 "$app_pid" || fail "the program ended"
echo "scan_codes: $passed passed, 0 failed"
