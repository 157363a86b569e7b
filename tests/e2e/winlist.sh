# The window list: which windows it shows (titles, icons), how its rows are
# drawn, the switch between all windows and the checked ones, closing the
# checked windows, and minimizing and restoring from a row.
# Sourced by run.sh; starts and ends its own WinDeck, and closes the windows
# it opens (the desktop keeps NOTEPAD and REGEDIT).

# Two more notepads with titles of their own, and a window without a
# minimize box in a process of its own.
printf 'a\r\n' >"$WINEPREFIX/drive_c/wd-list-a.txt"
printf 'b\r\n' >"$WINEPREFIX/drive_c/wd-list-b.txt"
notepads() { wd_probe list | grep -c ' Notepad .* vis=1 '; }
for f in a b; do
    wine notepad "C:\\wd-list-$f.txt" >/dev/null 2>&1 &
    wd_track $!
done
wait_until 60 '[ "$(notepads)" -eq 3 ]'
NOTEPAD_A=$(wd_probe list | awk '$2 == "Notepad" && $3 == "\"wd-list-a.txt" { print $1 }')
NOTEPAD_B=$(wd_probe list | awk '$2 == "Notepad" && $3 == "\"wd-list-b.txt" { print $1 }')
wd_probe move "$NOTEPAD_A" 600 10 400 170
wd_probe move "$NOTEPAD_B" 300 460 300 170
NO_MIN_TITLE="Without minimize box"
wine "$WD_PROBE" popup "$NO_MIN_TITLE" >/dev/null 2>&1 &
wd_track $!
NO_MIN=$(wd_wait_window WdProbePopup 60000)

title_of() { wd_probe info "$1" | value title; }
TITLE_A=$(title_of "$NOTEPAD_A")
TITLE_B=$(title_of "$NOTEPAD_B")
TITLE_KEEP=$(title_of "$NOTEPAD")
TITLE_REGEDIT=$(title_of "$REGEDIT")

desktop_ready() {
    [ -n "$NOTEPAD_A" ] && [ -n "$NOTEPAD_B" ] && [ -n "$NO_MIN" ] || {
        echo "  notepads: '$NOTEPAD_A' '$NOTEPAD_B', window without minimize box: '$NO_MIN'"
        return 1
    }
    (( ($(wd_probe info "$NO_MIN" | value style) & 0x20000) == 0 )) || { echo "  it has a minimize box"; return 1; }
}
check "winlist: three notepads and a window without minimize box are on the desktop" desktop_ready

windeck_start
# The first double click on the title strip unfolds the form and lists.
double_click_at 150 109
wl_find_list() {
    LIST=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
    [ -n "$LIST" ]
}
wait_until 30 wl_find_list
OWN_PID=$(wd_probe info "$FORM" | value pid)
wait_until 30 '[ "$(wd_probe list-items "$LIST" | value count)" -gt 0 ]'

rows() { wd_probe list-items "$LIST" | tail -n +2; }
row_texts() { rows | sed -E 's/^[^"]*"(.*)"$/\1/'; }
row_index() { rows | grep -F "\"$1\"" | awk '{ print $1 }' | head -1; }  # by title

# The windows the rules list, in the system's order, from the probe's view
# of the desktop: visible, a minimize box, a title, not of WinDeck's process,
# not the desktop, an application window or an input method's bar (a
# minimized application window without a maximize box is listed).
qualifying() {
    local line re cls title vis style pid
    re='^0x[0-9A-F]+ ([^ ]*) "(.*)" (-?[0-9]+ ){4}vis=([01]) ex=0x[0-9A-F]+ style=(0x[0-9A-F]+) owner=0x[0-9A-F]+ pid=([0-9]+)$'
    wd_probe list | while IFS= read -r line; do
        [[ $line =~ $re ]] || continue
        cls=${BASH_REMATCH[1]} title=${BASH_REMATCH[2]} vis=${BASH_REMATCH[4]}
        style=$((BASH_REMATCH[5])) pid=${BASH_REMATCH[6]}
        [ "$vis" = 1 ] || continue
        if [ "$cls" = TApplication ] && ((style & 0x20000000)) && ! ((style & 0x10000)); then
            echo "$title"
            continue
        fi
        ((style & 0x20000)) || continue
        [ -n "$title" ] && [ "$pid" != "$OWN_PID" ] || continue
        case $cls in Progman | TApplication | CiceroUIWndFrame | msime98toolbar | msime97mode) continue ;; esac
        echo "$title"
    done
}

