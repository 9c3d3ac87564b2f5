#!/usr/bin/env bash
# Every state of every screen drawn by the Windows build on Windows' own platform (under Wine),
# against the Linux look-lock's manifest: only the screens that the list of differences names,
# with its reason, may look different.
#   tests/windows-look.sh looklock.exe MANIFEST DIFFERENCES CHANGED_DIR
set -euo pipefail
looklock=$1 manifest=$2 differences=$3 changed_dir=$4
fail() { echo "windows-look: $*" >&2; exit 1; }
source "$(dirname "$0")/../packaging/windows/wine-environment.sh" # run by CTest with Wine's prefix set
rm -rf "$changed_dir"
log=$(wine "$looklock" --manifest "$(win_to_wine_path "$manifest")" --changed "$(win_to_wine_path "$changed_dir")" 2>&1) || true
grep -q 'states of .* screens rendered' <<<"$log" || fail "the look-lock did not run: $(tail -5 <<<"$log")"
changed=$(sed -nE 's/^changed look: ([^ ]+) .*/\1/p' <<<"$log" | sort -u)
allowed=$(grep -vE '^(#|$)' "$differences" | sort -u)
echo "screens drawn differently from Linux: ${changed:-none} (allowed: $(echo $allowed))" | tr '\n' ' '
echo
unexpected=$(comm -23 <(echo "$changed") <(echo "$allowed") | grep . || true)
[ -z "$unexpected" ] || fail "these screens look different on Windows: $(echo $unexpected); their pictures are in $changed_dir"
