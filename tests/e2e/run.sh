#!/usr/bin/env bash
# End-to-end tests under Wine: the real windeck.exe, the renderer on a form
# with a control of every kind (wdgallery.exe), and the program at 144 DPI.
# Every suite runs in each world named in WD_WORLDS (all three unless set):
#
#   w32  a 32-bit Wine prefix, the i686 build (32-bit notepad, registry
#        editor and file manager)
#   w64  a 64-bit prefix (64-bit notepad, registry editor and file manager
#        beside WinDeck), the i686 build, which runs there under WOW64
#   x64  a 64-bit prefix, the x64 build
#
# One suite in one world, a suite in two worlds, runs named one by one, or
# everything:
#
#   WD_WORLDS=x64 tests/e2e/run.sh permenu
#   WD_WORLDS="w32 w64" tests/e2e/run.sh permenu
#   tests/e2e/run.sh w64/permenu x64/arrange
#   tests/e2e/run.sh
#
# Each run of a suite has a world of its own (suite.sh: its display, a Wine
# prefix of the world's width, the desktop, a copy of the world's
# programs), as many side by side as the processor allows: half the cores,
# one at a time on two (WD_E2E_JOBS sets another number). On fewer than
# four cores a whole run keeps to the suites marked "sys" below in the
# 32-bit prefix (WD_E2E_FULL=1: all of them there too).
#
# WD_BUILD is the i686 build's folder (build/windows-i686 unless set),
# WD_BUILD_X64 the x64 build's (build/windows-x64); the probe, hook library,
# gallery and argument writer of the world's build run beside its WinDeck,
# and in a 64-bit prefix the other build's probe reads the programs of the
# other width. WD_ARTIFACTS (artifacts/e2e unless set) takes a folder per
# world and suite for the screenshots (WD_ARTIFACTS/<world>/<suite>/), and
# in WD_ARTIFACTS/<world>/ what a failing check leaves. Prints each suite's
# PASS/FAIL lines when it ends, then "e2e: N passed, N failed", each world's
# figures, the failed checks by world, and each suite's time in each world.
set -uo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/tools/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

# name, the files it sources in order, its display DPI, and "sys" when
# its subject reaches past WinDeck's own windows into what the system's
# width changes for the i686 build (other programs' processes, paths and
# icons, programs and folders it starts, files, the library search); the
# longest first, so that the last to start are short. On fewer than four
# cores a whole run keeps to the "sys" suites in the 32-bit prefix (the
# others run with the same build in w64); WD_E2E_FULL=1 runs them all.
SUITE_TABLE="
gallery     gallery.sh launchbutton.sh sys
panel       panel.sh                   sys
arrange     arrange.sh
relist      relist.sh                  sys
groups      groups.sh
permenu     permenu.sh
shell       shell.sh                   sys
wow64       wow64.sh                   sys
keys        keys.sh                    sys
titlestrip  titlestrip.sh
refresh     refresh.sh
settings    settings.sh hardening.sh   sys
winlist     winlist.sh                 sys
startup     startup.sh
dpi         dpi.sh                     @144
hung        hung.sh
foundation  foundation.sh              sys
session     session.sh
planted     planted.sh                 sys
hotkey      hotkey.sh
english     english.sh
english144  english.sh                 @144
"
# Stops a suite that hangs; it counts as failed.
SUITE_LIMIT=${WD_SUITE_LIMIT:-900}

declare -A FILES DPI SYS
ORDER=()
while read -r name rest; do
    [ -n "$name" ] || continue
    ORDER+=("$name")
    DPI[$name]=$(grep -o '@[0-9]*' <<<"$rest" | tr -d @)
    [[ " $rest " == *" sys "* ]] && SYS[$name]=1
    FILES[$name]=$(sed -E 's/@[0-9]*//; s/(^| )sys( |$)/ /' <<<"$rest")
done <<<"$SUITE_TABLE"

# world, the prefix's width, the build run in it.
WORLD_TABLE="
w32 win32 i686
w64 win64 i686
x64 win64 x64
"
declare -A ARCH BUILD_OF
ALL_WORLDS=()
while read -r world arch build; do
    [ -n "$world" ] || continue
    ALL_WORLDS+=("$world")
    ARCH[$world]=$arch
    BUILD_OF[$world]=$build
done <<<"$WORLD_TABLE"
NAMED_WORLDS=()
for w in ${WD_WORLDS:-${ALL_WORLDS[*]}}; do
    [ -n "${ARCH[$w]:-}" ] || { echo "no world '$w' (worlds: ${ALL_WORLDS[*]})"; exit 2; }
    [[ " ${NAMED_WORLDS[*]} " == *" $w "* ]] || NAMED_WORLDS+=("$w")
