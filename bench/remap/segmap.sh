#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Time and peak memory of the command line's re-map of a 100 MB table, a C
# array on one line and a hex dump, each into the calculator's two lines and
# into a C array.
# Usage: bench/remap/segmap.sh [build folder] [megabytes]
set -eu
build=${1:-build}
mb=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$mb" <<'PY'
import sys
folder, size = sys.argv[1], int(sys.argv[2]) << 20
with open(folder + "/c.txt", "w") as f:
    f.write("unsigned char code led[] = {" + ", ".join("0x%02X" % ((i * 37 + 11) & 255) for i in range(size // 6)) + "};\n")
with open(folder + "/dump.txt", "w") as f:
    f.write(" ".join("%02X" % ((i * 37 + 11) & 255) for i in range(size // 3)) + "\n")
PY
for table in c dump; do
    for format in table c; do
        /usr/bin/time -f "$table -> $format: %e s, %M KB" "$build/shell/tovu-toolbox" segmap \
            --from 01234567 --to 31204567 --to-anode --format "$format" <"$work/$table.txt" >/dev/null
    done
done
