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
wine "$WD_PROBE" hang "hung window" 60000 >/dev/null 2>&1 &
HU_HANG_PID=$!
wd_track $HU_HANG_PID
HU_HUNG=$(wd_wait_window WdProbeHung 60000)
for _ in $(seq 100); do
    HU_NOTE=$(wd_probe list | awk '$2 == "Notepad" && index($0, "\"tiled.txt") && / vis=1 / { print $1; exit }')
    [ -n "$HU_NOTE" ] && break
    sleep 0.2
done
HU_HOME="360 330 660 530"
wd_probe move "$HU_NOTE" 360 330 300 200

(cd "$HU_DIR" && exec wine windeck.exe) >"$SCRATCH/hung.log" 2>&1 &
HU_PID=$!
wd_track $HU_PID
HU_FORM=$(wd_wait_window TTaskMain 60000)
read -r HU_FX HU_FY _ <<<"$(wd_probe info "$HU_FORM" | value rect)"
double_click_at $((HU_FX + 40)) $((HU_FY + 9))  # unfolds and lists
HU_LIST=$(wd_probe children "$HU_FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')
read -r HU_LX HU_LY <<<"$(wd_probe origin "$HU_LIST")"

hu_rect() { wd_probe info "$1" | value rect; }
hu_row() { wd_probe list-items "$HU_LIST" | awk -v t="\"$1" 'index($0, t) { print $1; exit }'; }
hu_press() { wd_probe click "$HU_FORM" "$(jp "$1")" >/dev/null; }

# Waits until a window has this rectangle, at most about 5 s.
hu_wait_rect() {  # window wanted what
    local got
    for _ in $(seq 25); do
        got=$(hu_rect "$1")
        [ "$got" == "$2" ] && return 0
        sleep 0.2
    done
    echo "  $3: wanted '$2', got '$got'"
    return 1
}

hu_checked_and_hung() {
    local row k
    for title in "tiled.txt" "hung window"; do
        row=$(hu_row "$title")
        [ -n "$row" ] || { echo "  no row for $title"; return 1; }
        click_at $((HU_LX + 7)) $((HU_LY + 17 * row + 8))
    done
    same "$(wd_probe list-items "$HU_LIST" | grep -c ' checked=1')" 2 "checked rows" || return 1
    for k in $(seq 50); do wd_probe hung "$HU_HUNG" && return 0; sleep 0.2; done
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
    hu_press "上下に並べて表示"
    hu_wait_rect "$HU_NOTE" "0 $((slot * height)) $w $(((slot + 1) * height))" "notepad" || return 1
    shot hung-tiled
    same "$(hu_rect "$HU_HUNG")" "$stays" "hung window" && wd_probe hung "$HU_HUNG"
}
check "hung: tiling places the notepad at once and leaves the hung window alone" hu_tiled

check "hung: WinDeck still takes commands: Undo puts the notepad back" \
    eval 'hu_press Undo && hu_wait_rect "$HU_NOTE" "$HU_HOME" "notepad after Undo"'

hu_done() {
    kill "$HU_HANG_PID" 2>/dev/null
    wd_probe close "$HU_NOTE"
    wd_probe wait-gone "$HU_NOTE" 5000 || { echo "  the notepad stays"; return 1; }
    click_at $(button_centre "$HU_FORM" x)
    wd_probe answer yes 5000 >/dev/null || return 1
    for _ in $(seq 100); do kill -0 "$HU_PID" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$HU_PID" 2>/dev/null
}
check "hung: the windows go, WinDeck ends" hu_done
