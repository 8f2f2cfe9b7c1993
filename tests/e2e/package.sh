#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The Debian package as a distribution would take it: configured from
# scratch, built with `--target package`, checked by lintian, installed with
# apt-get, started from /usr/bin under Xvfb until its main window maps, and
# removed again.
# Usage: tests/e2e/package.sh BUILD_DIR [CMAKE_OPTION...]
#   e.g. tests/e2e/package.sh build-deb
#        tests/e2e/package.sh build-deb-nofont -DTOOLBOX_BUNDLE_FONT=OFF
# Needs root or sudo (it installs the package); leaves the lintian report in
# BUILD_DIR/lintian.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$(dirname "$here")")
[ $# -ge 1 ] || { sed -n 's/^# Usage: //p' "$0" >&2; exit 2; }
build=$1
shift
. "$here/xsession.sh"
require_tools lintian dpkg-deb apt-get
TOOLBOX_E2E_ARTIFACTS=$(mkdir -p "$build" && cd "$build" && pwd)

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "$@" >/dev/null
cmake --build "$build" -j"${PACKAGE_BUILD_JOBS:-6}" --target package >"$build/package-build.log" 2>&1 \
    || { tail -n 30 "$build/package-build.log" >&2; fail "the package does not build"; }
deb=$(cd "$build" && ls "$PWD"/tovu-toolbox_*.deb)
echo "package: $(basename "$deb")"

# lintian: no error; its whole report is kept for the release note.
lintian --fail-on error --display-info --pedantic "$deb" 2>&1 | tee "$build/lintian.txt" \
    || fail "lintian reports errors"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for f in ./usr/bin/tovu-toolbox ./usr/share/man/man1/tovu-toolbox.1.gz \
         ./usr/share/doc/tovu-toolbox/copyright ./usr/share/doc/tovu-toolbox/changelog.gz \
         ./usr/share/applications/io.github.tovu.Toolbox.desktop \
         ./usr/share/metainfo/io.github.tovu.Toolbox.metainfo.xml; do
    grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
! grep -q '/toolbox$' <<<"$contents" || fail "the package installs a file named toolbox"
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends was not computed from the linked libraries"
if dpkg-deb -c "$deb" | grep -q ARPHICPL.TXT; then
    # The compiled-in face brings its licence; no font package is needed.
    ! grep -q 'fonts-' <<<"$depends" || fail "a build with its own face depends on a font package"
else
    grep -q 'fonts-arphic-uming | fonts-noto-cjk' <<<"$depends" || fail "no dependency on a CJK font"
fi

installed=0
remove() {
    if [ "$installed" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y tovu-toolbox >/dev/null || true
    fi
    cleanup
}
trap remove EXIT
# dpkg's lock may be held by another installation for a while.
for attempt in $(seq 30); do
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$deb" \
        >"$build/apt-install.log" 2>&1 && break
    [ "$attempt" = 30 ] && { cat "$build/apt-install.log" >&2; fail "the package does not install"; }
    sleep 10
    echo "waiting for dpkg ($attempt)" >&2
done
installed=1

[ "$(command -v tovu-toolbox)" = /usr/bin/tovu-toolbox ] || fail "tovu-toolbox is not on the path"
[ "$(env -u DISPLAY tovu-toolbox --version)" = "tovu-toolbox $(dpkg-deb -f "$deb" Version)" ] \
    || fail "the installed program reports another version"
man -w tovu-toolbox >/dev/null || fail "man does not find the manual page"

start_x
start_app /usr/bin/tovu-toolbox
win=$(find_window '^常用工具集锦$') || fail "the installed program opened no main window"
echo "main window $win mapped from /usr/bin/tovu-toolbox"
sleep 0.5
import -window "$win" "$build/installed-main-window.png" 2>/dev/null || true
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y tovu-toolbox >/dev/null || fail "the package does not remove"
installed=0
[ ! -e /usr/bin/tovu-toolbox ] || fail "/usr/bin/tovu-toolbox is left after removal"
echo "package: passed"
