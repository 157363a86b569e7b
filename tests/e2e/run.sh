#!/usr/bin/env bash
# End-to-end tests under Wine: the real windeck.exe (foundation.sh), the
# renderer on a form with a control of every kind (gallery.sh), and the
# program at 144 DPI in a prefix of its own (dpi.sh).
#
# Expects (tools/test provides them): DISPLAY (an X server of its own),
# WINEPREFIX (a prepared prefix, tools/lib.sh), WD_BUILD (the folder of
# windeck.exe and wdprobe.exe) and WD_ARTIFACTS (where screenshots go).
# Prints one PASS/FAIL line per check and "e2e: N passed, N failed".
set -uo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/tools/lib.sh"

HERE=$(cd "$(dirname "$0")" && pwd)
WD_PROBE="$WD_BUILD/wdprobe.exe"
SHOTS="$WD_ARTIFACTS"
mkdir -p "$SHOTS"
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/windeck-e2e.XXXXXX")
# Whatever this run started stops with it, also when it breaks off.
trap 'wd_stop_all; rm -rf "$SCRATCH"' EXIT

source "$HERE/checks.sh"

# --- The desktop: two ordinary windows, the first of them active -------------

wd_start_desktop
wine regedit >/dev/null 2>&1 &
wd_track $!
REGEDIT=$(wd_wait_window RegEdit_RegEdit 20000)
NOTEPAD=$(wd_probe find Notepad)
# The notepad lies under the strip's place; the registry editor beside it.
wd_probe move "$NOTEPAD" 20 40 560 400
wd_probe move "$REGEDIT" 600 200 400 300
sleep 1
click_at 300 300  # activates the notepad
shot 01-desktop-before
BUTTONS_BEFORE=$(task_buttons)

# Every run starts as a first start: no settings left by an earlier one.
rm -f "$WD_BUILD/windeck.ini"
source "$HERE/foundation.sh"
source "$HERE/startup.sh"
source "$HERE/winlist.sh"
source "$HERE/titlestrip.sh"
source "$HERE/settings.sh"
source "$HERE/hardening.sh"
source "$HERE/session.sh"
source "$HERE/arrange.sh"
source "$HERE/relist.sh"
source "$HERE/hung.sh"
source "$HERE/permenu.sh"
source "$HERE/groups.sh"
source "$HERE/refresh.sh"
source "$HERE/gallery.sh"
source "$HERE/launchbutton.sh"
source "$HERE/shell.sh"
source "$HERE/panel.sh"
source "$HERE/dpi.sh"

echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
