#!/usr/bin/env bash
# Installs what the aid needs on Debian or Ubuntu (only what is missing), then configures and
# builds it in build/. Sourced by run-app and run-tests; quick when everything is in place.
# With AID_FUZZ=1 (fuzz/run) it builds the fuzz targets with clang in build-fuzz/ instead.
set -euo pipefail
aid_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
aid_fuzz="${AID_FUZZ:-0}"
if [ "$aid_fuzz" = 1 ]; then
    aid_build="${AID_BUILD_DIR:-$aid_root/build-fuzz}"
else
    aid_build="${AID_BUILD_DIR:-$aid_root/build}" # another folder keeps parallel builds apart
fi

# Alternatives are separated by '|': the first one that the package archive knows is taken.
aid_packages=(cmake make g++ qt6-base-dev "qt6-svg-dev|libqt6svg6-dev" libyaml-cpp-dev libgl-dev
              fonts-liberation2 fonts-urw-base35
              # the checks of the installed files and the .deb: validators, CPack's `file`, lintian, man
              desktop-file-utils appstream dpkg-dev binutils file lintian man-db
              xvfb x11-utils x11-xserver-utils "dbus-daemon|dbus" # the program on a real X server (xrdb: its scaling) and session bus
              at-spi2-core python3-pyatspi xdotool openbox # a screen reader's client, keys, a window manager
              qt6-base-private-dev)                  # the test that listens as a screen reader does
# The fuzz build alone needs clang and its libFuzzer and sanitizer runtimes.
[ "$aid_fuzz" = 1 ] && aid_packages+=(clang "libclang-rt-dev|libclang-rt-14-dev")

aid_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

aid_install_missing() {
    local missing=() wanted choice
    for wanted in "${aid_packages[@]}"; do
        local found=""
        IFS='|' read -ra choices <<<"$wanted"
        for choice in "${choices[@]}"; do
            if aid_installed "$choice"; then found=yes; break; fi
        done
        [ -n "$found" ] || missing+=("$wanted")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    local install=()
    for wanted in "${missing[@]}"; do
        IFS='|' read -ra choices <<<"$wanted"
        for choice in "${choices[@]}"; do
            if apt-cache show "$choice" >/dev/null 2>&1; then install+=("$choice"); break; fi
        done
    done
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${install[@]}" >/dev/null
}

aid_build_all() {
    if [ ! -f "$aid_build/CMakeCache.txt" ]; then
        local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
        [ "$aid_fuzz" = 1 ] && options+=(-DAID_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
        cmake -S "$aid_root" -B "$aid_build" "${options[@]}" >/dev/null
    fi
    cmake --build "$aid_build" -j "$(nproc)" -- --no-print-directory
}

aid_install_missing
aid_build_all
