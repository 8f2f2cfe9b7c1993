# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Shared by the soak and idle measurements: opens every window of the toolbox
# from its system menu (open_window, tests/e2e/xsession.sh). Needs
# tests/e2e/xsession.sh sourced and start_app run.

# open_all [NAMES...]: every window of the program's list (the About window
# last), or the ones named.
open_all() {
    local name names=("$@")
    load_windows || return 1
    if [ ${#names[@]} -eq 0 ]; then
        for name in "${WINDOWS[@]}"; do [ "$name" = about ] || names+=("$name"); done
        names+=(about)
    fi
    for name in "${names[@]}"; do
        [ "$name" = none ] && continue
        # A game may greet the player with a question; Return answers it.
        open_window "$name" >/dev/null || { echo "could not open $name" >&2; return 1; }
        sleep 0.5
    done
}

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# close_all PID: closes every window of the program, dialogs first, as the
# window manager's close does, until the program ends (up to 30 s). Escape
# first ends an open menu, which would take the keys.
close_all() {
    local w
    xdotool mouseup 1 mouseup 3 >/dev/null 2>&1
    for _ in $(seq 30); do
        for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tac); do
            [ -n "${SOAK_DEBUG:-}" ] && echo "close: $w $(xdotool getwindowname "$w" 2>/dev/null)" >&2
            xdotool windowactivate --sync "$w" >/dev/null 2>&1 || xdotool windowfocus --sync "$w" >/dev/null 2>&1
            xdotool key --clearmodifiers Escape alt+F4
        done
        for _ in $(seq 10); do
            kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
            sleep 0.1
        done
    done
    return 1
}

# sanitizer_check LOG: fails when the sanitizers reported into the
# program's log (standard error), printing it, and when there is no log:
# a missing log would hide every report.
sanitizer_check() {
    if [ ! -f "$1" ]; then
        echo "no log of the program at $1" >&2
        return 1
    fi
    if grep -E -q 'runtime error|Sanitizer' "$1"; then
        cat "$1" >&2
        echo "the sanitizers reported a fault" >&2
        return 1
    fi
}
