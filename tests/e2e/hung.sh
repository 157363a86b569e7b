# A checked window whose program stopped answering: tiling and undo leave
# it where it is and place the other checked window at once, and WinDeck
# keeps taking commands. The probe's window stops taking messages; the
# system reports it hung five seconds later. Sourced by run.sh.

HU_DIR="$SCRATCH/hung"
mkdir -p "$HU_DIR"
cp "$WD_BUILD/windeck.exe" "$HU_DIR/"
printf 'tiled\r\n' >"$HU_DIR/tiled.txt"

wine notepad "Z:${HU_DIR//\//\\}\\tiled.txt" >/dev/null 2>&1 &
wd_track $!
# It stays hung far longer than the suite needs on a slow machine; the
# suite ends it.
wine "$WD_PROBE" hang "hung window" 300000 >/dev/null 2>&1 &
HU_HANG_PID=$!
wd_track $HU_HANG_PID
HU_HUNG=$(wd_wait_window WdProbeHung 60000)
hu_find_note() {
    HU_NOTE=$(notepad_of tiled.txt)
    [ -n "$HU_NOTE" ]
}
wait_until 60 hu_find_note
HU_HOME="360 330 660 530"
wd_probe move "$HU_NOTE" 360 330 300 200

(cd "$HU_DIR" && exec wine windeck.exe) >"$SCRATCH/hung.log" 2>&1 &
HU_PID=$!
wd_track $HU_PID
HU_FORM=$(wd_wait_window TTaskMain 60000)
read -r HU_FX HU_FY _ <<<"$(wd_probe info "$HU_FORM" | value rect)"
double_click_at $((HU_FX + 40)) $((HU_FY + 9))  # unfolds and lists
wait_until 30 '[ -n "$(wd_probe children "$HU_FORM" | awk '\''$2 == "SysListView32" && / vis=1 /'\'')" ]'
HU_LIST=$(wd_probe children "$HU_FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')
read -r HU_LX HU_LY <<<"$(wd_probe origin "$HU_LIST")"

hu_rect() { wd_probe info "$1" | value rect; }
hu_row() { wd_probe list-items "$HU_LIST" | awk -v t="\"$1" 'index($0, t) { print $1; exit }'; }
hu_press() { wd_probe click "$HU_FORM" "$(jp "$1")" >/dev/null; }

# Waits until a window has this rectangle.
hu_wait_rect() {  # window wanted what
    local got hu_window=$1 hu_wanted=$2
    wait_until 30 '[ "$(hu_rect "$hu_window")" == "$hu_wanted" ]' >/dev/null && return 0
    got=$(hu_rect "$1")
    echo "  $3: wanted '$2', got '$got'"
    return 1
}

hu_checked_and_hung() {
    local row title
    for title in "tiled.txt" "hung window"; do
        wait_until 30 '[ -n "$(hu_row "$title")" ]' >/dev/null
        row=$(hu_row "$title")
        [ -n "$row" ] || { echo "  no row for $title"; return 1; }
        click_at $((HU_LX + 7)) $((HU_LY + 17 * row + 8))
    done
    same "$(wd_probe list-items "$HU_LIST" | grep -c ' checked=1')" 2 "checked rows" || return 1
    wait_until 60 'wd_probe hung "$HU_HUNG"' && return 0
    echo "  the probe's window is not reported hung"
    return 1
}
check "hung: the notepad and the window that stopped answering are checked" hu_checked_and_hung

# Two windows top to bottom: the notepad takes the cell of its slot; the
# hung window's cell stays empty.
hu_tiled() {
    local stays slot bt
    stays=$(hu_rect "$HU_HUNG")
    slot=0
    (($(hu_row "hung window") < $(hu_row "tiled.txt"))) && slot=1
    read -r _ bt _ <<<"$(wd_probe taskbar | value rect)"
    local w h height
    read -r w h <<<"$(wd_probe screen)"
    height=$(((h - (h - bt) + 2) / 2))
    local t0=$(date +%s%N)
    hu_press "上下に並べて表示"
    hu_wait_rect "$HU_NOTE" "0 $((slot * height)) $w $(((slot + 1) * height))" "notepad" || return 1
    echo "  the notepad was placed $((($(date +%s%N) - t0) / 1000000)) ms after the press"
    shot hung-tiled
    same "$(hu_rect "$HU_HUNG")" "$stays" "hung window" && wd_probe hung "$HU_HUNG"
}
check "hung: tiling places the notepad at once and leaves the hung window alone" hu_tiled

# "Undo" is enabled by the refresh after it saw the notepad move.
hu_undo_on() { [ -n "$(child "$HU_FORM" Button Undo | grep ' enabled=1')" ]; }
check "hung: WinDeck still takes commands: Undo puts the notepad back" \
    eval 'wait_until 30 hu_undo_on >/dev/null; hu_press Undo && hu_wait_rect "$HU_NOTE" "$HU_HOME" "notepad after Undo"'

hu_done() {
    kill "$HU_HANG_PID" 2>/dev/null
    wd_probe close "$HU_NOTE"
    wd_probe wait-gone "$HU_NOTE" 30000 || { echo "  the notepad stays"; return 1; }
    click_at $(button_centre "$HU_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$HU_PID" 2>/dev/null'
}
check "hung: the windows go, WinDeck ends" hu_done
