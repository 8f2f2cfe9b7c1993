#!/usr/bin/env bash
# Installs what is missing, builds the toolbox with its tests and runs them.
#   scripts/test.sh             normal build, in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UBSan build, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --sanitize ]; then
    dir=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DTOOLBOX_SANITIZE=ON -DTOOLBOX_BENCH=OFF)
fi
cmake -S . -B "$dir" "${flags[@]}"
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