lists_the_right_windows() {
    local got wanted
    got=$(row_texts)
    echo "$got" | sed 's/^/  row: /'
    wanted=$(qualifying)
    same "$got" "$wanted" "rows, in the system's window order" || return 1
    local t
    for t in "$TITLE_KEEP" "$TITLE_A" "$TITLE_B" "$TITLE_REGEDIT"; do
        grep -qxF -- "$t" <<<"$got" || { echo "  '$t' is not listed"; return 1; }
    done
    for t in "$NO_MIN_TITLE" "DAXO TaskMain" "DAXO WinDeck"; do
        ! grep -qxF -- "$t" <<<"$got" || { echo "  '$t' is listed"; return 1; }
    done
    same "$(wc -l <<<"$got")" 4 "rows"
}
check "winlist: unfolding lists the three notepads and the registry editor, nothing else" lists_the_right_windows

image_of() { rows | grep -F "\"$1\"" | grep -o 'image=-\?[0-9]*' | cut -d= -f2; }
icons_by_program() {
    local a b keep reg
    a=$(image_of "$TITLE_A") b=$(image_of "$TITLE_B") keep=$(image_of "$TITLE_KEEP") reg=$(image_of "$TITLE_REGEDIT")
    echo "  icon indexes: notepads $keep $a $b, registry editor $reg"
    (( a >= 0 && reg >= 0 )) || return 1
    same "$a $b" "$keep $keep" "the notepads' icon" &&
        [ "$reg" != "$a" ] || { echo "  the registry editor has the notepads' icon"; return 1; }
}
check "winlist: each row has its program's icon from the system list" icons_by_program

# The pointer on the strip, its hint opens below it, over the tabs. A click
# on a tab under the hint, once it shows there, shows that tab's page: on
# the hint's middle or on its frame, whether the pointer comes in the same
# step as the click or stops there first (then no hint lies under it).
wl_tabs() { wd_probe children "$FORM" | awk '$2 == "SysTabControl32" && / vis=1 / { print $1; exit }'; }
wl_page_shows() {  # tab index: the list of its page shows
    local width
    width=$(case $1 in 0) echo 178 ;; 1) echo 177 ;; 2) echo 172 ;; esac)
    [ "$(wd_probe children "$FORM" | awk -v w="$width" '$2 == "SysListView32" && $6 - $4 == w' | visible_of | head -1)" = 1 ]
}
wl_tab_under_hint() {  # tab index, move-and-click|stop-then-click, middle|frame, shot name or ""
    local tabs hint x y
    tabs=$(wl_tabs)
    point_at 150 109
    wait_until 20 'hint=$(hint_rect "$FORM")' >/dev/null || { echo "  no hint on the strip"; return 1; }
    read -r x y <<<"$(point_of_hint_over "$hint" "$(wd_probe tab-rect "$tabs" "$1")" "$3")"
    [ -n "$y" ] || { echo "  the hint ($hint) is not over tab $1 ($(wd_probe tab-rect "$tabs" "$1"))"; return 1; }
    [ -z "$4" ] || shot "$4"
    if [ "$2" = move-and-click ]; then
        xdotool mousemove "$x" "$y" click 1
    else
        point_at "$x" "$y"
        if hint=$(hint_rect "$FORM") && point_on "$x" "$y" "$hint"; then
            echo "  a hint ($hint) lies under the pointer at $x $y"
            return 1
        fi
        xdotool click 1
    fi
    wait_until 20 "wl_page_shows $1" || { echo "  tab $1 did not show ($2 on the hint's $3 at $x $y)"; return 1; }
}
tabs_through_hint() {
    local way where tab=2 shown=0 shot=23-hint-over-tabs
    for way in move-and-click stop-then-click; do
        for where in frame middle; do
            tab=$((3 - tab))  # the Launcher and Setting tabs by turns
            wl_tab_under_hint "$tab" "$way" "$where" "$shot" && shown=$((shown + 1))
            shot=
        done
    done
    echo "  the tab under the strip's hint showed $shown times in 4"
    choose_tab 0 'wl_page_shows 0'
    ((shown == 4))
}
check "winlist: a click on a tab under the strip's hint shows that tab, 4 times in 4" tabs_through_hint

