#!/usr/bin/env bash
# What the program answers on the command line, with no display to open a window on: help and
# version on standard output, a one-line refusal of anything else, and without any display a
# Ukrainian line with an English one that say so; never a window.
#   tests/command-line.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n '1s/^fizyka7 (\([^)]*\)).*/\1/p' "$source/packaging/changelog")

# arguments | exit code | standard output holds | standard error holds (empty: nothing at all)
cases=(
    "--help|0|Використання: fizyka7|"
    "-h|0|  -v, --version   show the version and exit|"
    "--version|0|fizyka7 $version|"
    "-v|0|Електронний посібник з фізики, 7 клас.|"
    "--bogus|2||fizyka7: невідомий параметр «--bogus» (unknown option); див. «fizyka7 --help»"
    "підручник.txt|2||fizyka7: зайвий аргумент «підручник.txt» (unexpected argument); див. «fizyka7 --help»"
    "-platform offscreen --bogus|2||невідомий параметр «--bogus»"
    "-style fusion подвійний|2||зайвий аргумент «подвійний»"
    "|1||fizyka7: посібник відкривається лише в графічному сеансі, а дисплея не знайдено."
    "|1||fizyka7: the aid needs a graphical session, and no display was found."
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for row in "${cases[@]}"; do
    IFS='|' read -r arguments code out err <<<"$row"
    read -ra words <<<"$arguments"
    status=0
    # Help and version need no display. What is refused is refused once Qt has taken its own
    # options out (-platform, -style ...), so those starts have the offscreen one.
    display=(-u QT_QPA_PLATFORM)
    [ "$code" -ne 2 ] || display=(QT_QPA_PLATFORM=offscreen)
    env -u DISPLAY -u WAYLAND_DISPLAY "${display[@]}" XDG_RUNTIME_DIR="$scratch" timeout 20 "$program" "${words[@]}" \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq "$code" ] || fail "'$arguments': exit $status, not $code ($(cat "$scratch/err"))"
    if [ -n "$out" ]; then grep -qF -- "$out" "$scratch/out" || fail "'$arguments': no '$out' in: $(cat "$scratch/out")"; fi
    if [ -n "$err" ]; then
        lines=$((code == 2 ? 1 : 2))
        [ "$(grep -c . "$scratch/err")" -eq "$lines" ] || fail "'$arguments': not $lines lines on standard error: $(cat "$scratch/err")"
        grep -qF -- "$err" "$scratch/err" || fail "'$arguments': no '$err' in: $(cat "$scratch/err")"
        [ ! -s "$scratch/out" ] || fail "'$arguments': printed on standard output: $(cat "$scratch/out")"
    else
        [ ! -s "$scratch/err" ] || fail "'$arguments': printed on standard error: $(cat "$scratch/err")"
    fi
done
echo "ok: command line"
