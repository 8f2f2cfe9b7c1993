#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The soak's judgement of the program's log: a report fails it, and so does
# a log that is not there. Usage: bench/soak/sanitizer_check_test.sh
set -uo pipefail
. "$(dirname "$0")/common.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
expect() { # expect STATUS LOG CASE
    local status=0
    sanitizer_check "$2" 2>/dev/null || status=1
    if [ "$status" != "$1" ]; then echo "FAIL: $3" >&2; failed=1; fi
}
printf 'qt.qpa.xcb: a warning\n' >"$dir/clean.log"
printf 'x.cpp:12:5: runtime error: signed integer overflow\n' >"$dir/ubsan.log"
printf '==42==ERROR: AddressSanitizer: heap-use-after-free\n' >"$dir/asan.log"
: >"$dir/empty.log"
expect 0 "$dir/clean.log" "a log without reports passes"
expect 0 "$dir/empty.log" "an empty log passes"
expect 1 "$dir/ubsan.log" "an undefined-behaviour report fails"
expect 1 "$dir/asan.log" "an address-sanitizer report fails"
expect 1 "$dir/missing.log" "a missing log fails"
[ "$failed" = 0 ] && echo "sanitizer check: 5 passed, 0 failed"
exit "$failed"
