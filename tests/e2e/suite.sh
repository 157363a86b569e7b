#!/usr/bin/env bash
# One end-to-end suite in a world of its own: an Xvfb display, a Wine prefix
# (of the world's width, at the suite's DPI), the virtual desktop with a
# notepad and the registry editor, and a copy of the programs in a folder of
# its own (so that the settings file beside windeck.exe and the probe's hook
# file are the suite's). Usage: suite.sh NAME FILE... ; run.sh starts it.
#
# Expects WD_BUILD (windeck.exe, wdprobe.exe, wdhook.dll, wdgallery.exe: the
# build the world runs) and WD_ARTIFACTS (this suite's folder for
# screenshots). WD_WINE_ARCH is the prefix's width (win32 unless set);
# WD_OTHER_BUILD, in a 64-bit prefix, the other build, whose probe and hook
# library read the programs of the other width (the probe's
# "other-width\"). WD_FAILS names the folder for what a failing check leaves
# (its screenshot, the tail of the programs' Wine output); WD_SUITE_DPI a
# display DPI other than 96.
# Prints one PASS/FAIL line per check and "suite NAME: N passed, N failed".
set -uo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/tools/lib.sh"

SUITE=$1
shift
HERE=$(cd "$(dirname "$0")" && pwd)
SHOTS="$WD_ARTIFACTS"
FAILS="${WD_FAILS:-$WD_ARTIFACTS}"
mkdir -p "$SHOTS" "$FAILS"
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/windeck-e2e-$SUITE.XXXXXX")
# Starts of the probe that Wine broke off, and so were made again.
export WD_PROBE_ERR="$SHOTS/probe-restarts.log"
# Whatever this suite started stops with it, also when it breaks off.
trap 'wd_stop_all; rm -rf "$SCRATCH"' EXIT
trap 'exit 130' INT TERM

# The programs, in a folder of the suite's own.
BIN="$SCRATCH/bin"
mkdir -p "$BIN"
for f in windeck.exe wdprobe.exe wdhook.dll wdgallery.exe wdargs.exe help.htm help-en.htm planted/dwmapi.dll; do
    [ -f "$WD_BUILD/$f" ] || continue
    mkdir -p "$BIN/$(dirname "$f")"
    cp "$WD_BUILD/$f" "$BIN/$f"
done
if [ -n "${WD_OTHER_BUILD:-}" ]; then
    mkdir -p "$BIN/other-width"
    cp "$WD_OTHER_BUILD/wdprobe.exe" "$WD_OTHER_BUILD/wdhook.dll" "$BIN/other-width/"
fi
WD_BUILD=$BIN
WD_PROBE="$WD_BUILD/wdprobe.exe"

source "$HERE/checks.sh"

if ! wd_start_xvfb || ! wd_make_prefix "$SCRATCH/prefix" "${WD_SUITE_DPI:-}"; then
    fail "$SUITE: its own display and Wine prefix"
    echo "suite $SUITE: $passed passed, $failed failed"
    exit 1
fi
# Errors of Wine itself go to each program's output, which a failing check
# leaves beside its screenshot.
export WINEDEBUG=-all,err+all

# --- The desktop: two ordinary windows, the first of them active -------------

wd_start_desktop "$SCRATCH/desktop.log"
wine regedit >/dev/null 2>&1 &
wd_track $!
REGEDIT=$(wd_wait_window RegEdit_RegEdit 60000)
NOTEPAD=$(wd_probe find Notepad)
# The notepad lies under the strip's place; the registry editor beside it.
wd_probe move "$NOTEPAD" 20 40 560 400
wd_probe move "$REGEDIT" 600 200 400 300
wait_until 20 '[ "$(wd_probe info "$REGEDIT" | value rect)" = "600 200 1000 500" ]'
click_at 300 300 # activates the notepad
wait_until 20 '[ "$(wd_probe foreground | awk "{ print \$1 }")" = "$NOTEPAD" ]'
shot 01-desktop-before
BUTTONS_BEFORE=$(task_buttons)

for f in "$@"; do source "$HERE/$f"; done

echo "suite $SUITE: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
