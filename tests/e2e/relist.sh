# Re-listing with checked rows: after every "L" the check boxes that the
# real list view shows are the windows that the commands then act on, as
# windows open above and below the checked rows, a checked window is hidden
# and shown again, and one closes by itself. What the commands act on is
# measured: the windows that tiling moves, and at the end those that
# 選択して閉じる closes. A check set from outside switches the mode at once.
# Sourced by run.sh; its windows and its WinDeck go at the end.

RL_DIR="$SCRATCH/relist"
mkdir -p "$RL_DIR"
cp "$WD_BUILD/windeck.exe" "$RL_DIR/"  # a WinDeck of its own, without settings
declare -A RL_HWND

rl_find() {  # n: sets RL_HWND[n] when its notepad shows
    RL_HWND[$1]=$(notepad_of "relist-$1.txt")
    [ -n "${RL_HWND[$1]}" ]
}
rl_open() {  # n: opens relist-n.txt in a notepad of its own, sets RL_HWND[n]
    local n=$1
    printf 'relist %d\r\n' "$n" >"$RL_DIR/relist-$n.txt"
    wine notepad "Z:${RL_DIR//\//\\}\\relist-$n.txt" >/dev/null 2>&1 &
    wd_track $!
    wait_until 60 "rl_find $n"
    wd_probe move "${RL_HWND[$n]}" $((380 + 30 * n)) $((300 + 20 * n)) 320 200
}

# The list's rows: "index checked title", one a line.
rl_rows() { wd_probe list-items "$RL_LIST" | tail -n +2 | sed -E 's/^([0-9]+) checked=([01]) .*"(.*)"$/\1 \2 \3/'; }
rl_checked_titles() { rl_rows | awk '$2 == 1 { $1 = $2 = ""; print substr($0, 3) }'; }
rl_row() { rl_rows | awk -v t="relist-$1.txt" 'index($0, t) { print $1; exit }'; }
rl_listed() { [ -n "$(rl_row "$1")" ]; }
rl_last() { [ "$(rl_row "$1")" == "$(rl_rows | tail -1 | cut -d' ' -f1)" ]; }
rl_press() { wd_probe click "$RL_FORM" "$(jp "$1")" >/dev/null; }
# Waits until WinDeck has handled what reached it, and then each of these
# windows (hwnd|title|rect lines) what WinDeck asked of it: after that, a
# window that a command left alone stays where it is.
rl_settle() {  # places
    local h
    wd_probe settle "$RL_FORM" 30000 >/dev/null
    while IFS='|' read -r h _; do
        [ -n "$h" ] && wd_probe settle "$h" 30000 >/dev/null
    done <<<"$1"
}
rl_mode() {  # the caption ButtonClose bears
    if [ -n "$(child "$RL_FORM" Button "選択して閉じる")" ]; then echo "選択して閉じる"
    elif [ -n "$(child "$RL_FORM" Button "リストアップ")" ]; then echo "リストアップ"
    fi
}
rl_check_row() {  # n: toggles the check of relist-n.txt's row
    local row top
    row=$(rl_row "$1")
    top=$(wd_probe list-items "$RL_LIST" | awk -v i="$row" '$1 == i' | sed -E 's/.* rect=0 (-?[0-9]+) .*/\1/')
    wd_probe click-at "$RL_LIST" 7 $((top + 8))
}

