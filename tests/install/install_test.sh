#!/usr/bin/env bash

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make install and make uninstall, run into folders of the test's own: the
# install prefix (with a space and Cyrillic letters in its path, as a
# user's folder may have), XDG_DATA_HOME and HOME, so the user's own
# installed folder and menu are never read or written.
#
# install_test.sh CASE BUILD_FOLDER SOURCE_FOLDER SHIPPED_FOLDER APP_ID
#   fresh           what one install puts where, that it runs and validates,
#                   and that a staged install writes nothing outside its stage
#   reinstall       installing again keeps what the user changed
#   data_folder     the installed program's folder for the user's files
#   uninstall       uninstall removes install's own files and nothing else
#   hostile_record  uninstall stays in its prefix whatever its record says
set -u -o pipefail

case_name=$1 build=$2 source=$3 shipped=$4 app_id=$5

work=$(mktemp -d "${TMPDIR:-/tmp}/stihoplet-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/мои стихи"
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
# make uninstall runs a make of its own, which must not take the jobs of the
# make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
same() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }
holds() { [ "$(cat "$1")" = "$2" ] || fail "$1 does not hold \"$2\""; }
# The files and folders under $1, one a line, sorted.
listing() { [ ! -d "$1" ] || (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }
expect_listing() {
    local actual
    actual=$(listing "$1")
    [ "$actual" = "$2" ] || fail "$1 holds:
$actual
instead of:
$2"
}
# Installs into $1 with the output in $work/install.out.
install_into() {
    if ! cmake --install "$build" --prefix "$1" > "$work/install.out" 2>&1; then
        cat "$work/install.out"
        fail "install into $1 failed"
    fi
}
kept_lines() { grep '^Kept ' "$work/install.out"; }
uninstall_from() {
    if ! make -s -C "$source" uninstall PREFIX="$1" > "$work/uninstall.out" 2>&1; then
        cat "$work/uninstall.out"
        fail "uninstall from $1 failed"
    fi
}

schemes="ballad dactyl onegin sonnet"
share="$prefix/share/stihoplet"
installed_files="bin/stihoplet
share/applications/$app_id.desktop
$(cd "$source" && ls LICENSES/*.txt | sed 's|^|share/doc/stihoplet/|')
share/doc/stihoplet/NOTICE
share/doc/stihoplet/changelog.gz
share/doc/stihoplet/copyright
share/doc/stihoplet/manual.md
share/doc/stihoplet/manual.ru.md
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/stihoplet.1.gz
share/man/ru/man1/stihoplet.1.gz
share/metainfo/$app_id.metainfo.xml
share/stihoplet/ballad
share/stihoplet/cool.txt
share/stihoplet/dactyl
share/stihoplet/grammar.tsv
share/stihoplet/onegin
share/stihoplet/sonnet"
record_files="share/stihoplet/.installed.folders
share/stihoplet/.installed.sha256"
# The regular files under $1, one a line, sorted.
files_under() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
expect_files() {
    local actual
    actual=$(files_under "$1")
    [ "$actual" = "$2" ] || fail "$1 holds the files:
$actual
instead of:
$2"
}
all_installed=$(printf '%s\n' "$installed_files" "$record_files" | LC_ALL=C sort)
desktop_file="$prefix/share/applications/$app_id.desktop"
metainfo_file="$prefix/share/metainfo/$app_id.metainfo.xml"
data="$XDG_DATA_HOME/stihoplet"

fresh() {
    install_into "$prefix"
    expect_files "$prefix" "$all_installed"
    same "$share/cool.txt" "$source/data/cool.txt"
    for s in $schemes; do same "$share/$s" "$shipped/$s"; done
    same "$prefix/share/doc/stihoplet/NOTICE" "$source/NOTICE"
    same "$share/grammar.tsv" "$source/data/grammar.tsv"
    for f in manual.md manual.ru.md; do same "$prefix/share/doc/stihoplet/$f" "$source/docs/$f"; done
    same "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" "$source/data/stihoplet.svg"
    local page
    for page in man1 ru/man1; do
        local report
        report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/$page/stihoplet.1.gz" 2>&1 >/dev/null)
        [ -z "$report" ] || fail "man reports on $page: $report"
    done
    local sections
    sections=$(zcat "$prefix/share/man/man1/stihoplet.1.gz" | grep '^\.SH' | sed 's/^\.SH //; s/"//g' | tr '\n' ',')
    [ "$sections" = "NAME,SYNOPSIS,DESCRIPTION,OPTIONS,DICTIONARY FORMAT,FILES,EXIT STATUS,EXAMPLES,SEE ALSO," ] ||
        fail "the man page's sections are $sections"
    [ "$(zcat "$prefix/share/man/ru/man1/stihoplet.1.gz" | grep -c '^\.SH')" = 9 ] || fail "the Russian man page lacks sections"
    # Every option --help lists is in the man page.
    local option man_text
    man_text=$(zcat "$prefix/share/man/man1/stihoplet.1.gz")
    for option in $("$prefix/bin/stihoplet" --help | grep -o -- '--[a-z-]*' | sort -u); do
        grep -qF -- "${option//-/\\-}" <<< "$man_text" ||
            fail "the man page does not describe $option"
    done
    [ -z "$(kept_lines)" ] || fail "a first install kept files: $(kept_lines)"

    # The launcher starts the installed program.
    local report
    report=$(desktop-file-validate "$desktop_file" 2>&1) && [ -z "$report" ] ||
        fail "desktop-file-validate: $report"
    report=$(appstreamcli validate --no-net "$metainfo_file" 2>&1) ||
        fail "appstreamcli validate: $report"
    grep -qxF "Exec=\"$prefix/bin/stihoplet\"" "$desktop_file" || fail "Exec is not the installed program"
    grep -qxF "TryExec=$prefix/bin/stihoplet" "$desktop_file" || fail "TryExec is not the installed program"
    grep -qxF "Icon=$app_id" "$desktop_file" || fail "Icon is not the installed icon"

    # The record has every file install wrote, as it wrote it.
    (cd "$prefix" && sha256sum --quiet --strict -c share/stihoplet/.installed.sha256) || fail "the record's checksums"
    [ "$(sed 's/^[0-9a-f]*  //' "$share/.installed.sha256" | LC_ALL=C sort)" = "$installed_files" ] ||
        fail "the record names:
$(cat "$share/.installed.sha256")"
    expect_listing "$HOME" ""
    expect_listing "$XDG_DATA_HOME" ""

    # A packager's staged install writes below the stage only, and no record.
    local stage="$work/stage"
    mkdir -p "$work/elsewhere"
    if ! (cd "$work/elsewhere" && DESTDIR="$stage" cmake --install "$build" --prefix /usr) > "$work/install.out" 2>&1; then
        cat "$work/install.out"
        fail "the staged install failed"
    fi
    expect_files "$stage" "$(sed 's|^|usr/|' <<< "$installed_files")"
    grep -qxF 'Exec="/usr/bin/stihoplet"' "$stage/usr/share/applications/$app_id.desktop" ||
        fail "the staged launcher does not start /usr/bin/stihoplet"
    expect_listing "$HOME" ""
    expect_listing "$XDG_DATA_HOME" ""
    expect_listing "$work/elsewhere" ""
}

reinstall() {
    install_into "$prefix"
    install_into "$prefix"
    [ -z "$(kept_lines)" ] || fail "installing over an unchanged install kept files: $(kept_lines)"
    expect_files "$prefix" "$all_installed"

    # With the prefix ~/.local, share/stihoplet is the user's data folder:
    # the user adds a word to the dictionary, saves another scheme as onegin
    # and makes files of their own; sonnet is an older install's copy.
    printf '\xea\xee\xf2!\xb8\xed\xee\xea@\r\n' >> "$share/cool.txt"
    cp "$share/cool.txt" "$work/users-cool.txt"
    cp "$shipped/ballad" "$share/onegin"
    echo "verse" > "$share/stih.txt"
    echo "word@" > "$share/mine.txt"
    printf 'an older sonnet' > "$share/sonnet"
    local old_sum
    old_sum=$(sha256sum < "$share/sonnet" | cut -d' ' -f1)
    sed -i "s|^[0-9a-f]*  share/stihoplet/sonnet\$|$old_sum  share/stihoplet/sonnet|" "$share/.installed.sha256"

    install_into "$prefix"
    same "$share/cool.txt" "$work/users-cool.txt"
    same "$share/cool.new.txt" "$source/data/cool.txt"
    same "$share/onegin" "$shipped/ballad"
    same "$share/onegin.new" "$shipped/onegin"
    same "$share/sonnet" "$shipped/sonnet"
    holds "$share/stih.txt" "verse"
    holds "$share/mine.txt" "word@"
    local expected_kept="Kept $share/cool.txt, which you changed; the new one is beside it as cool.new.txt
Kept $share/onegin, which you changed; the new one is beside it as onegin.new"
    [ "$(kept_lines)" = "$expected_kept" ] || fail "the install said:
$(cat "$work/install.out")"

    # Again: the copies beside are install's own, so they are used again.
    install_into "$prefix"
    [ "$(kept_lines)" = "$expected_kept" ] || fail "the second install said:
$(cat "$work/install.out")"
    # The user changes the copy beside onegin too: the next goes beside both.
    echo "mine now" > "$share/onegin.new"
    install_into "$prefix"
    holds "$share/onegin.new" "mine now"
    same "$share/onegin.new2" "$shipped/onegin"
    grep -qxF "Kept $share/onegin, which you changed; the new one is beside it as onegin.new2" \
        "$work/install.out" || fail "the third install said:
$(cat "$work/install.out")"
    (cd "$prefix" && sha256sum --status -c share/stihoplet/.installed.sha256) &&
        fail "the record has the user's changes as install's own"

    # Uninstall takes what install made and leaves the user's.
    uninstall_from "$prefix"
    expect_files "$prefix" "share/stihoplet/cool.txt
share/stihoplet/mine.txt
share/stihoplet/onegin
share/stihoplet/onegin.new
share/stihoplet/stih.txt"
    same "$share/cool.txt" "$work/users-cool.txt"
    grep -qxF "Kept $share/cool.txt, which you changed" "$work/uninstall.out" ||
        fail "uninstall said:
$(cat "$work/uninstall.out")"
    expect_listing "$prefix" "share
share/stihoplet
$(sed 's|^|share/stihoplet/|' <<< "cool.txt
mine.txt
onegin
onegin.new
stih.txt")"
}

# The installed program, started with an empty home, makes its folder in
# the data home, fills it with the shipped files, writes verse from there,
# and keeps what the user changed when a newer program brings new files.
data_folder() {
    install_into "$prefix"
    local verse
    verse=$(cd "$work" && "$prefix/bin/stihoplet" --form rubai --seed 1 2>&1) || fail "the installed program: $verse"
    [ "$(grep -c '^ *\*\*\*$' <<< "$verse")" = 1 ] || fail "the installed program wrote no rubai: $verse"
    for f in cool.txt grammar.tsv $schemes; do same "$data/$f" "$share/$f"; done
    verse=$(cd "$work" && "$prefix/bin/stihoplet" --scheme sonnet --seed 1 2>&1) || fail "--scheme sonnet: $verse"
    expect_listing "$HOME" ""

    # A newer install brings other schemes: an unchanged copy takes the new
    # one, a changed one stays with the new beside it.
    echo "mine" > "$data/onegin"
    cp "$shipped/ballad" "$share/onegin"
    cp "$shipped/ballad" "$share/sonnet"
    local said
    said=$("$prefix/bin/stihoplet" --form common --seed 1 2>&1 >/dev/null)
    holds "$data/onegin" "mine"
    same "$data/onegin.new" "$shipped/ballad"
    same "$data/sonnet" "$shipped/ballad"
    [ "$said" = "stihoplet: Kept $data/onegin, which you changed; the new one is beside it as onegin.new" ] ||
        fail "the program said: $said"
    said=$("$prefix/bin/stihoplet" --form common --seed 1 2>&1 >/dev/null)
    [ -z "$said" ] || fail "a second start said: $said"

    # A program whose folder holds its dictionary keeps its files there.
    mkdir -p "$work/portable"
    cp "$prefix/bin/stihoplet" "$share/cool.txt" "$work/portable/"
    rm -rf "$data"
    "$work/portable/stihoplet" --form common --seed 1 > /dev/null 2>&1 || fail "the portable program"
    [ ! -e "$data" ] || fail "the portable program made $data"

    # With the default prefix the data folder is share/stihoplet itself: no copies.
    XDG_DATA_HOME="$prefix/share" "$prefix/bin/stihoplet" --form common --seed 1 > /dev/null 2>&1 ||
        fail "the program with its data folder in its prefix"
    [ ! -e "$share/.shipped.sha256" ] || fail "the program copied its files onto themselves"
}

uninstall() {
    install_into "$prefix"
    uninstall_from "$prefix"
    [ ! -e "$prefix" ] || fail "uninstall left $(listing "$prefix")"
    uninstall_from "$prefix"
    grep -q "^Nothing to uninstall" "$work/uninstall.out" || fail "a second uninstall said:
$(cat "$work/uninstall.out")"

    # Folders that were there before install stay, even empty.
    mkdir -p "$prefix/share/applications" "$prefix/bin"
    install_into "$prefix"
    uninstall_from "$prefix"
    expect_listing "$prefix" "bin
share
share/applications"
    rm -rf "$prefix"

    # A folder install did not make keeps everything in it.
    mkdir -p "$work/own"
    echo "word@" > "$work/own/cool.txt"
    uninstall_from "$work/own"
    holds "$work/own/cool.txt" "word@"

    # An install of the older layout: one folder, the launcher under
    # XDG_DATA_HOME, which a later install into another folder wrote over.
    local old="$work/old"
    mkdir -p "$old" "$XDG_DATA_HOME/applications"
    echo "program" > "$old/stihoplet"
    printf '[Desktop Entry]\nTryExec=%s\n' "$work/other/stihoplet" > "$XDG_DATA_HOME/applications/$app_id.desktop"
    printf '%s  stihoplet\n%s  %s\n' "$(sha256sum < "$old/stihoplet" | cut -d' ' -f1)" \
        "$(echo "the old launcher" | sha256sum | cut -d' ' -f1)" "$XDG_DATA_HOME/applications/$app_id.desktop" \
        > "$old/.installed.sha256"
    uninstall_from "$old"
    [ ! -e "$old" ] || fail "uninstall of the older layout left $(listing "$old")"
    [ -f "$XDG_DATA_HOME/applications/$app_id.desktop" ] || fail "uninstall took the other install's launcher"
    grep -qxF "Kept $XDG_DATA_HOME/applications/$app_id.desktop, the launcher of another install, which starts $work/other/stihoplet" \
        "$work/uninstall.out" || fail "uninstall said of the other launcher:
$(cat "$work/uninstall.out")"
}

# The record is a file in a folder its user may write: uninstall removes only
# regular files under the prefix (and, from an older install, the
# launcher's under XDG_DATA_HOME), and never goes through a symbolic link.
# Each case is a line the record gets (with the checksum of the file it
# names) and the file it must leave.
hostile_record() {
    install_into "$prefix"
    local outside="$work/outside" record="$share/.installed.sha256"
    mkdir -p "$outside/linked" "$outside/metainfo" "$XDG_DATA_HOME/applications"
    ln -s "$outside/linked" "$prefix/link"
    ln -s "$outside/pointed" "$prefix/pointer"
    ln -s "$outside/data-link" "$XDG_DATA_HOME/applications/other.desktop"
    ln -s "$outside/metainfo" "$XDG_DATA_HOME/metainfo"
    mkfifo "$prefix/pipe"
    local cases="$outside/absolute|$outside/absolute
../outside/dotted|$outside/dotted
./../outside/dot|$outside/dot
link/through|$outside/linked/through
pointer|$outside/pointed
$XDG_DATA_HOME/../outside/under-data|$outside/under-data
$XDG_DATA_HOME/applications/other.desktop|$outside/data-link
$XDG_DATA_HOME/metainfo/$app_id.metainfo.xml|$outside/metainfo/$app_id.metainfo.xml"
    local path file
    while IFS='|' read -r path file; do
        echo "a file outside the prefix: $path" > "$file"
        printf '%s  %s\n' "$(sha256sum < "$file" | cut -d' ' -f1)" "$path" >> "$record"
    done <<< "$cases"
    printf '%s  pipe\n' "$(sha256sum < /dev/null | cut -d' ' -f1)" >> "$record"

    # A fifo named in the record must not be opened: uninstall would wait on it.
    if ! timeout 60 make -s -C "$source" uninstall PREFIX="$prefix" > "$work/uninstall.out" 2>&1; then
        cat "$work/uninstall.out"
        fail "uninstall from $prefix failed"
    fi
    while IFS='|' read -r path file; do
        [ -f "$file" ] || fail "uninstall removed $file, named in the record as $path"
        grep -qF "Left $path, which the record names: " "$work/uninstall.out" ||
            fail "uninstall did not report $path"
    done <<< "$cases"
    [ -p "$prefix/pipe" ] || fail "uninstall removed the fifo"
    grep -qxF "Left pipe, which the record names: it is not a regular file but a fifo" "$work/uninstall.out" ||
        fail "uninstall did not report the fifo"
    # Install's own files went all the same.
    [ ! -e "$prefix/bin/stihoplet" ] && [ ! -e "$share/cool.txt" ] && [ ! -e "$desktop_file" ] ||
        fail "uninstall left install's own files: $(files_under "$prefix")"
}

case "$case_name" in
    fresh | reinstall | data_folder | uninstall | hostile_record) "$case_name" ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac
[ "$failures" = 0 ] || { echo "$failures checks failed"; exit 1; }
echo "install $case_name: every check passed"
