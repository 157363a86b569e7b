# The per-window menu of the window list, the favourites and the title
# menu, on real notepads. The menus are read from inside WinDeck's thread
# by the probe's hook (wdprobe menu), since another process cannot read
# them under Wine. Sourced by run.sh; starts and ends its own WinDeck in a
# folder of its own (a settings file puts the strip beside the notepads),
# and closes the notepads it opens.

PM_DIR="$SCRATCH/permenu"
mkdir -p "$PM_DIR"
cp "$WD_BUILD/windeck.exe" "$PM_DIR/"
PM_INI="$PM_DIR/windeck.ini"

# --- Two notepads: one normal at (50, 60) 400 x 300, one to be minimized -------

declare -A PM_HWND PM_TITLE
for n in a b; do
    printf 'menu %s\r\n' "$n" >"$PM_DIR/wd-menu-$n.txt"
    wine notepad "Z:${PM_DIR//\//\\}\\wd-menu-$n.txt" >/dev/null 2>&1 &
    wd_track $!
done
pm_find() {  # n: sets PM_HWND[n] when its notepad shows
    PM_HWND[$1]=$(notepad_of "wd-menu-$1.txt")
    [ -n "${PM_HWND[$1]}" ]
}
for n in a b; do
    wait_until 60 "pm_find $n"
    PM_TITLE[$n]=$(wd_probe info "${PM_HWND[$n]}" | value title)
done
wd_probe move "${PM_HWND[a]}" 50 60 400 300
wd_probe move "${PM_HWND[b]}" 700 420 300 200

pm_rect() { wd_probe info "$1" | value rect; }
pm_style() { wd_probe info "$1" | value style; }
pm_has() { (( ($(pm_style "$1") & $2) != 0 )); }  # window, style bits
pm_minimized() { pm_has "$1" 0x20000000; }
pm_zoomed() { pm_has "$1" 0x01000000; }

