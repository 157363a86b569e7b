#!/usr/bin/env bash
# Times windeck.exe under Wine, all in one run on one display, each figure
# twice: on a quiet machine, and with half of the cores kept busy by
# CPU-bound processes beside it (as on a user's desktop):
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
#
# Three times over, each in a desktop of its own:
#   1. the i686 program in a 32-bit prefix, as these figures were always
#      taken (their goals' history);
#   2. and 3. in a 64-bit prefix, beside a 64-bit desktop, 64-bit notepads
#      and a 64-bit 1,000-window program: the i686 program (under WOW64)
#      and the x64 one. Both start in the same turns, so that both meet
#      the same load, each beside the bare program of its own width; each
#      is driven by the probe of its own width (a list view of the other
#      width reads empty) and timed by the wdtiming of its width.
# Prints each run, then the tables with their goals and the traces. Options
# (environment): RUNS (default 7; the 1,000-window unfold runs at most 3),
# IDLE_SECONDS (default 60; the 32-bit prefix's idle stretches),
# IDLE64_SECONDS (default 30; those of the 64-bit prefix, which compare the
# two programs with each other: half the length reads a tick to 0.3 ms and
# the load to 0.03 % of a core), WD_DISPLAY_BASE (the first display number
# tried, default 140), BUSY (default: half the cores) CPU-bound processes.
set -uo pipefail
source "$(cd "$(dirname "$0")/.." && pwd)/tools/lib.sh"

RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-60}
IDLE64_SECONDS=${IDLE64_SECONDS:-30}
BUSY=${BUSY:-$(( $(nproc) / 2 ))}
export WD_DISPLAY_BASE=${WD_DISPLAY_BASE:-140}
BUILD32="$WD_ROOT/build/windows-i686"
BUILD64="$WD_ROOT/build/windows-x64"
# The 64-bit loader (Debian keeps it off the PATH). Started through "wine",
# a 64-bit program runs in a process of its own, not the one started.
WINE64=/usr/lib/wine/wine64

WD_PACKAGES+=(wine64)
wd_install || exit 1
wd_build windows-i686 >/dev/null || { echo "build windows-i686 failed"; exit 1; }
wd_build windows-x64 >/dev/null || { echo "build windows-x64 failed"; exit 1; }
[ -x "$WINE64" ] || { echo "no 64-bit Wine loader at $WINE64"; exit 1; }
SIZE32=$(stat -c %s "$BUILD32/windeck.exe")
SIZE64=$(stat -c %s "$BUILD64/windeck.exe")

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

# The Wine processes of one desktop, ended (and waited for) before the
# next desktop starts, so that no number of a process gone is kept.
DESKTOP_PIDS=()
desktop_track() { DESKTOP_PIDS+=("$1"); }
desktop_off() {
    local pid prefix=
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && prefix=$WINEPREFIX
    [ -n "$prefix" ] && wineserver -k 2>/dev/null
    for pid in "${DESKTOP_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${DESKTOP_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    DESKTOP_PIDS=()
    [ -n "$prefix" ] && wineserver -w 2>/dev/null
}
trap 'busy_off; desktop_off; wd_stop_all; rm -rf "$RUN_DIR"' EXIT
trap 'exit 130' INT TERM

# The program measured: its build folder and the loader of its width.
BUILD= LOADER=
use() { BUILD=$1 LOADER=$2 WD_PROBE="$1/wdprobe.exe"; }
wd_probe() { "$LOADER" "$WD_PROBE" "$@" 2>/dev/null | tr -d '\r'; return "${PIPESTATUS[0]}"; }
timing() { "$LOADER" "$BUILD/wdtiming.exe" "$@" 2>/dev/null | tr -d '\r'; }
median() { awk -v n="$1" '$1 == "median" && $2 == n { print $3 }'; }
notepads() { wd_probe list | grep -c ' Notepad .* vis=1 '; }
declare -A Q B  # the figures, quiet and busy, as Q[KEY.FIGURE]

# The virtual desktop with its taskbar, kept open by a notepad, both of the
# loader's width ($1).
desktop_on() {
    "$1" explorer /desktop=shell,1024x768 notepad >/dev/null 2>&1 &
    desktop_track $!
    wd_wait_window Notepad 90000 >/dev/null
}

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
keep() {  # key figure value-quiet value-busy
    Q[$1.$2]=$3
    B[$1.$2]=$4
}

