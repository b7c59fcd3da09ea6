#!/usr/bin/env bash

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make deb's package, built by CPack into a folder of the test's own: lintian
# finds no error in it, it holds the program and its files where Debian has
# them, and the program extracted from it runs with an empty home.
#
# deb_test.sh BUILD_FOLDER APP_ID
set -u -o pipefail

build=$1 app_id=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/stihoplet-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.out" 2>&1; then
    cat "$work/cpack.out"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
deb=$(ls "$work"/out/stihoplet_*.deb)

# lintian: no error (warnings and notes are told, not failed).
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges')
echo "$lintian_out"
grep -q '^E: ' <<< "$lintian_out" && fail "lintian reports errors"

# What it holds, and what it needs.
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./||')
for path in usr/bin/stihoplet usr/share/stihoplet/cool.txt usr/share/stihoplet/grammar.tsv \
    usr/share/stihoplet/onegin usr/share/stihoplet/sonnet usr/share/stihoplet/ballad \
    usr/share/stihoplet/dactyl "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    usr/share/man/man1/stihoplet.1.gz usr/share/man/ru/man1/stihoplet.1.gz \
    usr/share/doc/stihoplet/copyright usr/share/doc/stihoplet/changelog.gz \
    usr/share/doc/stihoplet/manual.md usr/share/doc/stihoplet/manual.ru.md \
    usr/share/doc/stihoplet/NOTICE; do
    grep -qxF "$path" <<< "$contents" || fail "the package lacks /$path"
done
outside=$(grep -v '^usr/\(bin\|share\)\(/\|$\)' <<< "$contents" | grep -v '^usr/$' | grep -v '^$')
[ -z "$outside" ] || fail "the package holds files outside /usr/bin and /usr/share: $outside"
grep -q '\.installed' <<< "$contents" && fail "the package holds install's record"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6core6 libstdc++6 libqt6svg6; do
    grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done
grep -qxF 'Exec="/usr/bin/stihoplet"' <(dpkg-deb --fsys-tarfile "$deb" |
    tar -xOf - "./usr/share/applications/$app_id.desktop") || fail "the launcher does not start /usr/bin/stihoplet"

# The program from the package, with an empty home: it makes its data
# folder there, fills it and writes verse.
dpkg-deb --extract "$deb" "$work/root"
mkdir -p "$work/home"
verse=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" "$work/root/usr/bin/stihoplet" \
    --form rubai --seed 1 2>&1) || fail "the packaged program: $verse"
[ "$(grep -c '^ *\*\*\*$' <<< "$verse")" = 1 ] || fail "the packaged program wrote no rubai: $verse"
cmp -s "$work/home/.local/share/stihoplet/cool.txt" "$work/root/usr/share/stihoplet/cool.txt" ||
    fail "the packaged program did not copy its dictionary into the data folder"

[ "$failures" = 0 ] || { echo "$failures checks failed"; exit 1; }
echo "deb: every check passed"
