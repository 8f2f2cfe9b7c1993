#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Installs what is missing, builds the toolbox with its tests and benchmarks
# and runs the tests. Every test tool is required, so nothing is skipped.
#   scripts/test.sh             normal build, in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UBSan build, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLBOX_BENCH=ON)
if [ "${1:-}" = --sanitize ]; then
    dir=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DTOOLBOX_SANITIZE=ON -DTOOLBOX_BENCH=OFF)
fi
cmake -S . -B "$dir" "${flags[@]}" -DBUILD_TESTING=ON -DTOOLBOX_REQUIRE_TEST_TOOLS=ON
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
