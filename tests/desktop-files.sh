#!/usr/bin/env bash
# Installs the aid into a temporary prefix and checks what a desktop reads of it, or (with
# `deb`) builds the .deb and checks its control fields and contents, and Debian's own checks of it.
#   tests/desktop-files.sh install|deb BUILD_DIR APP_ID
set -euo pipefail
mode=$1 build=$2 id=$3
source=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every program that these checks, or the tools they run (CPack's Debian generator calls `file`
# and dpkg-shlibdeps), call.
source "$(dirname "$0")/needed-programs.sh"
needed_programs cmake gzip man
case $mode in
install) needed_programs desktop-file-validate appstreamcli ;;
deb) needed_programs cpack dpkg-deb dpkg-shlibdeps file strip nm lintian ;;
esac

# The files that a desktop looks for, under a root that holds `usr/`.
check_tree() {
    local root=$1
    [ -x "$root/usr/bin/fizyka7" ] || fail "no program in usr/bin"
    local entry="$root/usr/share/applications/$id.desktop"
    local icon="$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
    local metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    for file in "$entry" "$icon" "$metainfo"; do [ -s "$file" ] || fail "missing ${file#"$root"}"; done
    [ -s "$root/usr/share/doc/fizyka7/copyright" ] || fail "no copyright file"
    grep -qx "Exec=fizyka7" "$entry" || fail "the entry does not start the installed program"
    grep -qx "Icon=$id" "$entry" || fail "the entry does not name the installed icon"
    grep -q "<svg" "$icon" || fail "the icon is not an SVG drawing"
    # The release is named alike wherever it is named: the changelog's top entry.
    local version
    version=$(sed -n '1s/^fizyka7 (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
    grep -q "<release version=\"$version\" date=\"$(release_date)\"/>" "$metainfo" \
        || fail "the metadata's release is not $version of $(release_date)"
    local page
    for page in man/man1/fizyka7.1.gz man/uk/man1/fizyka7.1.gz; do
        [ -s "$root/usr/share/$page" ] || fail "no manual page $page"
        # man's own check of the page's markup: any warning is a fault.
        report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/$page" 2>&1 >/dev/null) \
            || fail "$page: $report"
        [ -z "$report" ] || fail "$page: $report"
        zcat "$root/usr/share/$page" | grep -q "^\.TH FIZYKA7 1 \"$(release_date)\" \"fizyka7 $version\"" \
            || fail "$page does not name release $version of $(release_date)"
    done
    zcat "$root/usr/share/doc/fizyka7/changelog.gz" | cmp -s - "$source/packaging/changelog" \
        || fail "the installed changelog is not packaging/changelog"
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$root/usr/share/doc/fizyka7/copyright" \
        || fail "the copyright file is not machine-readable"
    local licence
    for licence in Expat SIL-OFL-1.1 "AGPL-3 with Font exception" AGPL-3; do
        grep -qx "License: $licence" "$root/usr/share/doc/fizyka7/copyright" || fail "the copyright file lacks the licence $licence"
    done
}

# The date of the changelog's top entry, as YYYY-MM-DD.
release_date() { date -u -d "$(sed -n 's/^ -- .*>  //p' "$source/packaging/changelog" | head -n 1)" +%F; }

case $mode in
install)
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    check_tree "$scratch"
    # Hints and warnings count as faults too: the validator prints nothing for a clean entry.
    report=$(desktop-file-validate "$scratch/usr/share/applications/$id.desktop" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
    # The metadata alone, and with the entry and icon it names; even a pedantic note is a fault.
    for check in "validate --pedantic $scratch/usr/share/metainfo/$id.metainfo.xml" "validate-tree --pedantic $scratch"; do
        report=$(appstreamcli $check --no-net 2>&1) || fail "$report"
        ! grep -qE '^ *[EWIP]: ' <<<"$report" || fail "$report"
    done
    ;;
deb)
    report=$(cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" 2>&1) || fail "$report"
    debs=("$scratch"/out/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = fizyka7 ] || fail "package name $(dpkg-deb -f "$deb" Package)"
    # A name and a contact address (a role mailbox, not a person), as in the changelog's trailer.
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    [[ $maintainer =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\.[a-z]+\>$ ]] || fail "maintainer '$maintainer' is not 'Name <address>'"
    grep -q "^ -- $maintainer  " "$source/packaging/changelog" || fail "maintainer '$maintainer' is not the changelog's"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 libyaml-cpp qt6-qpa-plugins; do
        [[ $depends == *"$needed"* ]] || fail "Depends ($depends) lacks $needed"
    done
    dpkg-deb -x "$deb" "$scratch/root"
    check_tree "$scratch/root"
    symbols=$(nm -D "$scratch/root/usr/bin/fizyka7") # whole, as grep -q would end nm early under pipefail
    grep -q " U __stack_chk_fail" <<<"$symbols" || fail "the program has no stack protector"
    # Debian's own check of packages, with its pedantic and informational notes: it must have
    # nothing to say (the overrides the package ships give their reasons).
    report=$(lintian --pedantic --display-info "$deb" 2>&1) || fail "$report"
    report=$(grep -v '^running with root privileges' <<<"$report" || true)
    [ -z "$report" ] || fail "lintian: $report"
    ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
