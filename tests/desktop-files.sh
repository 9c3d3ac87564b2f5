#!/usr/bin/env bash
# Installs the aid into a temporary prefix and checks what a desktop reads of it, or (with
# `deb`) builds the .deb and checks its control fields and contents.
#   tests/desktop-files.sh install|deb BUILD_DIR APP_ID
set -euo pipefail
mode=$1 build=$2 id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
}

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
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "Розробники посібника" ] || fail "maintainer $(dpkg-deb -f "$deb" Maintainer)"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 libyaml-cpp qt6-qpa-plugins; do
        [[ $depends == *"$needed"* ]] || fail "Depends ($depends) lacks $needed"
    done
    dpkg-deb -x "$deb" "$scratch/root"
    check_tree "$scratch/root"
    ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
