#!/usr/bin/env bash
# The portable zip as a school's administrator uses it: unpacked into an empty folder on a
# machine with nothing installed (a fresh Wine prefix, no DLL path given), the program starts on
# Windows' own platform and shows the title screen.
#   tests/windows-portable.sh fizyka7-VERSION-win64.zip
set -euo pipefail
zip=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "windows-portable: $*" >&2; exit 1; }
source "$here/needed-programs.sh"
needed_programs wine wineserver Xvfb xdotool cmake wrestool

scratch=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix"
source "$here/../packaging/windows/wine-environment.sh"
unset WINEPATH

mkdir "$scratch/usb" && (cd "$scratch/usb" && cmake -E tar xf "$zip")
folder=$(find "$scratch/usb" -mindepth 1 -maxdepth 1 -type d)
[ -f "$folder/fizyka7.exe" ] || fail "no fizyka7.exe at the top of the zip's folder"
# Only what the program loads: itself, DLLs, and plugins in the folders Qt looks in.
stray=$(cd "$folder" && find . -type f ! -name '*.dll' ! -name fizyka7.exe | sort)
[ -z "$stray" ] || fail "files the program does not need: $stray"
# Explorer, shortcuts and the taskbar show the icon the program file carries.
wrestool --list --type=14 "$folder/fizyka7.exe" | grep -q group_icon || fail "fizyka7.exe carries no icon"

shows_title_screen() {
    aid_wine_ready # on this X server: Wine's desktop stays on the one it first met
    (cd "$folder" && wine fizyka7.exe >/dev/null 2>&1 &)
    local window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name 'Електронний посібник з фізики, 7 клас' 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no title screen within 60 s"
    # The title screen's client area is 921 x 665 pixels at 100 %; Wine adds its own frame.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -ge 921 ] && [ "$HEIGHT" -ge 665 ] || fail "the title screen is ${WIDTH} x ${HEIGHT} pixels"
    echo "windows-portable: the title screen shows (${WIDTH} x ${HEIGHT})"
    if [ -n "${AID_WINDOWS_SHOT:-}" ]; then sleep 2; import -window "$window" "$AID_WINDOWS_SHOT"; fi
}
aid_with_x_server shows_title_screen

# A 1920 x 1080 laptop at 150 %, Windows' default for it: 1920 x 1008 above the taskbar. At
# 150 % the tallest windows would not fit; the title screen and the contents come up scaled
# (above 100 %) and wholly inside the desktop, frame and all.
fits_scaled_desktop() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1920x1008 /f </dev/null >/dev/null 2>&1
    wineserver -k 2>/dev/null || true # the settings are read when Wine starts
    aid_wine_ready
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1920x1008 /f </dev/null >/dev/null 2>&1
    (cd "$folder" && setsid -f wine fizyka7.exe >/dev/null 2>&1) # not a job of this shell: Wine ends it
    local caption="лектронний посібник з фізики, 7 клас" window="" name # the contents' caption starts in lower case
    for name in title contents; do
        local previous=$window
        for _ in $(seq 300); do
            window=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -1) || true
            [ -n "$window" ] && [ "$window" != "$previous" ] && break
            sleep 0.2
        done
        [ -n "$window" ] && [ "$window" != "$previous" ] || fail "no $name window at 150 % within 60 s"
        sleep 1 # placed and scaled
        eval "$(xdotool getwindowgeometry --shell "$window")" # the window with the frame Wine draws
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1008 ] ||
            fail "at 150 % the $name window (${WIDTH} x ${HEIGHT} at $X,$Y) overhangs the 1920 x 1008 desktop"
        [ "$WIDTH" -gt 1200 ] || fail "at 150 % the $name window is ${WIDTH} px wide: not scaled"
        echo "windows-portable: at 150 % the $name window fits (${WIDTH} x ${HEIGHT} at $X,$Y)"
        if [ "$name" = title ]; then # "розпочати роботу з посібником", which has the focus
            xdotool windowfocus "$window"
            xdotool key space
        fi
    done
    wineserver -k 2>/dev/null || true
}
AID_X_SCREEN=1920x1008 aid_with_x_server fits_scaled_desktop

# Its answers on the command line, as on Linux (a window program writes them to where it was started).
version=$(basename "$zip" | sed -E 's/^fizyka7-(.*)-win64\.zip$/\1/')
answer=$(cd "$folder" && wine fizyka7.exe --version 2>/dev/null | head -1 | tr -d '\r')
[ "$answer" = "fizyka7 $version" ] || fail "--version printed '$answer'"
status=0
(cd "$folder" && wine fizyka7.exe --no-such-option >/dev/null 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status, not 2"
echo "windows-portable: --version and an unknown option are answered"
