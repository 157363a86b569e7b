# The one-second refresh and the "Setting" tab's appearance on the real
# program: the clock in the strip, the pointer in the screen's corner
# bringing a hidden form back, "Undo" after a checked notepad was moved,
# the rows coloured by their windows' state, and the opacity that a close
# stores. Sourced by run.sh; starts and ends its own WinDeck.

RF_INI="$WD_BUILD/windeck.ini"
rm -f "$RF_INI"
windeck_start
rf_kids() { wd_probe children "$FORM"; }
rf_clock_text() { rf_kids | grep -oE '"[^"]*[0-9]+:[0-9]{2}:[0-9]{2}[^"]* Time "' | head -1; }
rf_clock_shows() { [ -n "$(rf_clock_text)" ]; }
# The clock moves on at every tick of the one-second refresh, which also
# watches the corner and the checked windows: its new texts are the
# evidence that the refresh has run since.
RF_SEEN=
rf_clock_moved() {
    local now
    now=$(rf_clock_text)
    [ -n "$now" ] && [ "$now" != "$RF_SEEN" ] && RF_SEEN=$now
}
rf_ticks() {  # n: waits until the clock has moved on n times
    local k
    RF_SEEN=$(rf_clock_text)
    [ -n "$RF_SEEN" ] || { echo "  no clock to count the refresh's ticks by"; return 1; }
    for ((k = 0; k < $1; k++)); do
        wait_until 30 rf_clock_moved >/dev/null || { echo "  the clock stands at $RF_SEEN"; return 1; }
    done
}

double_click_at 150 109  # unfolds
wait_until 20 '[ "$(wd_probe info "$FORM" | value rect)" = "100 100 285 425" ]'

rf_clock() {
    choose_tab 2 '[ -n "$(button_centre "$FORM" する)" ]' || { echo "  the Setting page did not show"; return 1; }
    point_at 700 720
    wd_probe settle "$FORM" >/dev/null
    shot 80-setting-tab
    local box
    box=$(button_centre "$FORM" する)
    [ -n "$box" ] || { echo "  no check box する"; rf_kids | grep Button | tail -5; return 1; }
    click_at $box
    wait_until 20 rf_clock_shows || { echo "  no clock in the strip"; rf_kids | head -5; return 1; }
    shot 81-clock
}
check "refresh: the clock shows in the strip within two seconds of checking する" rf_clock

rf_corner() {
    choose_tab 0 '[ -n "$(button_centre "$FORM" Undo)" ]'
    click_at $(button_centre "$FORM" H)
    wait_until 20 '[ "$(wd_probe info "$FORM" | value visible)" = 0 ]' || { echo "  not hidden"; return 1; }
    point_at 0 0
    wait_until 20 '[ "$(wd_probe info "$FORM" | value visible)" = 1 ]' || { echo "  not shown again"; return 1; }
    # Still shown a few ticks later: the pointer staying there toggles nothing.
    rf_ticks 3 || return 1
    same "$(wd_probe info "$FORM" | value visible)" 1 "after the pointer stayed in the corner"
}
check "refresh: moving the pointer to the corner brings a hidden form back, once" rf_corner