# No hint over the list: the pointer leaves WinDeck for the bare desktop,
# WinDeck handles the move and its hint window goes.
pointer_away 700 720 "$FORM" || echo "  a hint still shows over the list"
shot 20-window-list
read -r LX LY <<<"$(wd_probe origin "$LIST")"
LW=$(rows | head -1 | sed -E 's/.* rect=0 [0-9]+ ([0-9]+) .*/\1/')

# The bounding box ("WxH+X+Y") of what is not background in a region.
ink() { convert "$SHOTS/$1.png" -crop "$4x$5+$2+$3" +repage -fuzz 12% -format '%@' info:; }
non_white() { echo $(($4 * $5 - $(count_color "$1" "$2" "$3" "$4" "$5" '#FFFFFF'))); }

rows_drawn() {
    local items tops i y box title icon gap
    tops=$(rows | sed -E 's/.* rect=0 ([0-9]+) .*/\1/' | tr '\n' ' ')
    same "$tops" "0 17 34 51 " "row tops" || return 1
    for i in 0 1 2 3; do
        y=$((LY + 17 * i))
        box=$(non_white 20-window-list "$LX" "$y" 16 17)
        gap=$(non_white 20-window-list $((LX + 16)) "$y" 4 17)
        title=$(ink 20-window-list $((LX + 16)) "$y" 100 17)
        icon=$(non_white 20-window-list $((LX + LW - 18)) "$y" 16 17)
        echo "  row $i: check box $box, x 16-19 $gap, title ink $title, icon $icon pixels"
        (( box > 20 && gap == 0 && icon > 40 )) || return 1
        # the title's ink starts at x = 20 (a letter may start a pixel in)
        [[ $title =~ ^[0-9]+x[0-9]+\+([0-9]+)\+ ]] && (( BASH_REMATCH[1] >= 4 && BASH_REMATCH[1] <= 6 )) || return 1
        # In the colour of its window's state (blue, fuchsia, black) once the refresh has run.
        local ink=0 colour
        for colour in '#000000' '#0000FF' '#FF00FF'; do ink=$((ink + $(count_color 20-window-list $((LX + 20)) "$y" 60 17 "$colour"))); done
        (( ink > 15 )) || { echo "  no title"; return 1; }
    done
}
check "winlist: rows 17 apart: check box in x <= 15, title from x = 20, icon at the end" rows_drawn

caption_at() { wd_probe children "$FORM" | awk -v l="$1" -v t="$2" '$2 == "Button" && $4 == l && $5 == t' | head -1; }
# The tab's buttons by place: (89, 42) ButtonClose, (89, 0) ButtonMaximize,
# (89, 63) ButtonRestore.
read -r TX TY <<<"$(child "$FORM" WinDeckArea "Task Bar" | rect_of | awk '{ print $1, $2 }')"
button_state() {  # x y: caption and enabled
    caption_at $((TX + $1)) $((TY + $2)) | sed -E 's/^[^"]*"(([^"\\]|\\.)*)".* enabled=([01])$/\1 \3/'
}
mode_is() {  # close caption, enabled of maximize and restore
    same "$(button_state 89 42)" "$1 1" "ButtonClose" &&
        same "$(button_state 89 0 | awk '{ print $NF }')" "$2" "ButtonMaximize enabled" &&
        same "$(button_state 89 63 | awk '{ print $NF }')" "$2" "ButtonRestore enabled"
}
click_check() { click_at $((LX + 7)) $((LY + 17 * $1 + 8)); }  # row's check box
checked_of() { rows | awk -v i="$1" '$1 == i' | grep -o 'checked=.' | cut -d= -f2; }