# The strip's column stays clear: the unfolded list is seen being drawn
# where the desktop showed.
clear_column() {
    local h
    for h in $(wd_probe list | awk '$2 == "Notepad" && / vis=1 / { print $1 }'); do
        wd_probe move "$h" $((420 + RANDOM % 200)) $((RANDOM % 300)) 400 300
    done
}

HZ=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$WINDECK/stat"; }
# The processor time WinDeck's process takes over the idle stretch: its
# ticks of the refresh and whatever else runs while nobody touches it.
idle_ms() {
    local before after
    before=$(cpu_ticks)
    sleep "$IDLE_NOW"
    after=$(cpu_ticks)
    echo $(( (after - before) * 1000 / HZ ))
}

windows_path() { echo 'Z:'"${1//\//\\}"; }
# Start to the visible strip beside the bare program, kept under KEY ($1):
# the program EXE ($2, a Windows path), started by the wdtiming of use(),
# and, given KEY2 and EXE2 and the other width's wdtiming (TIMING2), that
# program in the same turns, so that both meet the same load.
start_figures() {  # key exe [key2 timing2 exe2]
    local n k
    # A first start of each warms Wine's caches; it is not counted.
    timing start "$2" TTaskMain 1 ${3:+"$4" "$5"} >/dev/null
    rm -f "$BUILD/windeck.ini"
    twice "$1${3:+ and $3}, start" timing start "$2" TTaskMain "$RUNS" ${3:+"$4" "$5"}
    for n in "" 2; do
        k=$([ -z "$n" ] && echo "$1" || echo "$3")
        [ -n "$k" ] || continue
        keep "$k" start "$(median "start$n" <<<"$OUT_quiet")" "$(median "start$n" <<<"$OUT_busy")"
        keep "$k" bare "$(median "bare$n" <<<"$OUT_quiet")" "$(median "bare$n" <<<"$OUT_busy")"
        keep "$k" trace "$(grep "^trace$n " <<<"$OUT_quiet" | sed "s/^trace$n //")" \
            "$(grep "^trace$n " <<<"$OUT_busy" | sed "s/^trace$n //")"
    done
}

