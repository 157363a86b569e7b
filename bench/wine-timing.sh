#!/usr/bin/env bash
# Times windeck.exe under Wine, all in one run on one display and prefix,
# each figure twice: on a quiet machine, and with half of the cores kept
# busy by CPU-bound processes beside it (as on a user's desktop):
#   - start to the visible strip, beside a bare window program started the
#     same way (bench/wine/Timing.cpp, "wdtiming bare"), in turns, with the
#     program's start-up trace (each step's time since the process began);
#   - unfolding the strip, until its list is drawn, with 1 notepad open and
#     with 31 (the notepads are moved off the strip's column);
#   - one click on a check box with 31 rows, until the buttons have
#     switched to the selection mode or back;
#   - the processor time of an idle stretch with 31 rows, 10 checked: the
#     one-second refresh's standing load (and so a tick's cost at most);
#   - with one program holding 1,000 windows besides: the unfold, and,
#     unfolded, how long a message to the strip waits and the idle load;
#   - the peak working set of windeck.exe beside the bare window program's.
# Prints each run, then both tables with their goals. Options
# (environment): RUNS (default 7; the 1,000-window unfold runs at most 3),
# IDLE_SECONDS (default 60), WD_DISPLAY_BASE (the first display number
# tried, default 140), BUSY (default: half the cores) CPU-bound processes.
set -uo pipefail
source "$(cd "$(dirname "$0")/.." && pwd)/tools/lib.sh"

RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-60}
BUSY=${BUSY:-$(( $(nproc) / 2 ))}
export WD_DISPLAY_BASE=${WD_DISPLAY_BASE:-140}
BUILD="$WD_ROOT/build/windows-i686"
WD_PROBE="$BUILD/wdprobe.exe"

wd_install || exit 1
wd_build windows-i686 >/dev/null || { echo "build failed"; exit 1; }
SIZE=$(stat -c %s "$BUILD/windeck.exe")

RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/windeck-timing.XXXXXX")
SPINNERS=()
busy_off() {
    local pid
    for pid in "${SPINNERS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${SPINNERS[@]}"; do wait "$pid" 2>/dev/null; done
    SPINNERS=()
}
busy_on() {
    local i
    for ((i = 0; i < BUSY; i++)); do
        sh -c 'while :; do :; done' &
        SPINNERS+=($!)
    done
}
trap 'busy_off; wd_stop_all; rm -rf "$RUN_DIR"' EXIT
trap 'exit 130' INT TERM

wd_start_xvfb || exit 1
wd_make_prefix "$RUN_DIR/prefix" || exit 1
wd_start_desktop

timing() { wine "$BUILD/wdtiming.exe" "$@" 2>/dev/null | tr -d '\r'; }
median() { awk -v n="$1" '$1 == "median" && $2 == n { print $3 }'; }
notepads() { wd_probe list | grep -c ' Notepad .* vis=1 '; }
declare -A Q B  # the figures, quiet and busy

# Runs "$@" twice, quiet then busy; each output's lines are shown with the
# label and the phase in front, and kept in $OUT_quiet / $OUT_busy.
twice() {
    local label=$1
    shift
    OUT_quiet=$("$@")
    echo "$OUT_quiet" | sed "s/^/quiet, $label: /"
    busy_on
    OUT_busy=$("$@")
    busy_off
    echo "$OUT_busy" | sed "s/^/busy, $label: /"
}

# A first start of each warms Wine's caches; it is not counted.
EXE='Z:'"${BUILD//\//\\}"'\windeck.exe'
timing start "$EXE" TTaskMain 1 >/dev/null
rm -f "$BUILD/windeck.ini"
twice start timing start "$EXE" TTaskMain "$RUNS"
Q[start]=$(median start <<<"$OUT_quiet"); B[start]=$(median start <<<"$OUT_busy")
Q[bare]=$(median bare <<<"$OUT_quiet"); B[bare]=$(median bare <<<"$OUT_busy")
TRACE_quiet=$(grep '^trace' <<<"$OUT_quiet" | sed 's/^trace //')
TRACE_busy=$(grep '^trace' <<<"$OUT_busy" | sed 's/^trace //')

# The bare window program's peak working set, once its window shows.
wine "$BUILD/wdtiming.exe" bare >/dev/null 2>&1 &
BARE_PID=$!
wd_track $BARE_PID
wd_wait_window WdBareWindow 20000 >/dev/null
sleep 1
BARE_KB=$(awk '/^VmHWM/ { print $2 }' "/proc/$BARE_PID/status")
kill $BARE_PID 2>/dev/null; wait $BARE_PID 2>/dev/null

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

twice "1 notepad" timing unfold "$RUNS"
Q[unfold1]=$(median unfold <<<"$OUT_quiet"); B[unfold1]=$(median unfold <<<"$OUT_busy")

for i in $(seq 30); do
    wine notepad >/dev/null 2>&1 &
    wd_track $!
