#!/usr/bin/env bash
# The aid's windows on the screens pupils have, each on a real X server with a window manager
# (openbox): a screen's size, the desktop's scaling (Xft.dpi, as a desktop's settings set it) and
# a taskbar (the manager's margin, which the work area leaves out). tst_screenfit opens the
# windows on each and checks that every one lies inside the area above the taskbar.
#   tests/screen-fit.sh TST_SCREENFIT
set -euo pipefail
test_program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/needed-programs.sh"
needed_programs Xvfb openbox xrdb

source "$(dirname "$0")/scratch-session.sh"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

# screen, dots per inch (96 is 100 %), taskbar height
rows=(
    "800x600 96 0"       # a netbook, an old projector: the windows are laid out smaller
    "1024x768 96 40"
    "1366x768 120 40"    # a 1366 x 768 laptop at 125 %
    "1920x1080 144 72"   # a 1920 x 1080 laptop at 150 %, Windows' default for it
    "1280x1024 288 40"   # 300 %
)
for row in "${rows[@]}"; do
    read -r size dpi taskbar <<<"$row"
    echo "== $size at $((dpi * 100 / 96)) % with a taskbar of $taskbar px"
    # -noreset: the server keeps the desktop's settings between its clients
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$scratch/display" >/dev/null 2>&1 &
    server=$!
    started+=($server)
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    [ -s "$scratch/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$scratch/display")"
    printf 'Xft.dpi: %s\n' "$dpi" | xrdb -nocpp -merge -
    cat >"$scratch/rc.xml" <<XML
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$taskbar</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
    openbox --sm-disable --config-file "$scratch/rc.xml" >/dev/null 2>&1 &
    manager=$!
    started+=($manager)
    for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = ' && break; sleep 0.1; done
    AID_DESKTOP_SCALE=$(awk "BEGIN { print $dpi / 96 }") "$test_program" ||
        fail "on $size at $dpi dpi"
    kill "$manager" "$server"
    wait "$manager" "$server" 2>/dev/null || true
    rm -f "$scratch/display"
done
