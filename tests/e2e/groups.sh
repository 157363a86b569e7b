# The class groups, the personal group, "▼"'s menu and the folder and
# browser filters, on real notepads and on windows that the probe makes of
# the folder and browser classes (Wine's own file manager makes windows of
# another class). Sourced by run.sh; starts and ends its own WinDeck in a
# folder of its own (no settings file at first) and closes what it opens.

GR_DIR="$SCRATCH/groups"
mkdir -p "$GR_DIR"
cp "$WD_BUILD/windeck.exe" "$GR_DIR/"
GR_INI="$GR_DIR/windeck.ini"

# --- Two notepads, two folder windows, two browser windows -------------------

declare -A GR_HWND GR_TITLE
for n in a b; do
    printf 'group %s\r\n' "$n" >"$GR_DIR/wd-group-$n.txt"
    wine notepad "Z:${GR_DIR//\//\\}\\wd-group-$n.txt" >/dev/null 2>&1 &
    wd_track $!
done
gr_window() {  # key class title x y
    wine "$WD_PROBE" window "$2" "$3" 600000 "$4" "$5" >/dev/null 2>&1 &
    wd_track $!
    GR_TITLE[$1]=$3
}
gr_window f1 CabinetWClass "wd folder one" 560 40
gr_window f2 CabinetWClass "wd folder two" 560 260
gr_window ie IEFrame "wd browser ie" 300 480
gr_window op OpWindow "wd browser op" 620 480
gr_find_notepad() {  # n: sets GR_HWND[n] when its notepad shows
    GR_HWND[$1]=$(notepad_of "wd-group-$1.txt")
    [ -n "${GR_HWND[$1]}" ]
}
gr_find_window() {  # key: sets GR_HWND[key] when the probe's window shows
    GR_HWND[$1]=$(wd_probe list | awk -v t="\"${GR_TITLE[$1]}\"" 'index($0, t) && / vis=1 / { print $1; exit }')
    [ -n "${GR_HWND[$1]}" ]
}
for n in a b; do
    wait_until 60 "gr_find_notepad $n"
    GR_TITLE[$n]=$(wd_probe info "${GR_HWND[$n]}" | value title)
done
wd_probe move "${GR_HWND[a]}" 300 40 240 180
wd_probe move "${GR_HWND[b]}" 300 260 240 180
for k in f1 f2 ie op; do wait_until 60 "gr_find_window $k"; done

gr_start() {
    (cd "$GR_DIR" && exec wine windeck.exe) >>"$SCRATCH/groups.log" 2>&1 &
    GR_PID=$!
    wd_track $GR_PID
    GR_FORM=$(wd_wait_window TTaskMain 60000)
    [ -n "$GR_FORM" ] && wd_probe settle "$GR_FORM" 30000 >/dev/null
    double_click_at 150 109  # unfolds and lists
    GR_LIST=$(wd_probe children "$GR_FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
    wait_until 30 '[ "$(wd_probe list-items "$GR_LIST" | value count)" -gt 5 ]'
    read -r GR_LX GR_LY <<<"$(wd_probe origin "$GR_LIST")"
    # The buttons under the list, by their place on the tab (the list's
    # window starts at the tab's left, 84 down).
    local l t
    read -r l t _ <<<"$(wd_probe info "$GR_LIST" | value rect)"
    GR_BUTTON_Y=$((t + 259 - 84 + 10))
    GR_GROUP_X=$((l + 115 + 10))
    GR_FOLDER_X=$((l + 136 + 10))
    GR_BROWSER_X=$((l + 157 + 10))
}
gr_start

gr_rows() { wd_probe list-items "$GR_LIST" | tail -n +2; }
gr_row() { gr_rows | grep -F "\"$1\"" | awk '{ print $1 }' | head -1; }  # by title
# The checks of these windows' rows, by key: "1 0 ..."
gr_checks() {
    local rows k out=()
    rows=$(gr_rows)
    for k in "$@"; do out+=("$(grep -F "\"${GR_TITLE[$k]}\"" <<<"$rows" | grep -o 'checked=[01]' | cut -d= -f2 | head -1)"); done
    echo "${out[*]}"
}
GR_GOT=
gr_checks_are() {  # wanted, keys...
    local want=$1
    shift
    GR_GOT=$(gr_checks "$@")
    [ "$GR_GOT" == "$want" ]
}
gr_wait_checks() {  # wanted, keys...
    local gr_want=$1 gr_keys=("${@:2}")
    wait_until 20 'gr_checks_are "$gr_want" "${gr_keys[@]}"' >/dev/null && return 0
    echo "  checks of ${gr_keys[*]}: wanted '$gr_want', got '$GR_GOT'"
    return 1
}
# Every row as "class=check", the class read from the top-level windows.
gr_kinds() {
    local top row title
    top=$(wd_probe list)
    while IFS= read -r row; do
        title=$(sed -E 's/^[^"]*"(.*)"$/\1/' <<<"$row")
        echo "$(awk -v t="\"$title\"" 'index($0, t) && / vis=1 / { print $2; exit }' <<<"$top")=$(grep -o 'checked=[01]' <<<"$row" | cut -d= -f2)"
    done < <(gr_rows)
}
gr_click_check() { wd_probe click-at "$GR_LIST" 7 $((17 * $(gr_row "${GR_TITLE[$1]}") + 8)); }