# The strip beside the notepads, not over them: a notepad activated after
# WinDeck may be drawn over it under Wine, and would take the pointer.
printf '[Setting]\r\nLeft=470\r\nTop=60\r\n' >"$PM_INI"
(cd "$PM_DIR" && exec wine windeck.exe) >"$SCRATCH/permenu.log" 2>&1 &
PM_PID=$!
wd_track $PM_PID
PM_FORM=$(wd_wait_window TTaskMain 60000)
double_click_at 520 69  # unfolds and lists
PM_LIST=$(wd_probe children "$PM_FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
wait_until 20 '[ "$(wd_probe list-items "$PM_LIST" | value count)" -gt 0 ]'
read -r PM_LX PM_LY <<<"$(wd_probe origin "$PM_LIST")"

pm_rows() { wd_probe list-items "$PM_LIST" | tail -n +2; }
pm_row() { pm_rows | grep -F "\"$1\"" | awk '{ print $1 }' | head -1; }  # by title
pm_row_y() { echo $((PM_LY + 17 * $(pm_row "$1") + 8)); }

# The open menu, one item a line ("on"/"off" [checked] caption, "sep";
# submenus indented), kept in $PM_MENU; fails while none is open.
PM_MENU=
pm_read_menu() { PM_MENU=$(wd_probe menu "$PM_FORM" 3000) && [ -n "$PM_MENU" ]; }
pm_wait_menu() {
    wait_until 20 pm_read_menu >/dev/null && return 0
    echo "  no menu open; the windows shown:"
    wd_probe list | grep ' vis=1 ' | grep -v ' IME ' | sed 's/^/    /'
    return 1
}
# Keys to WinDeck's open menu, then a wait until WinDeck has handled them.
pm_keys() { keys_to "$PM_FORM" "$@"; }
pm_wait_no_menu() { wait_until 20 '[ "$(wd_probe menu "$PM_FORM" 3000)" = "no menu" ]'; }
# A top-level item's line, by caption.
pm_item() { grep -F -- " $1" <<<"$PM_MENU" | grep -v '^ ' | head -1; }
pm_state() { pm_item "$1" | sed -E 's/^(on|off)( checked)? .*/\1\2/'; }
pm_states() {  # caption... : their states, space-separated ("-" when absent)
    local c s out=()
    for c in "$@"; do
        s=$(pm_state "$c")
        out+=("${s:--}")
    done
    echo "${out[*]}"
}

# The per-window menu on a row: the pointer passes over its title, then
# the right button. Each move is made once WinDeck's window is the one on
# top at that point in the X server too (under Wine a window that was
# just activated, such as a notepad just maximized, can cover the topmost
# strip there until the strip is stacked again), and the right button
# once WinDeck has handled the moves.
pm_hover_and_click() {  # y
    point_at $((PM_LX + 60)) $(($1 - 3))
    point_at $((PM_LX + 62)) "$1"
    xdotool click 3
}
pm_open_on() {  # title
    pm_hover_and_click "$(pm_row_y "$1")"
    pm_wait_menu
}
pm_close_menus() { pm_keys Escape Escape Escape; pm_wait_no_menu >/dev/null; }
# Whether the X server has the notepad where the system says it is: the
# stacking that came with its new place has reached the X server too.
pm_x_placed() {  # window
    local title l t r b
    title=$(wd_probe info "$1" | value title)
    read -r l t r b <<<"$(pm_rect "$1")"
    xwininfo -root -tree | grep -F "\"$title\":" | grep -q " $((r - l))x$((b - t))+$l+$t "
}

PM_ONE=("元のｻｲｽﾞに戻す(&R)" "移動(&M)" "ｻｲｽﾞ変更(&S)" "最小化(&N)" "最大化(&X)" "閉じる(&C)" "お気に入り(&F)")

pm_ready() {
    [ -n "${PM_HWND[a]}" ] && [ -n "${PM_HWND[b]}" ] && [ -n "$PM_FORM" ] && [ -n "$PM_LIST" ] || {
        echo "  notepads '${PM_HWND[a]}' '${PM_HWND[b]}', WinDeck '$PM_FORM', list '$PM_LIST'"
        return 1
    }
    [ -n "$(pm_row "${PM_TITLE[a]}")" ] && [ -n "$(pm_row "${PM_TITLE[b]}")" ] || { echo "  not listed"; return 1; }
    same "$(pm_rect "${PM_HWND[a]}")" "50 60 450 360" "first notepad"
}
check "permenu: two notepads are listed, one at (50, 60) 400 x 300" pm_ready

# --- Opening only after the pointer passed over a row; the items by window --

pm_opens_after_hover() {
    local rows
    rows=$(pm_rows | wc -l)
    point_at $((PM_LX + 60)) $((PM_LY + 17 * rows + 20))  # below the last row
    xdotool click 3
    wd_probe settle "$PM_FORM" >/dev/null
    same "$(wd_probe menu "$PM_FORM" 3000)" "no menu" "below the rows" || { pm_close_menus; return 1; }
    pm_open_on "${PM_TITLE[a]}" || return 1
    shot 50-window-menu
    echo "$PM_MENU" | grep -v '^  ' | sed 's/^/  item: /'
    same "$(pm_states "${PM_ONE[@]}")" "off on on on on on on" "restore move size minimize maximize close favourites" &&
        same "$(pm_state "選択して(&O)")" "" "the checked windows' submenu without a check" &&
        same "$(pm_states "ﾏｲｸﾞﾙｰﾌﾟ登録(&P)" "ｸﾞﾙｰﾌﾟ登録(&G)" "お気に入り登録(&E)")" "on on on" "groups, registration"
    local rc=$?
    pm_close_menus
    return $rc
}
check "permenu: a right click opens the menu only after a hover; a normal notepad gets all but 元のｻｲｽﾞに戻す" pm_opens_after_hover

pm_minimized_items() {
    wd_probe post "${PM_HWND[b]}" 0x112 0xF020
    wait_until 20 'pm_minimized "${PM_HWND[b]}"' || { echo "  not minimized"; return 1; }
    pm_open_on "${PM_TITLE[b]}" || return 1
    shot 51-window-menu-minimized
    same "$(pm_states "${PM_ONE[@]}")" "on off off off on on on" "restore move size minimize maximize close favourites"
    local rc=$?
    pm_close_menus
    return $rc
}
check "permenu: for a minimized notepad 元のｻｲｽﾞに戻す and 最大化 are offered, not 移動, ｻｲｽﾞ変更 or 最小化" pm_minimized_items

pm_maximize_restore() {
    pm_open_on "${PM_TITLE[a]}" && pm_keys x || return 1
    wait_until 20 'pm_zoomed "${PM_HWND[a]}"' || { echo "  not maximized: $(pm_rect "${PM_HWND[a]}")"; return 1; }
    wait_until 20 'pm_x_placed "${PM_HWND[a]}"' || echo "  the X server does not show it maximized"
    pm_open_on "${PM_TITLE[a]}" || return 1
    same "$(pm_states "${PM_ONE[@]}")" "on off off on off on on" "items of the maximized notepad" || { pm_close_menus; return 1; }
    pm_keys r
    wait_until 20 '! pm_zoomed "${PM_HWND[a]}"' || { echo "  still maximized"; return 1; }
    same "$(pm_rect "${PM_HWND[a]}")" "50 60 450 360" "restored rectangle"
}
check "permenu: 最大化 maximizes that notepad and 元のｻｲｽﾞに戻す brings it back" pm_maximize_restore

# The move loop runs in the notepad; WinDeck must go on taking its messages
# (the hook answers only when its thread takes one).
pm_move_answers() {
    pm_open_on "${PM_TITLE[a]}" && pm_keys m || return 1
    wait_until 20 'wd_probe in-move "${PM_HWND[a]}"' || { echo "  no move loop in the notepad"; return 1; }
    local t0 ms answer
    t0=$(date +%s%N)
    answer=$(wd_probe menu "$PM_FORM" 2000)
    ms=$((($(date +%s%N) - t0) / 1000000))
    echo "  WinDeck answered '$answer' after $ms ms while the notepad's move loop runs"
    # The loop follows the pointer and ends at a click.
    xdotool mousemove_relative 40 30
    wd_probe settle "${PM_HWND[a]}" >/dev/null
    shot 55-moving
    xdotool click 1
    wait_until 20 '[ "$(pm_rect "${PM_HWND[a]}")" = "90 90 490 390" ]'
    local moved
    moved=$(pm_rect "${PM_HWND[a]}")
    wd_probe move "${PM_HWND[a]}" 50 60 400 300
    same "$answer" "no menu" "WinDeck's answer during the move" && same "$moved" "90 90 490 390" "moved by the pointer"
}
check "permenu: 移動 starts the notepad's move loop and WinDeck goes on answering" pm_move_answers

# --- Favourites -----------------------------------------------------------------

pm_section() { [ -f "$PM_INI" ] && tr -d '\r' <"$PM_INI" | awk -v s="[$1]" '$0 == s { f = 1; next } /^\[/ { f = 0 } f && NF' | tr '\n' ' '; }
PM_SLOT1="位置：50×60　大きさ：400×300(&W)"

pm_register() {
    pm_open_on "${PM_TITLE[a]}" || return 1
    pm_keys e
    pm_keys w
    wait_until 20 '[ -n "$(pm_section ListViewE1)" ]'
    same "$(pm_section ListViewE1)" "Left=50 Top=60 Width=400 Height=300 " "[ListViewE1] right after" || return 1
    pm_open_on "${PM_TITLE[a]}" || return 1
    pm_keys f  # the choice submenu opens
    shot 52-favourites
    grep -A5 -F " お気に入り(&F)" <<<"$PM_MENU" | sed 's/^/  /'
    local choice register
    choice=$(grep -A5 -F " お気に入り(&F)" <<<"$PM_MENU" | grep -cF -- "$PM_SLOT1")
    register=$(grep -A5 -F " お気に入り登録(&E)" <<<"$PM_MENU" | grep -cF -- "$PM_SLOT1")
    pm_close_menus
    same "$choice $register" "1 1" "$PM_SLOT1 in お気に入り and お気に入り登録"
}
check "permenu: registering slot 1 from the notepad at (50, 60) 400 x 300 writes [ListViewE1] at once and shows it in both submenus" pm_register

pm_apply() {
    pm_minimized "${PM_HWND[b]}" || { echo "  the second notepad is not minimized"; return 1; }
    pm_open_on "${PM_TITLE[b]}" || return 1
    pm_keys f
    pm_keys w
    wait_until 20 '[ "$(pm_rect "${PM_HWND[b]}")" = "50 60 450 360" ]'
    same "$(pm_rect "${PM_HWND[b]}")" "50 60 450 360" "second notepad" &&
        ! pm_minimized "${PM_HWND[b]}" && ! pm_zoomed "${PM_HWND[b]}" &&
        same "$(wd_probe foreground | awk '{ print $1 }')" "${PM_HWND[b]}" "the active window" || return 1
    local n checks=
    for n in 0 1 2 3 4; do checks+="$(pm_section "ListViewE$n" | grep -o 'Checked=[01]') "; done
    same "$checks" "Checked=0 Checked=1 Checked=0 Checked=0 Checked=0 " "the slots' Checked keys"
}
check "permenu: choosing slot 1 for the minimized notepad restores it at (50, 60) 400 x 300, in front, and stores slot 1 as current" pm_apply
wd_probe move "${PM_HWND[b]}" 700 420 300 200

# --- The title menu follows the selection -------------------------------------

pm_title_menu() {
    point_at 520 69
    xdotool click 3
    pm_wait_menu
}
PM_TITLE_ITEMS=("重ねて表示(&S)" "選択して元のｻｲｽﾞに戻す(&R)" "選択して最大化(&X)" "選択して閉じる(&C)" "元に戻す(&U)" "Undo(&U)")
# Posted to the list: a notepad activated meanwhile may be drawn over it.
pm_click_check() { wd_probe click-at "$PM_LIST" 7 $((17 * $(pm_row "$1") + 8)); }
pm_selection_mode() { [ -n "$(child "$PM_FORM" Button "選択して閉じる")" ]; }

pm_title_follows() {
    pm_title_menu || return 1
    shot 53-title-menu-all
    same "$(pm_states "${PM_TITLE_ITEMS[@]}")" "on - - - off -" "all windows" || { pm_close_menus; return 1; }
    pm_close_menus
    pm_click_check "${PM_TITLE[a]}"
    wait_until 20 pm_selection_mode || { echo "  no selection mode"; return 1; }
    pm_title_menu || return 1
    shot 54-title-menu-selection
    echo "$PM_MENU" | sed 's/^/  item: /'
    same "$(pm_states "選択して重ねて表示(&S)" "選択して元のｻｲｽﾞに戻す(&R)" "選択して最大化(&X)" "選択して閉じる(&C)" "Undo(&U)")" \
        "on - on on off" "one normal notepad checked" || { pm_close_menus; return 1; }
    pm_close_menus
    # Maximized, it is out of its snapshot and can be restored, not maximized.
    wd_probe post "${PM_HWND[a]}" 0x112 0xF030
    wait_until 20 'pm_zoomed "${PM_HWND[a]}"' || { echo "  not maximized: $(pm_rect "${PM_HWND[a]}")"; return 1; }
    wait_until 20 'pm_x_placed "${PM_HWND[a]}"' || echo "  the X server does not show it maximized"
    pm_title_menu || return 1
    same "$(pm_states "選択して元のｻｲｽﾞに戻す(&R)" "選択して最大化(&X)" "選択して閉じる(&C)" "Undo(&U)")" \
        "on - on on" "the checked notepad maximized" || { pm_close_menus; return 1; }
    pm_close_menus
    wd_probe post "${PM_HWND[a]}" 0x112 0xF120
    wait_until 20 '! pm_zoomed "${PM_HWND[a]}"'
    pm_click_check "${PM_TITLE[a]}"
    wait_until 20 '! pm_selection_mode' || { echo "  the row is still checked"; return 1; }
    pm_title_menu || return 1
    same "$(pm_states "${PM_TITLE_ITEMS[@]}")" "on - - - off -" "all windows again"
    local rc=$?
    pm_close_menus
    return $rc
}
check "permenu: the title menu's items follow the selection and the checked notepad's state" pm_title_follows

# --- A hint over the rows takes no click ---------------------------------------

# A check box clicked, the list's hint opens below the pointer, over the
# rows below. A right click on the row two below, once the hint shows over
# it, opens the per-window menu there, on the hint's middle or on its
# frame; the pointer comes there first (the menu opens only after a hover
# WinDeck has taken), and then no hint lies under it. The first row's box
# is checked at its top and unchecked at its foot, so that the system
# pairs no two clicks into a double click.
# The hint opens once the pointer rests after a move, and a press closes it
# until the pointer moves again: when none opens after the press, the
# pointer moves a pixel along the row, as a hand on the mouse would. Sets
# the caller's hint.
pm_wait_hint() {
    wait_until 3 'hint=$(hint_rect "$PM_FORM")' >/dev/null 2>&1 && return 0
    point_at $((PM_LX + 8)) $((PM_LY + 3))
    wait_until 20 'hint=$(hint_rect "$PM_FORM")' >/dev/null
}
pm_under_hint() {  # middle|frame, shot name or ""
    local hint x y rc=0
    click_at $((PM_LX + 7)) $((PM_LY + 3))
    wait_until 20 pm_selection_mode || { echo "  the first row is not checked"; return 1; }
    if ! pm_wait_hint; then
        echo "  no hint after the check"
        rc=1
    elif ! read -r x y <<<"$(point_of_hint_over "$hint" "$((PM_LX + 20)) $((PM_LY + 34)) $((PM_LX + 174)) $((PM_LY + 51))" "$1")"; then
        echo "  the hint ($hint) is not over the third row"
        rc=1
    else
        [ -z "$2" ] || shot "$2"
        point_at "$x" "$y"
        if hint=$(hint_rect "$PM_FORM") && point_on "$x" "$y" "$hint"; then
            echo "  a hint ($hint) lies under the pointer at $x $y"
            rc=1
        fi
        xdotool click 3
        if ! pm_wait_menu; then
            echo "  (on the hint's $1 at $x $y)"
            rc=1
        else
            [ -z "$2" ] || shot 58-window-menu-under-hint
            [ -n "$(pm_state "移動(&M)")" ] || { echo "  not the per-window menu: $PM_MENU"; rc=1; }
        fi
    fi
    pm_close_menus
    click_at $((PM_LX + 7)) $((PM_LY + 13))
    wait_until 20 '! pm_selection_mode' || { echo "  the first row stays checked"; return 1; }
    return $rc
}
pm_click_through_hint() {
    [ "$(pm_rows | wc -l)" -ge 3 ] || { echo "  fewer than three rows"; return 1; }
    local where opened=0 shot=57-hint-over-rows
    for where in frame middle frame middle; do
        pm_under_hint "$where" "$shot" && opened=$((opened + 1))
        shot=
    done
    echo "  the per-window menu opened $opened times in 4"
    ((opened == 4))
}
check "permenu: after a check, a right click two rows below under the list's hint opens the per-window menu, 4 times in 4" pm_click_through_hint

# --- As it was: the notepads and WinDeck go ------------------------------------

pm_cleanup() {
    local n
    for n in a b; do wd_probe close "${PM_HWND[$n]}"; done
    for n in a b; do wd_probe wait-gone "${PM_HWND[$n]}" 30000 || { echo "  notepad $n stays"; return 1; }; done
    click_at $(button_centre "$PM_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$PM_PID" 2>/dev/null' || return 1
    click_at 300 300  # the desktop's notepad is active again, as before
}
check "permenu: the notepads close, WinDeck ends" pm_cleanup