done

# The runs, each a suite in a world ("world/suite"): those named (a bare
# suite name in each world of WD_WORLDS), or every suite in each.
RUNS=()
add_run() {  # world suite
    [ -n "${FILES[$2]:-}" ] || { echo "no suite '$2' (suites: ${ORDER[*]})"; exit 2; }
    [ -n "${ARCH[$1]:-}" ] || { echo "no world '$1' (worlds: ${ALL_WORLDS[*]})"; exit 2; }
    [[ " ${RUNS[*]} " == *" $1/$2 "* ]] || RUNS+=("$1/$2")
}
if [ $# -gt 0 ]; then
    for a in "$@"; do
        if [[ "$a" == */* ]]; then add_run "${a%%/*}" "${a#*/}"; else for w in "${NAMED_WORLDS[@]}"; do add_run "$w" "$a"; done; fi
    done
else
    small=
    ((${#NAMED_WORLDS[@]} > 1 && $(wd_jobs) < 4)) && [ -z "${WD_E2E_FULL:-}" ] && small=1
    for s in "${ORDER[@]}"; do
        for w in "${NAMED_WORLDS[@]}"; do
            [ -n "$small" ] && [ "$w" = w32 ] && [ -z "${SYS[$s]:-}" ] && continue
            add_run "$w" "$s"
        done
    done
fi
# The worlds and suites of the runs, in their order.
WORLDS=() WANTED=()
for run in "${RUNS[@]}"; do
    [[ " ${WORLDS[*]} " == *" ${run%%/*} "* ]] || WORLDS+=("${run%%/*}")
    [[ " ${WANTED[*]} " == *" ${run#*/} "* ]] || WANTED+=("${run#*/}")
done
declare -A BUILD_DIR=(
    [i686]=$(realpath -m "${WD_BUILD:-$WD_ROOT/build/windows-i686}")
    [x64]=$(realpath -m "${WD_BUILD_X64:-$WD_ROOT/build/windows-x64}")
)
for w in "${WORLDS[@]}"; do
    b=${BUILD_OF[$w]}
    [ -f "${BUILD_DIR[$b]}/windeck.exe" ] || { echo "e2e: 0 passed, 1 failed (world $w: no windeck.exe in ${BUILD_DIR[$b]})"; exit 1; }
    # A 64-bit prefix holds programs of both widths: the other build's
    # probe reads those of the other width.
    if [ "${ARCH[$w]}" = win64 ]; then
        o=x64
        [ "$b" = x64 ] && o=i686
        [ -f "${BUILD_DIR[$o]}/wdprobe.exe" ] || { echo "e2e: 0 passed, 1 failed (world $w: no wdprobe.exe in ${BUILD_DIR[$o]})"; exit 1; }
    fi
done

JOBS=${WD_E2E_JOBS:-$(($(wd_jobs) / 2))}
((JOBS >= 1)) || JOBS=1
WD_ARTIFACTS=$(realpath -m "${WD_ARTIFACTS:-$WD_ROOT/artifacts/e2e}")
mkdir -p "$WD_ARTIFACTS"
wd_log "end-to-end: ${#RUNS[@]} runs of ${#WANTED[@]} suites in ${#WORLDS[@]} worlds (${WORLDS[*]}), $JOBS at a time"

# The cached prefixes are made before the suites start, once each, side by
# side (each on a display of its own: the first boot of a prefix opens
# windows).
DPIS=("")
for s in "${WANTED[@]}"; do [ -n "${DPI[$s]}" ] && DPIS+=("${DPI[$s]}"); done
declare -A SEEN_ARCH
making=()
for w in "${WORLDS[@]}"; do
    a=${ARCH[$w]}
    [ -n "${SEEN_ARCH[$a]:-}" ] && continue
    SEEN_ARCH[$a]=1
    for d in "${DPIS[@]}"; do
        [ -f "$(WD_WINE_ARCH=$a wd_prefix_template "$d")/.complete" ] && continue
        ( export WD_WINE_ARCH=$a; trap wd_stop_all EXIT; wd_start_xvfb && wd_ensure_prefix_template "$d" ) &
        making+=($!)
    done
done
for pid in "${making[@]}"; do
    wait "$pid" || { echo "e2e: 0 passed, 1 failed (no Wine prefix)"; exit 1; }
done

# A run is a suite in a world, named "world/suite".
declare -A PID START SECS RESULT
RUNNING=()
start_suite() {
    local run=$1 w=${1%%/*} s=${1#*/} b o=
    b=${BUILD_OF[$w]}
    if [ "${ARCH[$w]}" = win64 ]; then
        o=x64
        [ "$b" = x64 ] && o=i686
        o=${BUILD_DIR[$o]}
    fi
    mkdir -p "$WD_ARTIFACTS/$run"
    (
        export WD_ARTIFACTS="$WD_ARTIFACTS/$run" WD_FAILS="$WD_ARTIFACTS/$w" WD_SUITE_DPI="${DPI[$s]}" \
            WD_WORLD=$w WD_WINE_ARCH=${ARCH[$w]} WD_BUILD=${BUILD_DIR[$b]} WD_OTHER_BUILD=$o
        # A session of its own, so that whatever it leaves can be stopped.
        # shellcheck disable=SC2086
        exec setsid timeout -k 20 "$SUITE_LIMIT" bash "$HERE/suite.sh" "$s" ${FILES[$s]}
    ) >"$WD_ARTIFACTS/$run/log.txt" 2>&1 &
    PID[$run]=$!
    START[$run]=$(date +%s)
    RUNNING+=("$run")
}

passed=0
failed=0
declare -A WORLD_PASSED WORLD_FAILED
FAILURES=()
finish_suite() {
    local run=$1 rc=$2 w=${1%%/*} s=${1#*/} p f log
    log="$WD_ARTIFACTS/$run/log.txt"
    SECS[$run]=$(($(date +%s) - START[$run]))
    kill -- -"${PID[$run]}" 2>/dev/null
    echo "== world $w, suite $s"
    cat "$log"
    if ! grep -q "^suite $s: " "$log"; then
        echo "FAIL $s: the suite broke off (code $rc)" | tee -a "$log"
    elif [ "$rc" -ne 0 ] && ! grep -q '^FAIL ' "$log"; then
        echo "FAIL $s: the suite ended with code $rc" | tee -a "$log"
    fi
    p=$(grep -c '^PASS ' "$log")
    f=$(grep -c '^FAIL ' "$log")
    while IFS= read -r line; do FAILURES+=("[$w] ${line#FAIL }"); done < <(grep '^FAIL ' "$log")
    passed=$((passed + p))
    failed=$((failed + f))
    WORLD_PASSED[$w]=$((${WORLD_PASSED[$w]:-0} + p))
    WORLD_FAILED[$w]=$((${WORLD_FAILED[$w]:-0} + f))
    RESULT[$run]="$p/$f"
}

# Broken off, the suites stop too (each in a session of its own).
stop_suites() { for s in "${RUNNING[@]}"; do kill -- -"${PID[$s]}" 2>/dev/null; done; }
trap 'stop_suites; exit 130' INT TERM

T0=$(date +%s)
queue=("${RUNS[@]}")
while [ ${#queue[@]} -gt 0 ] || [ ${#RUNNING[@]} -gt 0 ]; do
    while [ ${#queue[@]} -gt 0 ] && [ ${#RUNNING[@]} -lt "$JOBS" ]; do
        start_suite "${queue[0]}"
        queue=("${queue[@]:1}")
    done
    pids=()
    for s in "${RUNNING[@]}"; do pids+=("${PID[$s]}"); done
    done_pid=
    wait -n -p done_pid "${pids[@]}"
    rc=$?
    still=()
    for s in "${RUNNING[@]}"; do
        if [ "${PID[$s]}" = "$done_pid" ]; then finish_suite "$s" "$rc"; else still+=("$s"); fi
    done
    RUNNING=("${still[@]}")
done

echo "e2e: $passed passed, $failed failed"
for w in "${WORLDS[@]}"; do
    echo "e2e in world $w: ${WORLD_PASSED[$w]:-0} passed, ${WORLD_FAILED[$w]:-0} failed"
done
[ ${#FAILURES[@]} -eq 0 ] || printf 'failed: %s\n' "${FAILURES[@]}"
echo "e2e suites ($JOBS at a time, $(($(date +%s) - T0)) s in all; seconds and passed/failed per world):"
printf '  %-11s' suite
for w in "${WORLDS[@]}"; do printf ' %14s' "$w"; done
echo
for s in "${WANTED[@]}"; do
    printf '  %-11s' "$s"
    for w in "${WORLDS[@]}"; do
        if [ -n "${SECS[$w/$s]:-}" ]; then printf ' %14s' "${SECS[$w/$s]} s ${RESULT[$w/$s]}"; else printf ' %14s' -; fi
    done
    echo
done
[ "$failed" -eq 0 ]