done
for i in $(seq 120); do [ "$(notepads)" -ge 31 ] && break; sleep 0.5; done
echo "notepads open: $(notepads)"
clear_column

twice "31 notepads" timing unfold "$RUNS"
Q[unfold31]=$(median unfold <<<"$OUT_quiet"); B[unfold31]=$(median unfold <<<"$OUT_busy")
twice "31 rows" timing click "$RUNS"
Q[click]=$(median click <<<"$OUT_quiet"); B[click]=$(median click <<<"$OUT_busy")

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$WINDECK/stat"; }
HZ=$(getconf CLK_TCK)
# The processor time WinDeck's process takes over the idle stretch: its
# ticks of the refresh and whatever else runs while nobody touches it.
idle_ms() {
    local before after
    before=$(cpu_ticks)
    sleep "$IDLE_SECONDS"
    after=$(cpu_ticks)
    echo $(( (after - before) * 1000 / HZ ))
}

# Idle with the list unfolded, 31 rows and 10 of them checked.
FORM=$(wd_probe find TTaskMain)
LIST=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
for row in $(seq 0 9); do wd_probe set-check "$LIST" "$row" 1; done
sleep 2
twice "idle, 31 rows, 10 checked (ms of processor time)" idle_ms
Q[idle]=$OUT_quiet; B[idle]=$OUT_busy
WINDECK_KB=$(awk '/^VmHWM/ { print $2 }' "/proc/$WINDECK/status")

# One program holding 1,000 windows beside the notepads.
coproc MANY { wine "$BUILD/wdtiming.exe" many 1000 2>/dev/null; }
wd_track $MANY_PID
read -r -t 300 ready <&"${MANY[0]}"
for i in $(seq 600); do [ "$(wd_probe list | grep -c '"many [0-9]')" -ge 1000 ] && break; sleep 0.5; done
echo "windows of the many-window program: $(wd_probe list | grep -c '"many [0-9]')"
MANY_RUNS=$(( RUNS < 3 ? RUNS : 3 ))
twice "1,000 windows" timing unfold "$MANY_RUNS"
Q[unfold1000]=$(median unfold <<<"$OUT_quiet"); B[unfold1000]=$(median unfold <<<"$OUT_busy")
# Unfolded: how long a message waits, and the idle load.
timing unfold 1 >/dev/null
sleep 2
twice "1,000 windows, unfolded" timing delay 20
Q[delay]=$(awk '$1 == "max" { print $3 }' <<<"$OUT_quiet"); B[delay]=$(awk '$1 == "max" { print $3 }' <<<"$OUT_busy")
Q[delaymed]=$(awk '$1 == "median" { print $3 }' <<<"$OUT_quiet"); B[delaymed]=$(awk '$1 == "median" { print $3 }' <<<"$OUT_busy")
twice "1,000 windows, unfolded, idle (ms of processor time)" idle_ms
Q[idle1000]=$OUT_quiet; B[idle1000]=$OUT_busy

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }'; }
per_tick() { awk -v ms="$1" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.1f", ms / s }'; }
pct() { awk -v ms="$1" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", ms / (s * 10) }'; }
table() {  # quiet|busy, the array's name
    local -n F=$2
    cat <<TABLE

$1 ($( [ "$1" = quiet ] && echo "nothing else of ours running" || echo "$BUSY CPU-bound processes on $(nproc) cores")), medians of $RUNS runs (ms)
| figure | measured | goal |
|---|---|---|
| start to visible strip ÷ bare window program | ${F[start]} / ${F[bare]} = $(ratio "${F[start]}" "${F[bare]}") | ≤ 1.5 |
| unfold, 31 notepads ÷ 1 notepad | ${F[unfold31]} / ${F[unfold1]} = $(ratio "${F[unfold31]}" "${F[unfold1]}") | ≤ 3 |
| check-box click, 31 rows | ${F[click]} | < 20 |
| one tick at most (idle ms ÷ $IDLE_SECONDS) | $(per_tick "${F[idle]}") | < 10 |
| idle processor use, 31 rows, 10 checked (% of a core) | $(pct "${F[idle]}") | < 2 |
| unfold, 1,000 windows of one program ÷ 31 notepads | ${F[unfold1000]} / ${F[unfold31]} = $(ratio "${F[unfold1000]}" "${F[unfold31]}") | ≤ 40 |
| unfolded with 1,000 windows: wait of a message, median / most | ${F[delaymed]} / ${F[delay]} | < 100 |
| unfolded with 1,000 windows: idle processor use (% of a core) | $(pct "${F[idle1000]}") | < 5 |
TABLE
}
table quiet Q
table busy B
cat <<REST

| windeck.exe, i686 Release | $SIZE bytes | ≤ 614,400 |
| peak working set: windeck.exe ÷ bare window program | $WINDECK_KB / $BARE_KB kB = $(ratio "$WINDECK_KB" "$BARE_KB") | ≤ 1.2 |

start-up trace, medians (ms since the process was created, + since the step before)
quiet:
$TRACE_quiet
busy:
$TRACE_busy
REST