# Every figure of the program of use(), in the desktop running, kept under
# KEY ($1): notepads are NOTEPAD ($2, the loader that starts them), the
# 1,000 windows are MANY's ($3, a command line), idle stretches IDLE ($4)
# seconds long. Leaves the desktop with 31 notepads and the windows.
measure() {
    local key=$1 notepad=$2 many=$3 idle=$4 i row bare_pid form list ready many_pid
    IDLE_NOW=$idle
    wd_log "measuring $key"
    [ -n "${Q[$key.start]:-}" ] || start_figures "$key" "$(windows_path "$BUILD/windeck.exe")"

    # The bare window program's peak working set, once its window shows.
    "$LOADER" "$BUILD/wdtiming.exe" bare >/dev/null 2>&1 &
    bare_pid=$!
    desktop_track $bare_pid
    wd_wait_window WdBareWindow 20000 >/dev/null
    sleep 1
    Q[$key.bare_kb]=$(awk '/^VmHWM/ { print $2 }' "/proc/$bare_pid/status")
    kill $bare_pid 2>/dev/null; wait $bare_pid 2>/dev/null

    clear_column
    (cd "$BUILD" && exec "$LOADER" "$BUILD/windeck.exe") >/dev/null 2>&1 &
    WINDECK=$!
    desktop_track $WINDECK
    wd_wait_window TTaskMain 20000 >/dev/null || { echo "windeck.exe ($key) did not start"; exit 1; }
    sleep 1

    twice "$key, 1 notepad" timing unfold "$RUNS"
    keep "$key" unfold1 "$(median unfold <<<"$OUT_quiet")" "$(median unfold <<<"$OUT_busy")"

    for i in $(seq 30); do
        "$notepad" notepad >/dev/null 2>&1 &
        desktop_track $!
    done
    for i in $(seq 120); do [ "$(notepads)" -ge 31 ] && break; sleep 0.5; done
    echo "$key, notepads open: $(notepads)"
    clear_column

    twice "$key, 31 notepads" timing unfold "$RUNS"
    keep "$key" unfold31 "$(median unfold <<<"$OUT_quiet")" "$(median unfold <<<"$OUT_busy")"
    twice "$key, 31 rows" timing click "$RUNS"
    keep "$key" click "$(median click <<<"$OUT_quiet")" "$(median click <<<"$OUT_busy")"

    # Idle with the list unfolded, 31 rows and 10 of them checked.
    form=$(wd_probe find TTaskMain)
    list=$(wd_probe children "$form" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
    for row in $(seq 0 9); do wd_probe set-check "$list" "$row" 1; done
    sleep 2
    twice "$key, idle, 31 rows, 10 checked (ms of processor time in $idle s)" idle_ms
    keep "$key" idle "$OUT_quiet" "$OUT_busy"
    Q[$key.kb]=$(awk '/^VmHWM/ { print $2 }' "/proc/$WINDECK/status")

    # One program holding 1,000 windows beside the notepads.
    coproc MANY { $many 2>/dev/null; }
    many_pid=$MANY_PID
    desktop_track "$many_pid"
    read -r -t 300 ready <&"${MANY[0]}"
    for i in $(seq 600); do [ "$(wd_probe list | grep -c '"many [0-9]')" -ge 1000 ] && break; sleep 0.5; done
    echo "$key, windows of the many-window program: $(wd_probe list | grep -c '"many [0-9]')"
    twice "$key, 1,000 windows" timing unfold "$(( RUNS < 3 ? RUNS : 3 ))"
    keep "$key" unfold1000 "$(median unfold <<<"$OUT_quiet")" "$(median unfold <<<"$OUT_busy")"
    # Unfolded: how long a message waits, and the idle load.
    timing unfold 1 >/dev/null
    sleep 2
    twice "$key, 1,000 windows, unfolded" timing delay 20
    keep "$key" delay "$(awk '$1 == "max" { print $3 }' <<<"$OUT_quiet")" "$(awk '$1 == "max" { print $3 }' <<<"$OUT_busy")"
    keep "$key" delaymed "$(awk '$1 == "median" { print $3 }' <<<"$OUT_quiet")" \
        "$(awk '$1 == "median" { print $3 }' <<<"$OUT_busy")"
    twice "$key, 1,000 windows, unfolded, idle (ms of processor time in $idle s)" idle_ms
    keep "$key" idle1000 "$OUT_quiet" "$OUT_busy"
    rm -f "$BUILD/windeck.ini"
}

wd_start_xvfb || exit 1

# 1. The 32-bit prefix, as always.
# (32-bit whatever width the caller's WD_WINE_ARCH asks other tools for.)
WD_WINE_ARCH=win32 wd_make_prefix "$RUN_DIR/prefix32" || exit 1
use "$BUILD32" wine
desktop_on wine
measure w32 wine "wine $BUILD32/wdtiming.exe many 1000" "$IDLE_SECONDS"
desktop_off

# 2. and 3. A 64-bit prefix (made here, with what the 32-bit one has).
wd_log "making a 64-bit Wine prefix"
export WINEPREFIX=$RUN_DIR/prefix64 WINEARCH=win64
WINEDLLOVERRIDES='mscoree,mshtml=' wineboot -i >/dev/null 2>&1
wineserver -w
wd_configure_prefix
MANY64="$WINE64 $BUILD64/wdtiming.exe many 1000"
use "$BUILD64" "$WINE64"
desktop_on "$WINE64"
# Both programs' starts in the same turns, each beside its own bare one.
start_figures x64 "$(windows_path "$BUILD64/windeck.exe")" \
    wow "$(windows_path "$BUILD32/wdtiming.exe")" "$(windows_path "$BUILD32/windeck.exe")"
rm -f "$BUILD32/windeck.ini"
use "$BUILD32" wine
measure wow "$WINE64" "$MANY64" "$IDLE64_SECONDS"
desktop_off
use "$BUILD64" "$WINE64"
desktop_on "$WINE64"
measure x64 "$WINE64" "$MANY64" "$IDLE64_SECONDS"
desktop_off

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }'; }
per_tick() { awk -v ms="$1" -v s="$2" 'BEGIN { printf "%.1f", ms / s }'; }
pct() { awk -v ms="$1" -v s="$2" 'BEGIN { printf "%.2f", ms / (s * 10) }'; }
phase() { [ "$1" = quiet ] && echo "nothing else of ours running" || echo "$BUSY CPU-bound processes on $(nproc) cores"; }

# One program's figures (key $2) as cells, one a line, in the rows' order.
cells() {  # quiet|busy key idle-seconds
    local -n F=$([ "$1" = quiet ] && echo Q || echo B)
    local k=$2 s=$3
    echo "${F[$k.start]} / ${F[$k.bare]} = $(ratio "${F[$k.start]}" "${F[$k.bare]}")"
    echo "${F[$k.unfold31]} / ${F[$k.unfold1]} = $(ratio "${F[$k.unfold31]}" "${F[$k.unfold1]}")"
    echo "${F[$k.click]}"
    echo "$(per_tick "${F[$k.idle]}" "$s")"
    echo "$(pct "${F[$k.idle]}" "$s")"
    echo "${F[$k.unfold1000]} / ${F[$k.unfold31]} = $(ratio "${F[$k.unfold1000]}" "${F[$k.unfold31]}")"
    echo "${F[$k.delaymed]} / ${F[$k.delay]}"
    echo "$(pct "${F[$k.idle1000]}" "$s")"
}
ROWS=(
    "start to visible strip ÷ bare window program|≤ 1.5"
    "unfold, 31 notepads ÷ 1 notepad|≤ 3"
    "check-box click, 31 rows|< 20"
    "one tick at most (idle ms ÷ idle s)|< 10"
    "idle processor use, 31 rows, 10 checked (% of a core)|< 2"
    "unfold, 1,000 windows of one program ÷ 31 notepads|≤ 40"
    "unfolded with 1,000 windows: wait of a message, median / most|< 100"
    "unfolded with 1,000 windows: idle processor use (% of a core)|< 5"
)
table32() {  # quiet|busy
    local -a c
    mapfile -t c < <(cells "$1" w32 "$IDLE_SECONDS")
    echo
    echo "32-bit prefix, i686 program, $1 ($(phase "$1")), medians of $RUNS runs (ms), idle stretches $IDLE_SECONDS s"
    echo "| figure | measured | goal |"
    echo "|---|---|---|"
    for i in "${!ROWS[@]}"; do echo "| ${ROWS[i]%%|*} | ${c[i]} | ${ROWS[i]#*|} |"; done
}
table64() {  # quiet|busy
    local -a w x
    mapfile -t w < <(cells "$1" wow "$IDLE64_SECONDS")
    mapfile -t x < <(cells "$1" x64 "$IDLE64_SECONDS")
    echo
    echo "64-bit prefix, i686 program (WOW64) beside x64 program, $1 ($(phase "$1")), medians of $RUNS runs (ms), idle stretches $IDLE64_SECONDS s"
    echo "| figure | i686 (WOW64) | x64 | goal |"
    echo "|---|---|---|---|"
    for i in "${!ROWS[@]}"; do echo "| ${ROWS[i]%%|*} | ${w[i]} | ${x[i]} | ${ROWS[i]#*|} |"; done
}
kb() { echo "${Q[$1.kb]} / ${Q[$1.bare_kb]} kB = $(ratio "${Q[$1.kb]}" "${Q[$1.bare_kb]}")"; }

table32 quiet
table32 busy
cat <<REST

| windeck.exe, i686 Release | $SIZE32 bytes | ≤ 614,400 |
| peak working set: windeck.exe ÷ bare window program | $(kb w32) | ≤ 1.2 |
REST
table64 quiet
table64 busy
cat <<REST

| | i686 (WOW64) | x64 | goal |
|---|---|---|---|
| windeck.exe, Release | $SIZE32 bytes | $SIZE64 bytes | ≤ 614,400 (i686) |
| peak working set: windeck.exe ÷ bare window program of its width | $(kb wow) | $(kb x64) | ≤ 1.2 |

start-up trace, medians (ms since the process was created, + since the step before)
32-bit prefix, i686, quiet:
${Q[w32.trace]}
32-bit prefix, i686, busy:
${B[w32.trace]}
64-bit prefix, i686 (WOW64), quiet:
${Q[wow.trace]}
64-bit prefix, x64, quiet:
${Q[x64.trace]}

run time: $(( SECONDS / 60 )) min $(( SECONDS % 60 )) s
REST