# Handle, title and rectangle of every listed window, "hwnd|title|rect" a line.
rl_places() {
    local all title
    all=$(wd_probe list)
    rl_rows | while read -r _ _ title; do
        awk -v t="\"$title\"" -v title="$title" 'index($0, t) && / vis=1 / {
            h = $1; sub(/^[^"]*"([^"\\]|\\.)*" /, ""); print h "|" title "|" $1 " " $2 " " $3 " " $4; exit }' <<<"$all"
    done
}
rl_moved() {  # places before: the titles of the windows that are elsewhere now
    local all h title rect
    all=$(wd_probe list)
    while IFS='|' read -r h title rect; do
        awk -v h="$h" -v r="$rect" '$1 == h { sub(/^[^"]*"([^"\\]|\\.)*" /, ""); if ($1 " " $2 " " $3 " " $4 != r) print "moved" }' \
            <<<"$all" | grep -q moved && echo "$title"
    done <<<"$1"
}

# After a re-listing: the boxes shown checked are what tiling moves (and
# Undo brings back); with no box checked the tab is in all-windows mode.
rl_checks_act() {
    local shown before moved
    shown=$(rl_checked_titles | sort)
    echo "$shown" | sed 's/^/  checked: /'
    if [ -z "$shown" ]; then
        same "$(rl_mode)" "リストアップ" "ButtonClose with no box checked"
        return
    fi
    same "$(rl_mode)" "選択して閉じる" "ButtonClose with boxes checked" || return 1
    before=$(rl_places)
    rl_press "上下に並べて表示"
    wait_until 30 '[ "$(rl_moved "$before" | wc -l)" -ge "$(wc -l <<<"$shown")" ]'
    rl_settle "$before"
    moved=$(rl_moved "$before" | sort)
    same "$moved" "$shown" "the windows tiling moved" || return 1
    # "Undo" is enabled by the refresh after it saw the checked windows move.
    wait_until 30 '[ -n "$(child "$RL_FORM" Button Undo | grep " enabled=1")" ]' >/dev/null || echo "  Undo still disabled"
    rl_press Undo
    wait_until 30 '[ -z "$(rl_moved "$before")" ]' || { echo "  Undo left: $(rl_moved "$before")"; return 1; }
}

rl_relist() {  # condition that holds once the list shows the change
    rl_press L
    wait_until 30 "$1" || { echo "  the list did not follow: $1"; rl_rows | sed 's/^/  row: /'; return 1; }
    rl_rows | sed 's/^/  row: /'
}

for n in 1 2 3; do rl_open "$n"; done
wd_probe show "${RL_HWND[3]}" bottom  # the bottom row

(cd "$RL_DIR" && exec wine windeck.exe) >"$SCRATCH/relist.log" 2>&1 &
RL_PID=$!
wd_track $RL_PID
RL_FORM=$(wd_wait_window TTaskMain 60000)
read -r RL_FX RL_FY _ <<<"$(wd_probe info "$RL_FORM" | value rect)"
double_click_at $((RL_FX + 40)) $((RL_FY + 9))  # unfolds and lists
# No hint over the pictures: the pointer goes to the bare desktop once
# WinDeck has handled the double click, and WinDeck handles the move.
xdotool mousemove 1000 700
wd_probe settle "$RL_FORM" >/dev/null
wait_until 30 '[ -n "$(wd_probe children "$RL_FORM" | awk '\''$2 == "SysListView32" && / vis=1 /'\'')" ]'
RL_LIST=$(wd_probe children "$RL_FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')

rl_start() {
    wait_until 30 'rl_listed 1 && rl_listed 2 && rl_listed 3' || { rl_rows | sed 's/^/  row: /'; return 1; }
    same "$(rl_rows | tail -1 | cut -d' ' -f3-)" "$(wd_probe info "${RL_HWND[3]}" | value title)" "bottom row" || return 1
    for n in 1 2 3; do rl_check_row "$n"; done
    wait_until 30 '[ "$(rl_checked_titles | wc -l)" -eq 3 ]' && rl_checks_act
}
check "relist: three rows checked, the bottom one among them: tiling moves those three" rl_start

# A checked row at the bottom lands beyond the old row count when a window
# comes above it: its row is a new one of the real list.
rl_above() {
    rl_open 4  # active: the top of the z-order, every row moves down
    wd_probe show "${RL_HWND[3]}" bottom
    rl_relist 'rl_listed 4 && rl_last 3' && shot relist-1-window-above && rl_checks_act
}
check "relist: a window opens above the checked rows; after L the boxes are what tiling moves" rl_above

rl_below() {
    rl_open 5
    wd_probe show "${RL_HWND[5]}" bottom
    rl_relist 'rl_listed 5 && rl_last 5' && rl_checks_act
}
check "relist: a window opens below the checked rows; after L the boxes are what tiling moves" rl_below

rl_hidden() {
    wd_probe show "${RL_HWND[1]}" hide
    rl_relist '! rl_listed 1' && rl_checks_act || return 1
    wd_probe show "${RL_HWND[2]}" bottom
    wd_probe show "${RL_HWND[1]}" show
    rl_relist 'rl_listed 1 && rl_last 2' && shot relist-2-shown-again && rl_checks_act
}
check "relist: a checked window is hidden and shown again; after each L the boxes are what tiling moves" rl_hidden

rl_gone() {
    wd_probe close "${RL_HWND[3]}"
    wd_probe wait-gone "${RL_HWND[3]}" 30000 || { echo "  relist-3 stays"; return 1; }
    rl_relist '! rl_listed 3' && rl_checks_act
}
check "relist: a checked window closes by itself; after L the boxes are what tiling moves" rl_gone

# A check the list takes from outside (as an assistive tool sets it) is a
# change of checks: the mode follows at once, without a click.
rl_outside() {
    local row
    for row in $(rl_rows | awk '$2 == 1 { print $1 }'); do wd_probe set-check "$RL_LIST" "$row" 0; done
    wait_until 30 '[ "$(rl_mode)" == リストアップ ]' || { echo "  mode: $(rl_mode)"; return 1; }
    wd_probe set-check "$RL_LIST" "$(rl_row 5)" 1
    wait_until 30 '[ "$(rl_mode)" == 選択して閉じる ]' || { echo "  mode: $(rl_mode)"; return 1; }
    shot relist-3-checked-from-outside
    rl_checks_act
}
check "relist: a row checked from outside turns リストアップ into 選択して閉じる" rl_outside

# 選択して閉じる closes exactly the windows whose boxes show checked.
rl_closes() {
    local shown n gone places=
    declare -A title
    for n in 1 2 4 5; do title[$n]=$(wd_probe info "${RL_HWND[$n]}" | value title); done
    rl_check_row 2
    wait_until 30 '[ "$(rl_checked_titles | wc -l)" -eq 2 ]' || { rl_rows | sed 's/^/  row: /'; return 1; }
    shown=$(rl_checked_titles | sort)
    rl_press "選択して閉じる"
    for n in 2 5; do wd_probe wait-gone "${RL_HWND[$n]}" 30000; done
    # The others have handled whatever WinDeck sent them: one it closed
    # too would be gone by now.
    for n in 1 4; do places+="${RL_HWND[$n]}|"$'\n'; done
    rl_settle "$places"
    gone=$(for n in 1 2 4 5; do wd_probe info "${RL_HWND[$n]}" >/dev/null || echo "${title[$n]}"; done | sort)
    same "$gone" "$shown" "the windows 選択して閉じる closed"
}
check "relist: 選択して閉じる closes the windows whose boxes show checked" rl_closes

rl_cleanup() {
    local n
    for n in 1 2 4 5; do wd_probe close "${RL_HWND[$n]}"; done
    for n in 1 2 4 5; do wd_probe wait-gone "${RL_HWND[$n]}" 30000 || { echo "  relist-$n stays"; return 1; }; done
    rl_press x
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$RL_PID" 2>/dev/null'
}
check "relist: its notepads close and its WinDeck ends" rl_cleanup
