#!/usr/bin/env bash
# Installs what is missing, builds the toolbox and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOLBOX_TESTS=OFF -DTOOLBOX_BENCH=OFF
cmake --build build -j"$(nproc)" --target toolbox
exec build/shell/toolbox "$@"
