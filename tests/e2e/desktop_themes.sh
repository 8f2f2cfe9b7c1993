#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The main window under the platform themes people run: qt6ct with a large
# font looks exactly as without a theme (the clock aside), and GTK's dark
# Adwaita leaves every text readable, in the main window and the number game.
# Usage: desktop_themes.sh PATH_TO_TOOLBOX
. "$(dirname "$0")/xsession.sh"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
for theme in libqt6ct.so libqgtk3.so; do
    [ -e "$plugins/platformthemes/$theme" ] || skip "platform theme $theme is not installed"
done
start_x

# shot NAME ENV...: starts the program in the environment given, saves its main
# window as NAME.png with the clock painted over, and leaves it running.
shot() {
    local name=$1; shift
    start_app env "$@" "$program"
    win=$(find_window '^常用工具集锦$') || fail "no main window ($name)"
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    sleep 1
    height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
    top=$((height - 377))
    import -window "$win" "$TOOLBOX_E2E_ARTIFACTS/desktop-$name-raw.png"
    convert "$TOOLBOX_E2E_ARTIFACTS/desktop-$name-raw.png" -fill magenta \
        -draw "rectangle 368,$((top + 184)) 480,$((top + 208))" "$TOOLBOX_E2E_ARTIFACTS/desktop-$name.png"
}
program=$1

# contrast FILE X Y W H: the contrast ratio, by the WCAG formula, of the
# commonest colour of an area (its background) and the colour that stands
# out from it most on at least three pixels (its text).
contrast() {
    convert "$1" -crop "$4x$5+$2+$3" -depth 8 -format %c histogram:info:- |
        sed -n 's/^ *\([0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk 'function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
             { n[NR] = $1; l[NR] = 0.2126 * lin($2) + 0.7152 * lin($3) + 0.0722 * lin($4)
               if ($1 > most) { most = $1; bg = NR } }
             END { best = 1
                   for (i in n) if (n[i] >= 3) {
                       a = l[i] > l[bg] ? l[i] : l[bg]; b = l[i] > l[bg] ? l[bg] : l[i]
                       r = (a + 0.05) / (b + 0.05); if (r > best) best = r }
                   printf "%.2f\n", best }'
}
# The GTK theme draws glyphs with light hinting: the one-pixel strokes of the
# Song face fall across two pixels and never reach the text's full colour, so
# the rendered pixels are held to 3:1. The window tests check the colours
# themselves against 4.5:1.
readable() {
    local ratio
    ratio=$(contrast "$@")
    awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' || fail "$1 at $2,$3 ${4}x$5: contrast $ratio:1"
}

shot plain
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

# A private qt6ct configuration with a 14-point general font.
conf=$(mktemp -d)
mkdir -p "$conf/qt6ct"
cat >"$conf/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,14,-1,5,50,0,0,0,0,0"
general="DejaVu Sans,14,-1,5,50,0,0,0,0,0"
CONF
shot qt6ct XDG_CONFIG_HOME="$conf" QT_QPA_PLATFORMTHEME=qt6ct
compare -metric AE "$TOOLBOX_E2E_ARTIFACTS/desktop-plain.png" "$TOOLBOX_E2E_ARTIFACTS/desktop-qt6ct.png" \
    "$TOOLBOX_E2E_ARTIFACTS/desktop-qt6ct-diff.png" 2>"$TOOLBOX_E2E_ARTIFACTS/desktop-qt6ct-ae.txt" \
    || fail "under qt6ct the main window differs in $(cat "$TOOLBOX_E2E_ARTIFACTS/desktop-qt6ct-ae.txt") pixels"
# The launcher in the menu bar still opens the About window.
open_window about >/dev/null || fail "under qt6ct the menu 系统(S) did not open the About window"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

shot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
dark="$TOOLBOX_E2E_ARTIFACTS/desktop-dark.png"
# The theme is in force: the window's background is dark.
bg=$(convert "$dark" -crop 1x1+4+$((top + 370)) -colorspace gray -format '%[fx:maxima]' info:)
awk -v b="$bg" 'BEGIN { exit !(b < 0.3) }' || fail "the dark theme did not reach the window (background $bg)"
readable "$dark" 30 $((top + 32)) 55 15      # segment a and its port line
readable "$dark" 31 $((top + 159)) 54 13     # segment d
readable "$dark" 140 $((top + 40)) 53 29     # 共阴
readable "$dark" 208 $((top + 40)) 53 29     # 共阳
readable "$dark" 127 $((top + 74)) 140 80    # the code text
readable "$dark" 305 $((top + 28)) 45 14     # the first digit entry
readable "$dark" 200 $((top + 188)) 150 16   # 始终在窗口的最前面
readable "$dark" 30 $((top + 258)) 40 16     # 按键

# The number game: its prompt and its digit buttons.
game=$(open_window guess) || fail "no number game"
sleep 1
gh=$(xdotool getwindowgeometry --shell "$game" | sed -n 's/^HEIGHT=//p')
gtop=$((gh - 318))
import -window "$game" "$TOOLBOX_E2E_ARTIFACTS/desktop-dark-guess.png"
readable "$TOOLBOX_E2E_ARTIFACTS/desktop-dark-guess.png" 12 $((gtop + 123)) 120 18   # the prompt in Text1
readable "$TOOLBOX_E2E_ARTIFACTS/desktop-dark-guess.png" 10 $((gtop + 10)) 165 35    # 重新开局(F2)

kill -0 "$app_pid" || fail "the program ended"
echo "desktop_themes: passed"