# Menus, read from inside WinDeck by the probe's hook.
GR_MENU=
gr_read_menu() { GR_MENU=$(wd_probe menu "$GR_FORM" 3000) && [ -n "$GR_MENU" ]; }
gr_wait_menu() {
    wait_until 20 gr_read_menu >/dev/null && return 0
    echo "  no menu open; the windows shown:"
    wd_probe list | grep ' vis=1 ' | grep -v ' IME ' | sed 's/^/    /'
    return 1
}
# Keys to WinDeck's open menu, then a wait until WinDeck has handled them.
gr_keys() { keys_to "$GR_FORM" "$@"; }
gr_wait_no_menu() { wait_until 20 '[ "$(wd_probe menu "$GR_FORM" 3000)" = "no menu" ]' >/dev/null; }
gr_close_menus() { gr_keys Escape Escape Escape; gr_wait_no_menu; }
gr_top_items() { grep -v '^ ' <<<"$GR_MENU" | sed -E 's/^(on|off)( checked)? //' | tr '\n' '|'; }
# The right button once WinDeck has handled the pointer's arrival.
gr_right_click() { point_at "$1" "$2"; xdotool click 3; gr_wait_menu; }
# The per-window menu opens only after the pointer passed over the row.
gr_open_on() {  # key: the per-window menu on that window's row
    local y=$((GR_LY + 17 * $(gr_row "${GR_TITLE[$1]}") + 8))
    point_at $((GR_LX + 60)) $((y - 3))
    gr_right_click $((GR_LX + 62)) "$y"
}
# A submenu shows as a second visible menu window.
gr_submenu_shows() { [ "$(wd_probe list | awk '$2 == "#32768" && / vis=1 /' | wc -l)" -ge 2 ]; }
# The pointer off the form (on the desktop's notepad beside it), once
# WinDeck has let go of the hover and hint.
gr_point_away() { pointer_away 50 420 "$GR_FORM"; }
gr_small_menu() { gr_right_click $(button_centre "$GR_FORM" "▼"); }

gr_ready() {
    local k
    for k in a b f1 f2 ie op; do
        [ -n "${GR_HWND[$k]}" ] || { echo "  no window $k"; return 1; }
        [ -n "$(gr_row "${GR_TITLE[$k]}")" ] || { echo "  $k (${GR_TITLE[$k]}) not listed"; return 1; }
    done
    same "$(gr_checks a b f1 f2 ie op)" "0 0 0 0 0 0" "checks at the start"
}
check "groups: two notepads, two CabinetWClass and two browser windows are listed, unchecked" gr_ready

gr_nothing_registered() {
    gr_small_menu || return 1
    same "$(gr_top_items)" "ﾌｫﾙﾀﾞ(&F)|ﾌﾞﾗｳｻﾞ(&B)|" "▼ before any registration" || { gr_close_menus; return 1; }
    gr_close_menus
    gr_right_click $GR_GROUP_X $GR_BUTTON_Y || return 1
    same "$(grep -c '^off ｸﾞﾙｰﾌﾟ[1-8]' <<<"$GR_MENU")" 8 "greyed groups of the G button"
    local rc=$?
    gr_close_menus
    return $rc
}
check "groups: before any registration ▼ offers only the filters and the G button's groups are greyed" gr_nothing_registered

# --- A class group ----------------------------------------------------------------

gr_notepads_only() {  # 1: every notepad row checked and no other; 0: none checked
    local kinds
    kinds=$(gr_kinds)
    [ "$(grep -c '^Notepad=' <<<"$kinds")" -ge 2 ] || { echo "  notepad rows: $(tr '\n' ' ' <<<"$kinds")"; return 1; }
    if [ "$1" = 1 ]; then
        [ -z "$(grep -v '^Notepad=1$' <<<"$kinds" | grep -v '=0$')" ] && [ -z "$(grep '^Notepad=0$' <<<"$kinds")" ]
    else
        [ -z "$(grep '=1$' <<<"$kinds")" ]
    fi
}
gr_class_group() {
    gr_open_on a || return 1
    gr_keys g
    wait_until 20 gr_submenu_shows >/dev/null || echo "  the register submenu did not show"
    shot 60-groups-register
    gr_keys a
    wait_until 20 '[ -z "$(child "$GR_FORM" Button "G")" ]' || { echo "  the G button keeps its caption"; return 1; }
    click_at $GR_GROUP_X $GR_BUTTON_Y
    eventually gr_notepads_only 1 || { echo "  rows: $(gr_kinds | tr '\n' ' ')"; return 1; }
    shot 61-groups-notepads-checked
    click_at $GR_GROUP_X $GR_BUTTON_Y
    eventually gr_notepads_only 0 || { echo "  rows: $(gr_kinds | tr '\n' ' ')"; return 1; }
}
check "groups: a group registered from a notepad row checks every notepad and no other window; a second press unchecks them" gr_class_group

# --- The personal group -------------------------------------------------------------

gr_personal_group() {
    gr_click_check b
    gr_click_check f1
    gr_wait_checks "0 1 1 0 0 0" a b f1 f2 ie op || return 1
    gr_open_on a && gr_keys p || return 1
    gr_wait_no_menu
    wd_probe click "$GR_FORM" "$(jp 全て選択)" >/dev/null
    wait_until 20 '[ -n "$(child "$GR_FORM" Button "全て解除")" ]' || { echo "  not all checked"; return 1; }
    wd_probe click "$GR_FORM" "$(jp 全て解除)" >/dev/null
    gr_wait_checks "0 0 0 0 0 0" a b f1 f2 ie op || return 1
    gr_right_click $(button_centre "$GR_FORM" MG) || return 1
    sed 's/^/  /' <<<"$GR_MENU"
    gr_keys Down Right  # the members' submenu
    wait_until 20 gr_submenu_shows >/dev/null || echo "  the members' submenu did not show"
    shot 62-groups-mg-menu
    # The members come in the order of their rows, which is the windows'
    # order, and that depends on which of them showed first.
    local members want k
    members=$(grep '^  ' <<<"$GR_MENU" | sed 's/^ *//' | tr '\n' '|')
    want=$(for k in b f1; do echo "$(gr_row "${GR_TITLE[$k]}") on checked ${GR_TITLE[$k]}"; done | sort -n | cut -d' ' -f2- | tr '\n' '|')
    same "$members" "$want" "the members" || { gr_close_menus; return 1; }
    gr_close_menus
    gr_right_click $(button_centre "$GR_FORM" MG) && gr_keys a || return 1
    gr_wait_checks "0 1 1 0 0 0" a b f1 f2 ie op
}
check "groups: the personal group holds the checked rows and its 全選択 checks exactly them again after 全て解除" gr_personal_group

gr_select_menu() {
    gr_small_menu || return 1
    gr_keys Down Right
    wait_until 20 gr_submenu_shows >/dev/null || echo "  the submenu did not show"
    shot 63-groups-select-menu
    sed 's/^/  /' <<<"$GR_MENU"
    same "$(gr_top_items)" \
        "ﾏｲｸﾞﾙｰﾌﾟ|ﾏｲｸﾞﾙｰﾌﾟ選択解除(&W)|ﾏｲｸﾞﾙｰﾌﾟ全選択(&E)|ﾏｲｸﾞﾙｰﾌﾟ全解除(&C)|sep|ｸﾞﾙｰﾌﾟ(&G)|ｸﾞﾙｰﾌﾟ選択解除(&O)|sep|ﾌｫﾙﾀﾞ(&F)|ﾌﾞﾗｳｻﾞ(&B)|" \
        "▼'s items" && same "$(grep -c '^  on checked ｸﾞﾙｰﾌﾟ1(&A)' <<<"$GR_MENU")" 1 "the current group in ｸﾞﾙｰﾌﾟ(&G)"
    local rc=$?
    gr_close_menus
    [ $rc -eq 0 ] || return 1
    # Its ﾏｲｸﾞﾙｰﾌﾟ全解除 unchecks the members, and 全選択 checks them again.
    gr_small_menu && gr_keys c || return 1
    gr_wait_checks "0 0 0 0 0 0" a b f1 f2 ie op || return 1
    gr_small_menu && gr_keys e || return 1
    gr_wait_checks "0 1 1 0 0 0" a b f1 f2 ie op
}
check "groups: ▼ offers the personal group, the groups and both filters, and its items act" gr_select_menu

# --- The folder and browser filters ---------------------------------------------------

gr_folder() {
    click_at $GR_FOLDER_X $GR_BUTTON_Y
    gr_wait_checks "0 1 0 1 0 0" a b f1 f2 ie op || return 1
    shot 64-groups-folders-flipped
    click_at $GR_FOLDER_X $GR_BUTTON_Y
    gr_wait_checks "0 1 1 0 0 0" a b f1 f2 ie op
}
check "groups: the folder button flips the checks of the CabinetWClass windows and only theirs" gr_folder

gr_buttons_shot() {  # name: the buttons under the list, eight times as large
    local l t
    shot "$1"
    read -r l t _ <<<"$(wd_probe info "$GR_LIST" | value rect)"
    convert "$SHOTS/$1.png" -crop "90x24+$((l + 90))+$((t + 259 - 84 - 2))" +repage -scale 800% "$SHOTS/$1-zoom.png"
}
gr_browser_choice() {
    gr_right_click $GR_BROWSER_X $GR_BUTTON_Y || return 1
    shot 65-groups-browser-menu
    same "$(grep -c '^on checked All(&A)' <<<"$GR_MENU")" 1 "All chosen at the first start" || { gr_close_menus; return 1; }
    gr_keys i
    gr_wait_no_menu
    gr_wait_checks "0 1 1 0 0 0" a b f1 f2 ie op || return 1  # choosing flips nothing
    gr_point_away
    gr_buttons_shot 66-groups-buttons
    click_at $GR_BROWSER_X $GR_BUTTON_Y
    gr_wait_checks "0 1 1 0 1 0" a b f1 f2 ie op
}
check "groups: with InternetExplorer chosen the browser button flips the IEFrame window, not the OpWindow one" gr_browser_choice

gr_section() { [ -f "$GR_INI" ] && tr -d '\r' <"$GR_INI" | awk -v s="[$1]" '$0 == s { f = 1; next } /^\[/ { f = 0 } f && NF' | tr '\n' ' '; }
gr_restart() {
    click_at $(button_centre "$GR_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$GR_PID" 2>/dev/null' || { echo "  WinDeck still runs"; return 1; }
    same "$(gr_section BrowserChecked)" \
        "PopupMenuBitBtnBrowserItemsChecked0=1 PopupMenuBitBtnBrowserItemsChecked1=0 PopupMenuBitBtnBrowserItemsChecked2=0 PopupMenuBitBtnBrowserItemsChecked3=0 " \
        "[BrowserChecked]" || return 1
    gr_start
    gr_right_click $GR_BROWSER_X $GR_BUTTON_Y || return 1
    same "$(grep '^on checked' <<<"$GR_MENU")" "on checked InternetExplorer(&I)" "the chosen item" || { gr_close_menus; return 1; }
    gr_close_menus
    gr_point_away
    gr_buttons_shot 67-groups-buttons-restarted
    gr_wait_checks "0 0 0 0 0 0" a b f1 f2 ie op || return 1
    click_at $GR_BROWSER_X $GR_BUTTON_Y
    gr_wait_checks "0 0 0 0 1 0" a b f1 f2 ie op
}
check "groups: the browser choice is stored and chosen again after a restart" gr_restart

# --- As it was: the windows and WinDeck go ------------------------------------------

gr_cleanup() {
    local k
    for k in a b f1 f2 ie op; do wd_probe close "${GR_HWND[$k]}"; done
    for k in a b f1 f2 ie op; do wd_probe wait-gone "${GR_HWND[$k]}" 30000 || { echo "  $k stays"; return 1; }; done
    click_at $(button_centre "$GR_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$GR_PID" 2>/dev/null' || return 1
    click_at 300 300  # the desktop's notepad is active again, as before
}
check "groups: the windows close, WinDeck ends" gr_cleanup
