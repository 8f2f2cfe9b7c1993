#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Adds the licence and copyright lines to every tracked source, CMake and
# script file that lacks them; running it again changes nothing.
#   scripts/spdx.sh           add the missing lines
#   scripts/spdx.sh --check   list the files that lack them; fails if any do
set -euo pipefail
cd "$(dirname "$0")/.."

LICENSE_ID=MIT
COPYRIGHT="2026 Tovu"

mode=add
case "${1:-}" in
    "") ;;
    --check) mode=check ;;
    *) sed -n 's/^#   //p' "$0" >&2; exit 2 ;;
esac

# The comment leader of a file, or nothing for a file that is not covered.
leader() {
    case "$1" in
        *.cpp|*.h) echo "//" ;;
        *.cmake|*/CMakeLists.txt|CMakeLists.txt|*.sh|*.py|.ci/run) echo "#" ;;
    esac
}

# Whether the file already names its licence near the top.
has_header() { head -n 5 "$1" | grep -q 'SPDX-License-Identifier:'; }

add_header() {
    local file=$1 c=$2 tmp
    tmp=$(mktemp)
    {
        # A script's first line stays its interpreter line.
        if head -n 1 "$file" | grep -q '^#!'; then
            head -n 1 "$file"
            printf '%s SPDX-License-Identifier: %s\n%s SPDX-FileCopyrightText: %s\n' "$c" "$LICENSE_ID" "$c" "$COPYRIGHT"
            tail -n +2 "$file"
        else
            printf '%s SPDX-License-Identifier: %s\n%s SPDX-FileCopyrightText: %s\n' "$c" "$LICENSE_ID" "$c" "$COPYRIGHT"
            [ "$c" = "//" ] && echo
            cat "$file"
        fi
    } >"$tmp"
    # Keeps the file's mode (scripts stay executable).
    cat "$tmp" >"$file"
    rm -f "$tmp"
}

missing=0
while IFS= read -r -d '' file; do
    c=$(leader "$file")
    [ -n "$c" ] && [ -f "$file" ] || continue
    has_header "$file" && continue
    if [ "$mode" = check ]; then
        echo "$file"
        missing=$((missing + 1))
    else
        add_header "$file" "$c"
        echo "added: $file"
    fi
done < <(git ls-files -z)

if [ "$mode" = check ] && [ "$missing" -gt 0 ]; then
    echo "$missing file(s) lack SPDX lines: run scripts/spdx.sh" >&2
    exit 1
fi
