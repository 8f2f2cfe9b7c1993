#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The bash completion offers the subcommands, their options and formats as
# the program's own help names them.
# Usage: completion.sh PROGRAM COMPLETION_SCRIPT
set -euo pipefail
program=$1
script=$2
source /usr/share/bash-completion/bash_completion
source "$script"

complete_line() {
    COMP_LINE=$1
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_POINT=${#COMP_LINE}
    COMP_WORDS[0]=$program
    COMPREPLY=()
    _tovu_toolbox
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

fail=0
expect() {
    local line=$1 want=$2 got
    got=$(complete_line "$line")
    if [[ " $got " != *" $want "* ]]; then
        echo "FAIL: '$line' offers '$got', not '$want'" >&2
        fail=1
    fi
}
expect "tovu-toolbox seg" segcode
expect "tovu-toolbox seg" segmap
expect "tovu-toolbox segcode --fo" --format
expect "tovu-toolbox segmap --" --to-anode
expect "tovu-toolbox segcode --format " verilog
expect "tovu-toolbox --ver" --version
exit $fail
