#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Installs what the toolbox needs to build, run and test on Debian or Ubuntu.
# Usage: scripts/deps.sh [run|test]   (test adds the tools of the test suite)
set -euo pipefail

RUN_PKGS=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
          qt6-wayland libgl-dev libfontconfig-dev fonts-arphic-uming fonts-noto-cjk python3-fonttools
          qt6-translations-l10n)
TEST_PKGS=(xvfb xauth openbox xdotool xclip x11-utils desktop-file-utils appstream
           libbenchmark-dev clang libclang-rt-14-dev ninja-build imagemagick man-db
           dpkg-dev fakeroot file lintian x11proto-dev
           qt6ct qt6-gtk-platformtheme weston dbus-daemon at-spi2-core python3-pyatspi
           bash-completion
           sdcc sdcc-ucsim gcc-avr avr-libc simavr
           fonts-unifont unifont zlib1g-dev)

want=("${RUN_PKGS[@]}")
[ "${1:-run}" = test ] && want+=("${TEST_PKGS[@]}")

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This script installs packages on Debian or Ubuntu only." >&2
    echo "On this system, install the equivalents of: ${want[*]}" >&2
    echo "Then configure and build with: cmake -S . -B build && cmake --build build" >&2
    exit 2
fi

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
