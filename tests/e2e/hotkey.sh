# The hotkey of "[Setting] HotKey=", typed on the X display: it shows the
# folded or hidden WinDeck in front with its window list focused, and folds
# it when it is in front; a combination another program holds and a text
# that is no combination (F12 among them) are told once at start-up, and
# WinDeck runs on.
# Then the tiling on WinDeck's own monitor, which Wine gives one of.
# Sourced by run.sh.

HK_INI="$WD_BUILD/windeck.ini"
hk_settings() { printf '[Setting]\r\nHotKey=%s\r\n' "$1" >"$HK_INI"; }
hk_rect() { wd_probe info "$FORM" | value rect; }
hk_folded() { [ "$(hk_rect)" = "100 100 285 118" ]; }
hk_unfolded() { [ "$(hk_rect)" = "100 100 285 425" ]; }
hk_front() { [ "$(wd_probe foreground | handle_of)" = "$FORM" ]; }
# The keyboard focus on WinDeck's window list.
hk_list_focused() { wd_probe focus | awk '{ print $2 }' | grep -qx SysListView32; }
hk_shown_in_front() { hk_unfolded && hk_front && hk_list_focused && [ "$(wd_probe info "$FORM" | value visible)" = 1 ]; }
hk_notepad_in_front() {
    click_at 300 300
    wait_until 20 '[ "$(wd_probe foreground | handle_of)" = "$NOTEPAD" ]'
}
# Starts WinDeck whose start-up tells something: the box's text, then OK;
# with a name, a screenshot of the box first.
HK_BOX=
hk_start_told() {
    (cd "$WD_BUILD" && exec wine "$WD_BUILD/windeck.exe") >>"$SCRATCH/windeck.log" 2>&1 &
    WINDECK=$!
    wd_track $WINDECK
    if [ -n "${1:-}" ]; then
        local box
        box=$(wd_wait_window '#32770' 60000) && wd_probe settle "$box" >/dev/null && shot "${1:-}"
    fi
    # All its lines: the text's own line breaks come through.
    HK_BOX=$(wd_probe answer ok 60000 | sed -n '/^text=/,$ { s/^text=//; p; }')
    echo "  told: $HK_BOX"
    FORM=$(wd_wait_window TTaskMain 60000)
    [ -n "$FORM" ] && wd_probe settle "$FORM" >/dev/null
}

hk_settings 'Ctrl+Alt+W'
windeck_start
pointer_away 700 720 "$FORM"

hk_from_folded() {
    hk_folded || { echo "  not folded at start: $(hk_rect)"; return 1; }
    hk_notepad_in_front || return 1
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_shown_in_front || { echo "  rect $(hk_rect), focus $(wd_probe focus)"; return 1; }
    shot 70-hotkey-shown
    # In front already: folded.
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_folded || { echo "  not folded again: $(hk_rect)"; return 1; }
    shot 71-hotkey-folded
}
check "hotkey: Ctrl+Alt+W unfolds the strip in front with the window list focused, again folds it" hk_from_folded

hk_from_behind_and_hidden() {
    # Unfolded behind the notepad: to the front, still unfolded.
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_shown_in_front || return 1
    hk_notepad_in_front || return 1
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_shown_in_front || { echo "  not brought to the front: $(wd_probe foreground)"; return 1; }
    # Hidden with "H": shown again.
    click_at $(button_centre "$FORM" H)
    wait_until 20 '[ "$(wd_probe info "$FORM" | value visible)" = 0 ]' || { echo "  not hidden"; return 1; }
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_shown_in_front || { echo "  not shown from hidden"; return 1; }
    shot 72-hotkey-from-hidden
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 hk_folded
}
check "hotkey: it brings the unfolded strip from behind a window and shows it from hidden" hk_from_behind_and_hidden
windeck_end

