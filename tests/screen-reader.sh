#!/usr/bin/env bash
# The aid as a screen reader and a keyboard user meet it: on a real X server (Xvfb), with a
# session bus and the AT-SPI bus of its own, the client in screen-reader.py drives it with key
# events only and reads it through AT-SPI only.
#   tests/screen-reader.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
source "$here/needed-programs.sh"
needed_programs Xvfb openbox dbus-run-session dbus-send xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (tools/setup.sh installs it)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

# Inside the session: the X server, accessibility switched on as a desktop's setting does it,
# the aid, then the client; everything started here is ended here.
session() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
    local x=$!
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$scratch/display")"
    # A window manager, as on any desktop: it gives a window that opens the keyboard focus.
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    local wm=$!
    sleep 0.5
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
    "$program" &
    local aid=$!
    local status=0
    timeout 240 /usr/bin/python3 "$here/screen-reader.py" || status=$?
    kill "$aid" "$wm" "$x" 2>/dev/null || true
    wait 2>/dev/null || true
    return $status
}
export -f session fail
export program scratch here
dbus-run-session -- bash -c session 2> >(grep -v -e 'dbus-daemon\[' -e 'SpiRegistry daemon' >&2)
