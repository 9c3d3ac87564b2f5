# Sourced by tools/build-windows and tests/windows-portable.sh: Wine set up for the Windows
# build's tests, in a prefix of its own under the build folder, quiet, asking for nothing.
win_to_wine_path() { printf 'Z:%s' "${1//\//\\}"; }

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offer to install Wine's .NET and HTML engines
export WINEPREFIX="${WINEPREFIX:-$win/wine-prefix}"

# The tests find Qt's DLLs in the built Qt and mingw-w64's beside its compiler; the zip is
# checked without these (tests/windows-portable.sh).
aid_wine_dll_path() {
    local dirs=("$win/qt/bin") runtime
    for runtime in libstdc++-6.dll libwinpthread-1.dll; do
        dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)")")
    done
    local path="" dir
    for dir in "${dirs[@]}"; do path+="$(win_to_wine_path "$dir");"; done
    printf '%s' "${path%;}"
}

# Makes the prefix once, before tests start in parallel, and keeps one Wine server with its
# services for them all. Started here, with no stream of a test's, so that none of them holds a
# test's output open after the test has ended (CTest would wait for it).
aid_wine_ready() {
    mkdir -p "$WINEPREFIX"
    wineserver -p 600 </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1 || true
    # Windows are laid out by Wine's own desktop, in one X window as large as the screen, as
    # on Windows; without it every window would wait on a window manager that is not there.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f </dev/null >/dev/null 2>&1
}

# Runs a command with an X server of its own (Xvfb), large enough for the largest window (or of
# the size AID_X_SCREEN gives), on a display Xvfb chooses free (as the Linux desktop tests start theirs).
aid_with_x_server() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${AID_X_SCREEN:-1600x1200}x24" 3>"$display_file" >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    local display
    display=:$(cat "$display_file")
    rm -f "$display_file"
    [ "$display" != : ] || { echo "Xvfb did not start" >&2; kill $xvfb 2>/dev/null; return 1; }
    local status=0
    DISPLAY=$display "$@" || status=$?
    kill $xvfb 2>/dev/null || true
    wait $xvfb 2>/dev/null || true
    return $status
}