selection_mode() {
    mode_is "リストアップ" 0 || return 1
    local b
    b=$(row_index "$TITLE_B")
    click_check "$b"
    same "$(checked_of "$b")" 1 "row of $TITLE_B checked" && wait_until 30 'mode_is 選択して閉じる 1 >/dev/null' &&
        mode_is "選択して閉じる" 1 || return 1
    shot 21-one-checked
    click_check "$b"
    same "$(checked_of "$b")" 0 "row unchecked again" && wait_until 30 'mode_is リストアップ 0 >/dev/null' &&
        mode_is "リストアップ" 0
}
check "winlist: checking a row switches to 選択して閉じる and enables maximize and restore; unchecking switches back" selection_mode

close_checked() {
    local b
    b=$(row_index "$TITLE_B")
    click_check "$b"
    wait_until 30 'mode_is 選択して閉じる 1 >/dev/null' || { mode_is "選択して閉じる" 1; return 1; }
    click_at $(button_centre "$FORM" "選択して閉じる")
    wd_probe wait-gone "$NOTEPAD_B" 30000 || { echo "  $TITLE_B is still there"; return 1; }
    # The row goes with the next refresh.
    wait_until 30 '! row_texts | grep -qxF -- "$TITLE_B"' >/dev/null
    local got
    got=$(row_texts)
    echo "$got" | sed 's/^/  row: /'
    ! grep -qxF -- "$TITLE_B" <<<"$got" || { echo "  its row stayed"; return 1; }
    same "$(wc -l <<<"$got")" 3 "rows" && same "$got" "$(qualifying)" "rows" &&
        same "$(rows | grep -c 'checked=1')" 0 "checked rows" && mode_is "リストアップ" 0
}
check "winlist: 選択して閉じる closes the checked notepad, and its row goes" close_checked

minimized() { (( ($(wd_probe info "$1" | value style) & 0x20000000) != 0 )); }
double_click_row() { double_click_at $((LX + 50)) $((LY + 17 * $1 + 8)); }
minimize_restore() {
    local a
    a=$(row_index "$TITLE_A")
    ! minimized "$NOTEPAD_A" || { echo "  minimized before"; return 1; }
    double_click_row "$a"
    wait_until 30 'minimized "$NOTEPAD_A"' || { echo "  not minimized: $(wd_probe info "$NOTEPAD_A" | value rect)"; return 1; }
    shot 22-minimized-from-row
    double_click_row "$a"
    wait_until 30 '! minimized "$NOTEPAD_A"' || { echo "  not restored"; return 1; }
    same "$(wd_probe info "$NOTEPAD_A" | value rect)" "600 10 1000 180" "rectangle after restoring"
}
check "winlist: a double click on a row's title minimizes its window, a second restores it" minimize_restore

# Back to the desktop run.sh left: WinDeck ends, the windows opened here go.
winlist_cleanup() {
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    wd_probe close "$NO_MIN"
    wd_probe close "$NOTEPAD_A"
    wd_probe wait-gone "$NO_MIN" 30000 && wd_probe wait-gone "$NOTEPAD_A" 30000 || return 1
    rm -f "$WINEPREFIX/drive_c/wd-list-a.txt" "$WINEPREFIX/drive_c/wd-list-b.txt"
    same "$(notepads)" 1 "notepads left"
}
check "winlist: WinDeck ends and the windows opened for the list go" winlist_cleanup
