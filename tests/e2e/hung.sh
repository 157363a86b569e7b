# A checked window whose program stopped answering: tiling and undo leave
# it where it is and place the other checked window at once, and WinDeck
# keeps taking commands. The probe's window stops taking messages; the
# system reports it hung five seconds later.
#
# Then windows that stop answering just before a command, not yet reported
# hung: tiling with such a window minimized, maximizing, closing. WinDeck
# leaves the late window, carries out the command on the other checked
# window, and its own thread stays responsive: the time it takes to handle
# a message posted right behind the press is printed, and must stay well
# below the silence of the late window and below the five seconds of a
# timed-out send. Sourced by run.sh.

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

# The windows of the later checks: for each command a window that goes on
# answering and one made late just before the command (opened after its
# partner, so that it is listed above it: the command reaches it first).
hu_open() {  # variable class title x y: the variable gets the window
    wine "$WD_PROBE" window "$2" "$3" 600000 "$4" "$5" >/dev/null 2>&1 &
    wd_track $!
    HU_OPEN_CLASS=$2 HU_OPEN_TITLE=$3
    wait_until 60 '[ -n "$(wd_probe find "$HU_OPEN_CLASS" "$HU_OPEN_TITLE")" ]' >/dev/null
    printf -v "$1" '%s' "$(wd_probe find "$2" "$3")"
}
hu_open HU_PARTNER_MAX WdProbePartner "partner maximize" 40 60
hu_open HU_PARTNER_CLOSE WdProbePartner "partner close" 80 100
hu_open HU_LATE_TILE WdProbeLate "late tile" 120 140
hu_open HU_LATE_MAX WdProbeLate "late maximize" 160 180
hu_open HU_LATE_CLOSE WdProbeLate "late close" 200 220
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

hu_two_checked() { same "$(wd_probe list-items "$HU_LIST" | grep -c ' checked=1')" 2 "checked rows"; }
hu_checked_and_hung() {
    local row title
    for title in "tiled.txt" "hung window"; do
        wait_until 30 '[ -n "$(hu_row "$title")" ]' >/dev/null
        row=$(hu_row "$title")
        [ -n "$row" ] || { echo "  no row for $title"; return 1; }
        click_at $((HU_LX + 7)) $((HU_LY + 17 * row + 8))
    done
    eventually hu_two_checked || return 1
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

# --- Windows that stop answering just before the command -------------------

# How long a late window stays silent, and the most WinDeck's thread may
# take to handle a message posted behind the press: a program that waited
# for the late window would take its whole silence, or the five seconds of
# a timed-out send.
HU_SILENCE_MS=12000
HU_DEADLINE_MS=3000

# Only the rows of these windows checked.
hu_check_only() {  # title...
    local row title
    for row in $(wd_probe list-items "$HU_LIST" | awk '/ checked=1 / { print $1 }'); do
        wd_probe set-check "$HU_LIST" "$row" 0
    done
    for title in "$@"; do
        row=$(hu_row "$title")
        [ -n "$row" ] || { echo "  no row for $title"; return 1; }
        wd_probe set-check "$HU_LIST" "$row" 1
    done
    wait_until 30 '[ "$(wd_probe list-items "$HU_LIST" | grep -c " checked=1 ")" -eq $# ]' ||
        { echo "  checked rows: $(wd_probe list-items "$HU_LIST" | grep -c ' checked=1 ')"; return 1; }
    wait_until 30 '[ -n "$(child "$HU_FORM" Button "選択して閉じる")" ]' >/dev/null || { echo "  not in selection mode"; return 1; }
}

hu_style_has() {  # window bit
    (($(wd_probe info "$1" | value style) & $2))
}

# The window stops answering, then the button is pressed; prints the time
# WinDeck's thread took to get through the press to a message posted
# behind it, and holds when that was within the deadline.
hu_press_while_late() {  # late window, caption
    wd_probe freeze "$1" "$HU_SILENCE_MS" >/dev/null || { echo "  the late window still answers"; return 1; }
    local got ms
    got=$(wd_probe click-ping "$HU_FORM" "$(jp "$2")" 60000)
    ms=$(value ms <<<"$got")
    echo "  WinDeck's thread handled a message posted behind the press after $ms ms (deadline $HU_DEADLINE_MS ms)"
    [ -n "$ms" ] && ((ms < HU_DEADLINE_MS))
}

# Tiled top to bottom: the late window is minimized, so it would be
# restored before it is placed; it is left, and the notepad below it takes
# its own cell.
hu_late_tile() {
    local bt w h height
    wd_probe post "$HU_LATE_TILE" 0x112 0xF020  # WM_SYSCOMMAND, SC_MINIMIZE
    wait_until 30 'hu_style_has "$HU_LATE_TILE" 0x20000000' || { echo "  not minimized"; return 1; }
    hu_check_only "late tile" "tiled.txt" || return 1
    (($(hu_row "late tile") < $(hu_row "tiled.txt"))) || { echo "  the late window is not listed first"; return 1; }
    read -r _ bt _ <<<"$(wd_probe taskbar | value rect)"
    read -r w h <<<"$(wd_probe screen)"
    height=$(((h - (h - bt) + 2) / 2))
    hu_press_while_late "$HU_LATE_TILE" "上下に並べて表示" || return 1
    hu_wait_rect "$HU_NOTE" "0 $height $w $((2 * height))" "notepad" && shot hung-late-tile
}
check "hung: tiling with a minimized window that just stopped answering leaves it and places the notepad, WinDeck staying responsive" hu_late_tile

hu_late_maximize() {
    hu_check_only "late maximize" "partner maximize" || return 1
    (($(hu_row "late maximize") < $(hu_row "partner maximize"))) || { echo "  the late window is not listed first"; return 1; }
    hu_press_while_late "$HU_LATE_MAX" "選択して最大化" || return 1
    wait_until 30 'hu_style_has "$HU_PARTNER_MAX" 0x01000000' || { echo "  the partner is not maximized"; return 1; }
    shot hung-late-maximize
}
check "hung: maximizing a window that just stopped answering leaves it and maximizes the other, WinDeck staying responsive" hu_late_maximize

# The late window is left: the system cancels what it was sent and had not
# taken, so it still stands once it answers again.
hu_late_close() {
    hu_check_only "late close" "partner close" || return 1
    (($(hu_row "late close") < $(hu_row "partner close"))) || { echo "  the late window is not listed first"; return 1; }
    hu_press_while_late "$HU_LATE_CLOSE" "選択して閉じる" || return 1
    wd_probe wait-gone "$HU_PARTNER_CLOSE" 30000 || { echo "  the partner stays"; return 1; }
    wd_probe settle "$HU_LATE_CLOSE" $((HU_SILENCE_MS + 30000)) >/dev/null || { echo "  the late window does not answer again"; return 1; }
    wd_probe info "$HU_LATE_CLOSE" >/dev/null || { echo "  the late window closed after all"; return 1; }
}
check "hung: closing with a window that just stopped answering leaves it and closes the other, WinDeck staying responsive" hu_late_close

hu_done() {
    kill "$HU_HANG_PID" 2>/dev/null
    local w
    for w in "$HU_LATE_TILE" "$HU_LATE_MAX" "$HU_LATE_CLOSE" "$HU_PARTNER_MAX"; do wd_probe close "$w"; done
    wd_probe close "$HU_NOTE"
    wd_probe wait-gone "$HU_NOTE" 30000 || { echo "  the notepad stays"; return 1; }
    click_at $(button_centre "$HU_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$HU_PID" 2>/dev/null'
}
check "hung: the windows go, WinDeck ends" hu_done
