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
