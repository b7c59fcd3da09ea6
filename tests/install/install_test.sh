#!/usr/bin/env bash
# make install and make uninstall, run into folders of the test's own: the
# install prefix (with a space and Cyrillic letters in its path, as a
# user's folder may have), XDG_DATA_HOME and HOME, so the user's own
# installed folder and menu are never read or written.
#
# install_test.sh CASE BUILD_FOLDER SOURCE_FOLDER SHIPPED_FOLDER APP_ID
#   fresh      what one install puts where, and that it runs and validates
#   reinstall  installing again keeps what the user changed
#   uninstall  uninstall removes install's own files and nothing else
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
listing() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }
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
installed_files=".installed.sha256
NOTICE
ballad
cool.txt
dactyl
grammar.tsv
onegin
sonnet
stihoplet
stihoplet.1
stihoplet.svg"
launcher_files="applications/$app_id.desktop
icons/hicolor/scalable/apps/$app_id.svg
metainfo/$app_id.metainfo.xml"
desktop_file="$XDG_DATA_HOME/applications/$app_id.desktop"
metainfo_file="$XDG_DATA_HOME/metainfo/$app_id.metainfo.xml"

fresh() {
    install_into "$prefix"
    expect_listing "$prefix" "$installed_files"
    same "$prefix/cool.txt" "$source/data/cool.txt"
    for s in $schemes; do same "$prefix/$s" "$shipped/$s"; done
    same "$prefix/NOTICE" "$source/NOTICE"
    same "$prefix/grammar.tsv" "$source/data/grammar.tsv"
    same "$prefix/stihoplet.svg" "$source/data/stihoplet.svg"
    same "$prefix/stihoplet.1" "$shipped/stihoplet.1"
    grep -q '^\.TH STIHOPLET "1"' "$prefix/stihoplet.1" || fail "the man page has no title"
    grep -q 'scheme' "$prefix/stihoplet.1" || fail "the man page lists no options"
    [ -z "$(kept_lines)" ] || fail "a first install kept files: $(kept_lines)"

    # The launcher in the menu starts the installed program.
    expect_listing "$XDG_DATA_HOME" "$(printf '%s\n' applications icons icons/hicolor \
        icons/hicolor/scalable icons/hicolor/scalable/apps metainfo "$launcher_files" | LC_ALL=C sort)"
    same "$XDG_DATA_HOME/icons/hicolor/scalable/apps/$app_id.svg" "$source/data/stihoplet.svg"
    local report
    report=$(desktop-file-validate "$desktop_file" 2>&1) && [ -z "$report" ] ||
        fail "desktop-file-validate: $report"
    report=$(appstreamcli validate --no-net "$metainfo_file" 2>&1) ||
        fail "appstreamcli validate: $report"
    grep -qxF "Exec=\"$prefix/stihoplet\"" "$desktop_file" || fail "Exec is not the installed program"
    grep -qxF "TryExec=$prefix/stihoplet" "$desktop_file" || fail "TryExec is not the installed program"
    grep -qxF "Icon=$app_id" "$desktop_file" || fail "Icon is not the installed icon"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo_file" ||
        fail "the metainfo does not launch the desktop entry"

    # The installed program finds the dictionary beside itself from any folder.
    local verse
    verse=$(cd "$work" && "$prefix/stihoplet" --form rubai --seed 1 2>&1) || fail "the installed program: $verse"
    [ "$(grep -c '^ *\*\*\*$' <<< "$verse")" = 1 ] || fail "the installed program wrote no rubai: $verse"

    # The manifest records every file install wrote, as it wrote it.
    (cd "$prefix" && sha256sum --quiet --strict -c .installed.sha256) || fail "the manifest's checksums"
    local recorded
    recorded=$(sed 's/^[0-9a-f]*  //' "$prefix/.installed.sha256" | LC_ALL=C sort)
    [ "$recorded" = "$({ grep -v '^\.installed' <<< "$installed_files"
                         sed "s|^|$XDG_DATA_HOME/|" <<< "$launcher_files"; } | LC_ALL=C sort)" ] ||
        fail "the manifest records:
$recorded"
    expect_listing "$HOME" ""

    # Without XDG_DATA_HOME the launcher goes under ~/.local/share.
    if ! env -u XDG_DATA_HOME cmake --install "$build" --prefix "$work/second" > "$work/install.out" 2>&1; then
        cat "$work/install.out"
        fail "install without XDG_DATA_HOME failed"
    fi
    grep -qxF "Exec=\"$work/second/stihoplet\"" "$HOME/.local/share/applications/$app_id.desktop" ||
        fail "without XDG_DATA_HOME the launcher is not under ~/.local/share"
}

