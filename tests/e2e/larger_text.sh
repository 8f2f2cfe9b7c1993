#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Larger text as users get it, by the desktop's scale: with Xft.dpi 144 the
# main window and the About window are one and a half times their size,
# drawn as the default layout scaled (nothing clipped or moved).
# Usage: larger_text.sh PATH_TO_TOOLBOX
. "$(dirname "$0")/xsession.sh"
require_tools compare convert
start_x
out=$TOOLBOX_E2E_ARTIFACTS

# shoot NAME: starts the toolbox, opens the About window and saves both
# windows as NAME-main.png and NAME-about.png.
shoot() {
    start_app "$program"
    local main about
    main=$(main_window) || fail "no main window"
    sleep 0.5
    import -window "$main" "$out/larger-$1-main.png"
    about=$(open_window about) || fail "no About window"
    sleep 0.5
    import -window "$about" "$out/larger-$1-about.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

size() { identify -format '%w %h\n' "$1"; }

# same_layout DEFAULT SCALED: the scaled picture, brought back to the default
# size, differs from it by little more than the glyphs' own rendering.
same_layout() {
    local w h error
    read -r w h < <(size "$1")
    convert "$2" -resize "${w}x${h}!" "$out/larger-back.png"
    error=$(compare -metric RMSE "$1" "$out/larger-back.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    echo "$(basename "$1"): RMSE $error"
    awk -v e="$error" 'BEGIN { exit !(e < 0.09) }'
}

program=$1
shoot default
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
shoot scaled

for window in main about; do
    read -r w1 h1 < <(size "$out/larger-default-$window.png")
    read -r w2 h2 < <(size "$out/larger-scaled-$window.png")
    echo "$window: ${w1}x${h1} at 96 dpi, ${w2}x${h2} at 144 dpi"
    # One and a half times, within the rounding of the scaled menu bar's height.
    [ $((w2 * 2)) -ge $((w1 * 3 - 3)) ] && [ $((w2 * 2)) -le $((w1 * 3 + 3)) ] \
        || fail "$window is ${w2} wide at 144 dpi, ${w1} at 96"
    [ $((h2 * 2)) -ge $((h1 * 3 - 6)) ] && [ $((h2 * 2)) -le $((h1 * 3 + 6)) ] \
        || fail "$window is ${h2} high at 144 dpi, ${h1} at 96"
    same_layout "$out/larger-default-$window.png" "$out/larger-scaled-$window.png" \
        || fail "$window at 144 dpi is not its default layout scaled"
done
kill -0 "$$"
echo "larger_text: passed"
