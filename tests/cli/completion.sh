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
    # The line as typed with the program's path for its name, so that the
    # cursor's position matches the words.
    COMP_LINE=$program${1#tovu-toolbox}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_POINT=${#COMP_LINE}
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
expect "tovu-toolbox --window go" gomoku
expect "tovu-toolbox cr" crc
expect "tovu-toolbox crc --model CRC-16/M" CRC-16/MODBUS
expect "tovu-toolbox crc --model CRC-16/M" CRC-16/MAXIM-DOW
expect "tovu-toolbox crc --model CRC-16/CC" CRC-16/CCITT-FALSE
expect "tovu-toolbox crc --model CRC-16/MODBUS --refin " false
expect "tovu-toolbox sum --kind " lrc
expect "tovu-toolbox timer --co" --core
expect "tovu-toolbox timer --core " stc12T
expect "tovu-toolbox timer --format " json
expect "tovu-toolbox baud --smod " 1
expect "tovu-toolbox delay --core " 6T
expect "tovu-toolbox glyph --pre" --preset
expect "tovu-toolbox glyph --preset " ssd1306
expect "tovu-toolbox glyph --layout " rowband
if fc-list : family | grep -qx 'WenQuanYi Bitmap Song'; then
    expect "tovu-toolbox glyph --font WenQuanYi" 'WenQuanYi\ Bitmap\ Song'
fi
expect "tovu-toolbox image --colour rgb5" rgb565le
expect "tovu-toolbox segcode --preset " tm1638-ca
# A value list is all that is offered: the 8052 timer's prose gives none,
# and a clock's value is not a file.
refuse() {
    local line=$1 unwanted=$2 got
    got=$(complete_line "$line")
    if [[ " $got " == *" $unwanted "* ]]; then
        echo "FAIL: '$line' offers '$unwanted' among '$got'" >&2
        fail=1
    fi
}
refuse "tovu-toolbox delay --core " stm32
refuse "tovu-toolbox timer --mode " mode
refuse "tovu-toolbox crc --model CRC-16/M" CRC-32/ISO-HDLC
exit $fail
