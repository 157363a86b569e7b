#!/usr/bin/env bash
# Times windeck.exe under Wine, all in one run on one display and prefix:
#   - start to the visible strip, beside a bare window program started the
#     same way (bench/wine/Timing.cpp, "wdtiming bare"), in turns;
#   - unfolding the strip, until its list is drawn, with 1 notepad open and
#     with 31 (the notepads are moved off the strip's column);
#   - one click on a check box with 31 rows, until the buttons have
#     switched to the selection mode or back;
#   - the processor time of an idle minute with 31 rows, 10 checked: the
#     one-second refresh's standing load (and so a tick's cost at most).
# Prints each run, the medians and the ratios beside their goals. Builds the
# windows-i686 preset first. Options (environment): RUNS (default 7),
# WD_DISPLAY_BASE (the first display number tried, default 140).
set -uo pipefail
source "$(cd "$(dirname "$0")/.." && pwd)/tools/lib.sh"

RUNS=${RUNS:-7}
export WD_DISPLAY_BASE=${WD_DISPLAY_BASE:-140}
BUILD="$WD_ROOT/build/windows-i686"
WD_PROBE="$BUILD/wdprobe.exe"

wd_install || exit 1
wd_build windows-i686 >/dev/null || { echo "build failed"; exit 1; }

RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/windeck-timing.XXXXXX")
trap 'wd_stop_all; rm -rf "$RUN_DIR"' EXIT
trap 'exit 130' INT TERM

wd_start_xvfb || exit 1
wd_make_prefix "$RUN_DIR/prefix" || exit 1
wd_start_desktop

timing() { wine "$BUILD/wdtiming.exe" "$@" 2>/dev/null | tr -d '\r'; }
median() { awk -v n="$1" '$1 == "median" && $2 == n { print $3 }'; }
notepads() { wd_probe list | grep -c ' Notepad .* vis=1 '; }

# A first start of each warms Wine's caches; it is not counted.
timing start 'Z:'"${BUILD//\//\\}"'\windeck.exe' TTaskMain 1 >/dev/null
rm -f "$BUILD/windeck.ini"
OUT=$(timing start 'Z:'"${BUILD//\//\\}"'\windeck.exe' TTaskMain "$RUNS")
echo "$OUT"
START=$(median start <<<"$OUT")
BARE=$(median bare <<<"$OUT")

# The strip's column stays clear: the unfolded list is seen being drawn
# where the desktop showed.
clear_column() {
    local h
    for h in $(wd_probe list | awk '$2 == "Notepad" && / vis=1 / { print $1 }'); do
        wd_probe move "$h" $((420 + RANDOM % 200)) $((RANDOM % 300)) 400 300
    done
}
clear_column
(cd "$BUILD" && exec wine "$BUILD/windeck.exe") >/dev/null 2>&1 &
WINDECK=$!
wd_track $WINDECK
wd_wait_window TTaskMain 20000 >/dev/null || { echo "windeck.exe did not start"; exit 1; }
sleep 1

OUT=$(timing unfold "$RUNS")
echo "$OUT" | sed 's/^/1 notepad: /'
UNFOLD1=$(median unfold <<<"$OUT")

for i in $(seq 30); do
    wine notepad >/dev/null 2>&1 &
    wd_track $!
done
for i in $(seq 120); do [ "$(notepads)" -ge 31 ] && break; sleep 0.5; done
echo "notepads open: $(notepads)"
clear_column

OUT=$(timing unfold "$RUNS")
echo "$OUT" | sed 's/^/31 notepads: /'
UNFOLD31=$(median unfold <<<"$OUT")
OUT=$(timing click "$RUNS")
echo "$OUT" | sed 's/^/31 rows: /'
CLICK=$(median click <<<"$OUT")

# Idle with the list unfolded, 31 rows and 10 of them checked: the
# processor time WinDeck's process took over a minute, that is 60 ticks of
# the refresh and whatever else runs while nobody touches it.
FORM=$(wd_probe find TTaskMain)
LIST=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
for row in $(seq 0 9); do wd_probe set-check "$LIST" "$row" 1; done
sleep 2
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$WINDECK/stat"; }
HZ=$(getconf CLK_TCK)
BEFORE=$(cpu_ticks)
sleep 60
AFTER=$(cpu_ticks)
IDLE_MS=$(( (AFTER - BEFORE) * 1000 / HZ ))
echo "idle minute, 31 rows, 10 checked: $IDLE_MS ms of processor time"
PER_TICK=$(awk -v ms="$IDLE_MS" 'BEGIN { printf "%.1f", ms / 60 }')
IDLE_PCT=$(awk -v ms="$IDLE_MS" 'BEGIN { printf "%.2f", ms / 600 }')

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }'; }
cat <<SUMMARY

medians of $RUNS runs (ms)              measured   goal
start to visible strip                 $START
bare window program                    $BARE
  start / bare                         $(ratio "$START" "$BARE")       at most 1.5
unfold, 1 notepad                      $UNFOLD1
unfold, 31 notepads                    $UNFOLD31
  31 / 1                               $(ratio "$UNFOLD31" "$UNFOLD1")       at most 3
check-box click, 31 rows               $CLICK        under 20
one tick at most (idle minute / 60)    $PER_TICK        under 10
idle processor use, % of a core        $IDLE_PCT        under 2
SUMMARY
