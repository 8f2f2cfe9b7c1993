#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The desktop entry offers one action per window of the program, in the
# program's order, each opening its window by id.
# Usage: check_actions.sh PROGRAM DESKTOP_ENTRY
set -eu
program=$1 entry=$2
ids=$("$program" --list-windows | cut -f1 | tr '\n' ';')
actions=$(sed -n 's/^Actions=//p' "$entry")
if [ "$ids" != "$actions" ]; then
    echo "Actions=$actions, but the program's windows are $ids" >&2
    exit 1
fi
for id in $(echo "$ids" | tr ';' ' '); do
    exec_line=$(sed -n "/^\[Desktop Action $id\]/,/^\[/s/^Exec=//p" "$entry")
    if [ "$exec_line" != "tovu-toolbox --window $id" ]; then
        echo "action $id runs '$exec_line'" >&2
        exit 1
    fi
done