reinstall() {
    install_into "$prefix"
    install_into "$prefix"
    [ -z "$(kept_lines)" ] || fail "installing over an unchanged install kept files: $(kept_lines)"
    expect_listing "$prefix" "$installed_files"

    # The user adds a word to the dictionary, saves another scheme as onegin
    # and makes files of their own; sonnet is an older install's copy.
    printf '\xea\xee\xf2!\xb8\xed\xee\xea@\r\n' >> "$prefix/cool.txt"
    cp "$prefix/cool.txt" "$work/users-cool.txt"
    cp "$shipped/ballad" "$prefix/onegin"
    echo "verse" > "$prefix/stih.txt"
    echo "word@" > "$prefix/mine.txt"
    printf 'an older sonnet' > "$prefix/sonnet"
    local old_sum
    old_sum=$(sha256sum < "$prefix/sonnet" | cut -d' ' -f1)
    sed -i "s/^[0-9a-f]*  sonnet\$/$old_sum  sonnet/" "$prefix/.installed.sha256"

    install_into "$prefix"
    same "$prefix/cool.txt" "$work/users-cool.txt"
    same "$prefix/cool.new.txt" "$source/data/cool.txt"
    same "$prefix/onegin" "$shipped/ballad"
    same "$prefix/onegin.new" "$shipped/onegin"
    same "$prefix/sonnet" "$shipped/sonnet"
    holds "$prefix/stih.txt" "verse"
    holds "$prefix/mine.txt" "word@"
    local expected_kept="Kept $prefix/cool.txt, which you changed; the new one is beside it as cool.new.txt
Kept $prefix/onegin, which you changed; the new one is beside it as onegin.new"
    [ "$(kept_lines)" = "$expected_kept" ] || fail "the install said:
$(cat "$work/install.out")"

    # Again: the copies beside are install's own, so they are used again.
    install_into "$prefix"
    [ "$(kept_lines)" = "$expected_kept" ] || fail "the second install said:
$(cat "$work/install.out")"
    # The user changes the copy beside onegin too: the next goes beside both.
    echo "mine now" > "$prefix/onegin.new"
    install_into "$prefix"
    holds "$prefix/onegin.new" "mine now"
    same "$prefix/onegin.new2" "$shipped/onegin"
    grep -qxF "Kept $prefix/onegin, which you changed; the new one is beside it as onegin.new2" \
        "$work/install.out" || fail "the third install said:
$(cat "$work/install.out")"
    expect_listing "$prefix" "$({ echo "$installed_files"
                                  printf '%s\n' cool.new.txt mine.txt onegin.new onegin.new2 stih.txt; } |
                                LC_ALL=C sort)"
    (cd "$prefix" && sha256sum --status -c .installed.sha256) &&
        fail "the manifest records the user's changes as install's own"

    # Uninstall takes what install made and leaves the user's.
    uninstall_from "$prefix"
    expect_listing "$prefix" "cool.txt
mine.txt
onegin
onegin.new
stih.txt"
    same "$prefix/cool.txt" "$work/users-cool.txt"
    [ -z "$(find "$XDG_DATA_HOME" -type f)" ] || fail "uninstall left $(find "$XDG_DATA_HOME" -type f)"
    grep -qxF "Kept $prefix/cool.txt, which you changed" "$work/uninstall.out" ||
        fail "uninstall said:
$(cat "$work/uninstall.out")"
}

uninstall() {
    install_into "$prefix"
    uninstall_from "$prefix"
    [ ! -e "$prefix" ] || fail "uninstall left $(listing "$prefix")"
    [ -z "$(find "$XDG_DATA_HOME" -type f)" ] || fail "uninstall left $(find "$XDG_DATA_HOME" -type f)"
    uninstall_from "$prefix"
    grep -q "^Nothing to uninstall" "$work/uninstall.out" || fail "a second uninstall said:
$(cat "$work/uninstall.out")"

    # A folder install did not make keeps everything in it.
    mkdir -p "$work/own"
    echo "word@" > "$work/own/cool.txt"
    uninstall_from "$work/own"
    holds "$work/own/cool.txt" "word@"

    # A later install into another folder wrote its launcher over this one's:
    # it stays, and uninstall says whose it is.
    install_into "$prefix"
    install_into "$work/other"
    uninstall_from "$prefix"
    grep -qxF "Exec=\"$work/other/stihoplet\"" "$desktop_file" || fail "uninstall took the other install's launcher"
    grep -qxF "Kept $desktop_file, the launcher of another install, which starts $work/other/stihoplet" \
        "$work/uninstall.out" || fail "uninstall said of the other launcher:
$(cat "$work/uninstall.out")"
}

# The record is a file in a folder its user may write: uninstall removes only
# regular files under the prefix and the launcher's under XDG_DATA_HOME, and
# never goes through a symbolic link. Each case is a line the record gets
# (with the checksum of the file it names) and the file it must leave.
hostile_record() {
    install_into "$prefix"
    local outside="$work/outside"
    mkdir -p "$outside/linked" "$outside/metainfo"
    ln -s "$outside/linked" "$prefix/link"
    ln -s "$outside/pointed" "$prefix/pointer"
    ln -s "$outside/data-link" "$XDG_DATA_HOME/applications/other.desktop"
    mv "$XDG_DATA_HOME/metainfo/$app_id.metainfo.xml" "$outside/metainfo/"
    rmdir "$XDG_DATA_HOME/metainfo"
    ln -s "$outside/metainfo" "$XDG_DATA_HOME/metainfo"
    mkfifo "$prefix/pipe"
    local cases="$outside/absolute|$outside/absolute
../outside/dotted|$outside/dotted
./../outside/dot|$outside/dot
link/through|$outside/linked/through
pointer|$outside/pointed
$XDG_DATA_HOME/../outside/under-data|$outside/under-data
$XDG_DATA_HOME/applications/other.desktop|$outside/data-link
$metainfo_file|$outside/metainfo/$app_id.metainfo.xml"
    local line path file
    while IFS='|' read -r path file; do
        [ -e "$file" ] || echo "a file outside the prefix: $path" > "$file"
        printf '%s  %s\n' "$(sha256sum < "$file" | cut -d' ' -f1)" "$path" >> "$prefix/.installed.sha256"
    done <<< "$cases"
    printf '%s  pipe\n' "$(sha256sum < /dev/null | cut -d' ' -f1)" >> "$prefix/.installed.sha256"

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
    [ ! -e "$prefix/stihoplet" ] && [ ! -e "$prefix/cool.txt" ] && [ ! -e "$desktop_file" ] ||
        fail "uninstall left install's own files: $(listing "$prefix")"
}

case "$case_name" in
    fresh | reinstall | uninstall | hostile_record) "$case_name" ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac
[ "$failures" = 0 ] || { echo "$failures checks failed"; exit 1; }
echo "install $case_name: every check passed"