RF_LIST=$(rf_kids | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
rf_row_of() { wd_probe list-items "$RF_LIST" | grep -F "$1" | head -1 | awk '{ print $1 }'; }
rf_undo_enabled() { rf_kids | awk '$2 == "Button" && /"Undo"/' | grep -q 'enabled=1'; }
rf_undo() {
    point_at 700 720
    local row
    row=$(rf_row_of Notepad)
    [ -n "$row" ] || { echo "  no notepad row"; wd_probe list-items "$RF_LIST"; return 1; }
    wd_probe set-check "$RF_LIST" "$row" 1 || return 1
    rf_ticks 2 || return 1
    rf_undo_enabled && { echo "  Undo enabled before anything moved"; return 1; }
    wd_probe move "$NOTEPAD" 40 60 560 400
    wait_until 20 rf_undo_enabled || { echo "  Undo not enabled"; return 1; }
    wd_probe set-check "$RF_LIST" "$row" 0
    wd_probe move "$NOTEPAD" 20 40 560 400
}
check "refresh: moving a checked notepad enables Undo within two seconds" rf_undo

# The label of a row: its colour in the band of the row's label (rows are
# 17 pixels apart, labels from x = 20).
rf_row_colour_count() {  # shot row colour
    local ox oy
    read -r ox oy <<<"$(wd_probe origin "$RF_LIST")"
    count_color "$1" $((ox + 20)) $((oy + 17 * $2 + 2)) 120 13 "$3"
}
rf_row_shows() { (( $(rf_row_colour_count "$@") > 10 )); }  # shot row colour
rf_style_has() { (( ($(wd_probe info "$1" | value style) & $2) != 0 )); }  # window, style bits
rf_colours() {
    local note reg
    note=$(rf_row_of Notepad) reg=$(rf_row_of Registry)
    [ -n "$note" ] && [ -n "$reg" ] || { wd_probe list-items "$RF_LIST"; return 1; }
    # Maximized, it is the foreground window: fuchsia over black. The rows
    # take their colours at the refresh's next tick.
    wd_probe post "$REGEDIT" 0x0112 0xF030 >/dev/null
    wait_until 30 'rf_style_has "$REGEDIT" 0x01000000' || echo "  the registry editor is not maximized"
    point_at 700 720
    wait_until 30 'shot 82-row-foreground && rf_row_shows 82-row-foreground "$reg" "#FF00FF" &&
        rf_row_shows 82-row-foreground "$note" "#0000FF"'
    local fuchsia blue black gray
    fuchsia=$(rf_row_colour_count 82-row-foreground "$reg" '#FF00FF')
    blue=$(rf_row_colour_count 82-row-foreground "$note" '#0000FF')
    echo "  fuchsia pixels in the maximized foreground row: $fuchsia, blue in the notepad's: $blue"
    ((fuchsia > 10 && blue > 10)) || return 1
    # WinDeck itself active: the maximized window is in the background.
    choose_tab 0 '[ "$(wd_probe foreground | awk "{ print \$1 }")" = "$FORM" ]' || echo "  WinDeck is not the active window"
    point_at 700 720
    wait_until 30 'shot 83-row-maximized && rf_row_shows 83-row-maximized "$reg" "#000000"'
    black=$(rf_row_colour_count 83-row-maximized "$reg" '#000000')
    echo "  black pixels in the maximized background row: $black"
    ((black > 10)) || return 1
    wd_probe post "$REGEDIT" 0x0112 0xF020 >/dev/null
    wait_until 30 'rf_style_has "$REGEDIT" 0x20000000' || echo "  the registry editor is not minimized"
    wait_until 30 'shot 84-row-minimized && rf_row_shows 84-row-minimized "$reg" "#A6A6A6"'
    gray=$(rf_row_colour_count 84-row-minimized "$reg" '#A6A6A6')
    echo "  gray pixels in the minimized row: $gray"
    # Back as the other suites know it: restored twice (from minimized to
    # maximized, then to normal), at its place.
    wd_probe post "$REGEDIT" 0x0112 0xF120 >/dev/null
    wait_until 30 '! rf_style_has "$REGEDIT" 0x20000000' || echo "  the registry editor stays minimized"
    wd_probe post "$REGEDIT" 0x0112 0xF120 >/dev/null
    wait_until 30 '! rf_style_has "$REGEDIT" 0x01000000' || echo "  the registry editor stays maximized"
    wd_probe move "$REGEDIT" 600 200 400 300
    wait_until 30 '[ "$(wd_probe info "$REGEDIT" | value rect)" = "600 200 1000 500" ]' || echo "  the registry editor is not back at its place"
    ((gray > 10))
}
check "refresh: rows are drawn fuchsia (foreground), black (maximized) and gray (minimized)" rf_colours

# Ends WinDeck through a close request and Yes, whatever covers its strip.
rf_end() {
    wd_probe close "$FORM" >/dev/null
    wd_probe answer yes 30000 >/dev/null || { echo "  no question to answer"; return 1; }
    wait_until 30 '! kill -0 "$WINDECK" 2>/dev/null' || { echo "  WinDeck still runs"; return 1; }
    wait "$WINDECK"
    return 0
}
rf_opacity_stored() {
    rf_end || return 1
    printf '[Setting]\r\nClearPosition=128\r\nClearCaption=50%%\r\n' >"$RF_INI"
    windeck_start || { echo "  no second start"; return 1; }
    rf_end || return 1
    same "$(tr -d '\r' <"$RF_INI" | grep -E '^Clear(Position|Caption)=' | tr '\n' ' ')" \
        "ClearPosition=128 ClearCaption=50% " "the opacity keys after a close"
}
check "refresh: a close stores the opacity (ClearPosition, ClearCaption)" rf_opacity_stored
# Whatever failed above, no WinDeck of this suite is left for the next.
kill -0 "$WINDECK" 2>/dev/null && kill "$WINDECK" 2>/dev/null && wait "$WINDECK" 2>/dev/null
rm -f "$RF_INI"
