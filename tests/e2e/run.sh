#!/usr/bin/env bash
# End-to-end tests under Wine: the real windeck.exe, the renderer on a form
# with a control of every kind (wdgallery.exe), and the program at 144 DPI.
# Each suite runs in a world of its own (suite.sh: its display, Wine
# prefix, desktop and copy of the programs), as many side by side as the
# processor allows: half the cores, one at a time on two (WD_E2E_JOBS sets
# another number). Usage: run.sh [SUITE...] (all when none is named).
#
# Expects WD_BUILD (the folder of windeck.exe and wdprobe.exe) and
# WD_ARTIFACTS (screenshots go to a folder per suite; what a failing check
# leaves goes to WD_ARTIFACTS itself). Prints each suite's PASS/FAIL lines
# when it ends, then "e2e: N passed, N failed" and each suite's time.
set -uo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/tools/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

# name, the files it sources in order, and its display DPI; the longest
# first, so that the last to start are short.
SUITE_TABLE="
gallery     gallery.sh launchbutton.sh
panel       panel.sh
arrange     arrange.sh
relist      relist.sh
groups      groups.sh
permenu     permenu.sh
shell       shell.sh
keys        keys.sh
titlestrip  titlestrip.sh
refresh     refresh.sh
settings    settings.sh hardening.sh
winlist     winlist.sh
startup     startup.sh
dpi         dpi.sh                     @144
hung        hung.sh
foundation  foundation.sh
session     session.sh
planted     planted.sh
hotkey      hotkey.sh
"
# Stops a suite that hangs; it counts as failed.
SUITE_LIMIT=${WD_SUITE_LIMIT:-900}

declare -A FILES DPI
ORDER=()
while read -r name rest; do
    [ -n "$name" ] || continue
    ORDER+=("$name")
    DPI[$name]=$(grep -o '@[0-9]*' <<<"$rest" | tr -d @)
    FILES[$name]=$(sed 's/@[0-9]*//' <<<"$rest")
done <<<"$SUITE_TABLE"

WANTED=("$@")
[ ${#WANTED[@]} -gt 0 ] || WANTED=("${ORDER[@]}")
for s in "${WANTED[@]}"; do
    [ -n "${FILES[$s]:-}" ] || { echo "no suite '$s' (suites: ${ORDER[*]})"; exit 2; }
done

JOBS=${WD_E2E_JOBS:-$(($(wd_jobs) / 2))}
((JOBS >= 1)) || JOBS=1
mkdir -p "$WD_ARTIFACTS"
wd_log "end-to-end: ${#WANTED[@]} suites, $JOBS at a time"

# The cached prefixes are made before the suites start, once each (on a
# display of their own: the first boot of a prefix opens windows).
DPIS=("")
for s in "${WANTED[@]}"; do [ -n "${DPI[$s]}" ] && DPIS+=("${DPI[$s]}"); done
for d in "${DPIS[@]}"; do
    [ -f "$(wd_prefix_template "$d")/.complete" ] && continue
    ( trap wd_stop_all EXIT; wd_start_xvfb && wd_ensure_prefix_template "$d" ) || { echo "e2e: 0 passed, 1 failed (no Wine prefix)"; exit 1; }
done

declare -A PID START SECS RESULT
RUNNING=()
start_suite() {
    local s=$1
    mkdir -p "$WD_ARTIFACTS/$s"
    (
        export WD_ARTIFACTS="$WD_ARTIFACTS/$s" WD_FAILS="$WD_ARTIFACTS" WD_SUITE_DPI="${DPI[$s]}"
        # A session of its own, so that whatever it leaves can be stopped.
        # shellcheck disable=SC2086
        exec setsid timeout -k 20 "$SUITE_LIMIT" bash "$HERE/suite.sh" "$s" ${FILES[$s]}
    ) >"$WD_ARTIFACTS/$s/log.txt" 2>&1 &
    PID[$s]=$!
    START[$s]=$(date +%s)
    RUNNING+=("$s")
}

passed=0
failed=0
finish_suite() {
    local s=$1 rc=$2 p f
    SECS[$s]=$(($(date +%s) - START[$s]))
    kill -- -"${PID[$s]}" 2>/dev/null
    cat "$WD_ARTIFACTS/$s/log.txt"
    p=$(grep -c '^PASS ' "$WD_ARTIFACTS/$s/log.txt")
    f=$(grep -c '^FAIL ' "$WD_ARTIFACTS/$s/log.txt")
    if ! grep -q "^suite $s: " "$WD_ARTIFACTS/$s/log.txt"; then
        echo "FAIL $s: the suite broke off (code $rc)"
        f=$((f + 1))
    elif [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then
        echo "FAIL $s: the suite ended with code $rc"
        f=$((f + 1))
    fi
    passed=$((passed + p))
    failed=$((failed + f))
    RESULT[$s]="$p passed, $f failed"
}

# Broken off, the suites stop too (each in a session of its own).
stop_suites() { for s in "${RUNNING[@]}"; do kill -- -"${PID[$s]}" 2>/dev/null; done; }
trap 'stop_suites; exit 130' INT TERM

T0=$(date +%s)
queue=("${WANTED[@]}")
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
echo "e2e suites ($JOBS at a time, $(($(date +%s) - T0)) s in all):"
for s in "${WANTED[@]}"; do printf '  %-11s %4d s  %s\n' "$s" "${SECS[$s]}" "${RESULT[$s]}"; done
[ "$failed" -eq 0 ]
