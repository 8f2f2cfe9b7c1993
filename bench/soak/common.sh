# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Shared by the soak and idle measurements: opens every window of the toolbox
# from its system menu. Needs tests/e2e/xsession.sh sourced and start_app run.

# Menu rows of "系统": 移动 关闭 关于 Zintar 猜数字 拼数字 五子棋 (separators are skipped).
declare -A MENU_ROW=([about]=2 [blocks]=3 [guess]=4 [slide]=5 [gomoku]=6)
declare -A TITLE=([about]='^关于我的应用程序$' [blocks]='^Zintar' [guess]='^猜数字' [slide]='拼数字|移动数字' [gomoku]='五子棋')

main_window() { find_window '^常用工具集锦$'; }

# open_window NAME: chooses its entry from the main window's system menu.
open_window() {
    local main row
    main=$(main_window) || return 1
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+s
    sleep 0.3
    row=${MENU_ROW[$1]}
    for _ in $(seq "$row"); do xdotool key Down; done
    xdotool key Return
    find_window "${TITLE[$1]}" >/dev/null
}

# open_all [NAMES...]: all five windows, or the ones named.
open_all() {
    local name names=("$@")
    [ ${#names[@]} -gt 0 ] || names=(blocks guess slide gomoku about)
    for name in "${names[@]}"; do
        [ "$name" = none ] && continue
        # A game may greet the player with a question; Return answers it.
        open_window "$name" || { echo "could not open $name" >&2; return 1; }
        sleep 0.5
    done
}

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