hk_held_elsewhere() {
    local held="$SCRATCH/held.txt"
    : >"$held"
    # Straight to the file (a filter would hold the lines back), CR and all.
    wine "$WD_PROBE" hold-hotkey 3 0x57 120000 >"$held" 2>/dev/null &
    local holder=$!
    wd_track $holder
    wait_until 60 'grep -q "^held" "$held"' || { echo "  the probe could not hold it: $(cat "$held")"; return 1; }
    hk_start_told
    grep -qF 'ホットキー Ctrl+Alt+W は他のプログラムが使っています' <<<"$HK_BOX" || return 1
    [ -n "$FORM" ] && hk_folded || { echo "  WinDeck did not run on"; return 1; }
    # The press goes to the program that holds it; WinDeck stays folded.
    keys_to "$FORM" ctrl+alt+w
    wait_until 30 'grep -q "^pressed" "$held"' || { echo "  the holder heard nothing"; return 1; }
    wd_probe settle "$FORM" >/dev/null
    hk_folded || { echo "  WinDeck moved: $(hk_rect)"; return 1; }
    ! wd_probe box 0 >/dev/null || { echo "  told more than once"; return 1; }
    kill "$holder" 2>/dev/null
    windeck_end
}
check "hotkey: a combination another program holds is told once at start-up, and WinDeck runs on" hk_held_elsewhere

# The text, the reason the box gives for it, the screenshot's name. WinDeck
# is ended also when the check fails, so that the next start is not a
# second copy.
hk_told_unread() {
    local ok=0
    hk_settings "$1"
    hk_start_told "$3"
    grep -qF "HotKey=$1 はキーの組み合わせとして読めません" <<<"$HK_BOX" || ok=1
    grep -qF "$2" <<<"$HK_BOX" || { echo "  not the reason: $2"; ok=1; }
    [ -n "$FORM" ] && hk_folded || { echo "  WinDeck did not run on"; ok=1; }
    ! wd_probe box 0 >/dev/null || { echo "  told more than once"; ok=1; }
    [ -z "$FORM" ] || windeck_end || ok=1
    return $ok
}
hk_bad_text() { hk_told_unread 'Ctrl+Alt+Q!' '「Q!」はキーの名前ではありません' 74-hotkey-unread; }
check "hotkey: a text that is no combination is told once at start-up with why, and WinDeck runs on" hk_bad_text
# The system keeps F12 for the debugger: refused before it is asked for.
hk_f12() { hk_told_unread 'F12' 'F12 はシステムがデバッガのために取ってある' 75-hotkey-f12; }
check "hotkey: HotKey=F12 is refused at start-up with its reason, and WinDeck runs on" hk_f12

# "[Setting] ArrangeOnOwnMonitor=1" under Wine: its virtual desktop is one
# monitor (so was an Xvfb with two screens, with and without Xinerama), so
# the tiling through the system's monitor query lands as without it: two
# windows top to bottom beside the 20-pixel taskbar, over its inner edge.
mon_rects() { for w in "$NOTEPAD" "$REGEDIT"; do wd_probe info "$w" | value rect; done | sort -n -k2 | tr '\n' ' '; }
mon_checked() { [ "$(wd_probe list-items "$(hk_list)" | grep -c 'checked=1')" = 2 ]; }
hk_list() { wd_probe children "$FORM" | awk '$2 == "SysListView32" { print $1; exit }'; }
mon_one_monitor_tiles() {
    printf '[Setting]\r\nArrangeOnOwnMonitor=1\r\n' >"$HK_INI"
    windeck_start
    same "$(wd_probe monitors)" "monitor 0 0 1024 768 work 0 0 1024 748 primary" "the monitors Wine reports" || return 1
    double_click_at 150 109
    wait_until 30 hk_unfolded || { echo "  not unfolded"; return 1; }
    click_at $(button_centre "$FORM" 全て選択)
    wait_until 30 mon_checked || { echo "  the rows are not checked"; return 1; }
    click_at $(button_centre "$FORM" 上下に並べて表示)
    wait_until 30 '[ "$(mon_rects)" = "0 0 1024 375 0 375 1024 750 " ]'
    same "$(mon_rects)" "0 0 1024 375 0 375 1024 750 " "the two windows" || return 1
    shot 73-own-monitor-tiled
    windeck_end
}
check "hotkey: with ArrangeOnOwnMonitor=1 on Wine's one monitor, two windows tile beside its taskbar" mon_one_monitor_tiles
rm -f "$HK_INI"
