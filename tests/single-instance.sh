#!/usr/bin/env bash
# The aid on a real X server with a session bus of its own: its windows carry the aid's icon,
# a second start brings the running aid to the front and ends without a window of its own, and
# nothing is written or left running. Without a session bus each start is an aid of its own.
#   tests/single-instance.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/needed-programs.sh"
needed_programs Xvfb dbus-daemon xwininfo xprop xmessage

source "$(dirname "$0")/scratch-session.sh"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
started+=($!)
# A bus that starts no services: whatever runs on it here, the test started.
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$scratch/bus</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
CONF
dbus-daemon --config-file="$scratch/bus.conf" --nofork --nopidfile &
started+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && [ -S "$scratch/bus" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
[ -S "$scratch/bus" ] || fail "the session bus did not start"

export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
unset DBUS_SESSION_BUS_ADDRESS
with_bus=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus")

# The aid's windows that are mapped, topmost first.
aid_windows() {
    local window
    for window in $(xwininfo -root -children | awk '/\("fizyka7" "fizyka7"\)/ {print $1}'); do
        xwininfo -id "$window" | grep -q "Map State: IsViewable" && echo "$window"
    done
    return 0
}
wait_for_windows() {
    local count=$1
    for _ in $(seq 200); do [ "$(aid_windows | wc -l)" -eq "$count" ] && return 0; sleep 0.1; done
    fail "expected $count visible windows of the aid, found $(aid_windows | wc -l)"
}

"${with_bus[@]}" "$program" &
first=$!
started+=($first)
wait_for_windows 1
title=$(aid_windows)
icons=$(xprop -len 1000000 -id "$title" _NET_WM_ICON)
for size in 16 32 48 256; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "the title screen's window has no $size px icon"
done

# Another program's window over the aid; a second start must bring the aid back on top.
xmessage -name cover "над посібником" &
started+=($!)
for _ in $(seq 100); do xwininfo -root -children | grep -q '("cover"' && break; sleep 0.1; done
topmost() { xwininfo -root -children | awk '/\("cover"|\("fizyka7"/ {print $1; exit}'; }
[ "$(topmost)" != "$title" ] || fail "the covering window is not on top"
timeout 20 "${with_bus[@]}" "$program" || fail "the second start ended with $?"
kill -0 "$first" 2>/dev/null || fail "the running aid ended"
for _ in $(seq 50); do [ "$(topmost)" = "$title" ] && break; sleep 0.1; done
[ "$(topmost)" = "$title" ] || fail "the second start did not bring the aid to the front"
[ "$(aid_windows | wc -l)" -eq 1 ] || fail "the second start opened a window: $(aid_windows | wc -l) are visible"

# Without a session bus, starts know nothing of each other: a second title screen opens. And no
# bus is started for them: a dbus-launch that D-Bus would run to make one is never called.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$*" >> "%s"\nexit 1\n' "$scratch/launched" >"$scratch/bin/dbus-launch"
chmod +x "$scratch/bin/dbus-launch"
PATH="$scratch/bin:$PATH" "$program" &
started+=($!)
wait_for_windows 2
[ ! -e "$scratch/launched" ] || fail "a session bus was launched for the aid: dbus-launch $(cat "$scratch/launched")"

[ -z "$(ls -A "$scratch/home")" ] || fail "the aid wrote into the home folder: $(ls -A "$scratch/home")"
echo "ok: single instance"
