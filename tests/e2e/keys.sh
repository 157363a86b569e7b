# The keys the handlers take, pressed on the real program: Enter and Space
# on a special folder open it, F9, F12, the menu key and Shift+F10 on the
# window list open the per-window menu beside the selected row, and in the
# launch button's settings dialog Escape cancels, Enter presses the focused
# button or else OK, and Tab moves between its controls. Sourced by run.sh;
# starts and ends its own WinDeck in a folder of its own and closes the
# windows it opens.

KY_DIR="$SCRATCH/keys"
mkdir -p "$KY_DIR"
cp "$WD_BUILD/windeck.exe" "$KY_DIR/"
KY_INI="$KY_DIR/windeck.ini"
KY_NOTEPAD='C:\windows\system32\notepad.exe'
# Right of the desktop's notepad, the "Launcher" tab, the current favourite
# (slot 4, as without a file) where no folder window covers the form, and
# launch button 1 registered.
printf '[Setting]\r\nLeft=760\r\nTop=30\r\nActivePage=1\r\n[ListViewE4]\r\nLeft=20\r\nTop=250\r\nWidth=500\r\nHeight=400\r\n[Button1]\r\nProgPath=%s\r\n' \
    "$KY_NOTEPAD" >"$KY_INI"
(cd "$KY_DIR" && exec wine windeck.exe) >"$SCRATCH/keys.log" 2>&1 &
KY_PID=$!
wd_track $KY_PID
KY_FORM=$(wd_wait_window TTaskMain 60000)
[ -n "$KY_FORM" ] && wd_probe settle "$KY_FORM" 30000 >/dev/null
double_click_at 810 39  # unfolds and lists
ky_kids() { wd_probe children "$KY_FORM"; }
ky_keys() { keys_to "$KY_FORM" "$@"; }
ky_focus() { wd_probe focus | handle_of; }
ky_focus_is() { same "$(ky_focus)" "$1" "the focus"; }
ky_active() { [ "$(wd_probe foreground | handle_of)" = "$KY_FORM" ]; }
# A list by its size: the folders 177 x 121, the window list 178 wide.
ky_list() { ky_kids | awk -v w="$1" '$2 == "SysListView32" && $6 - $4 == w && / vis=1 / { print $1 }' | head -1; }
wait_until 30 '[ -n "$(ky_list 177)" ]' >/dev/null
KY_FOLDERS=$(ky_list 177)

ky_tab() {  # index
    local tabs x y
    tabs=$(ky_kids | awk '$2 == "SysTabControl32" { print $1 }')
    read -r x y <<<"$(wd_probe tab-rect "$tabs" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    point_at "$x" "$y"
    click_at "$x" "$y"
}
ky_names() { wd_probe list-items "$1" | tail -n +2 | sed -E 's/.*"(.*)"$/\1/'; }
ky_row_xy() {  # list, 0-based row: the screen point of its label
    local x y
    read -r x y <<<"$(wd_probe origin "$1")"
    echo $((x + 60)) $((y + 17 * $2 + 8))
}
ky_folder_row() { ky_names "$KY_FOLDERS" | grep -n -x -F -- "$1" | cut -d: -f1 | awk '{ print $1 - 1 }' | head -1; }
ky_folder_window() { wd_probe list | awk -v t="\"$1\"" '$2 == "ExplorerWClass" && index($0, t) && / vis=1 / { print $1; exit }'; }
ky_close_folder() {  # window
    wd_probe close "$1" >/dev/null
    wd_probe wait-gone "$1" 30000 >/dev/null
}

# --- The special folders: Enter and Space open the selected one -------------

# Selects a folder's row by a click (WinDeck becomes the active window),
# then presses a key in the list; the folder's window must open.
ky_folder_key() {  # folder, key, screenshot
    local row w
    row=$(ky_folder_row "$1")
    [ -n "$row" ] || { echo "  no row $1: $(ky_names "$KY_FOLDERS" | tr '\n' ' ')"; return 1; }
    click_at $(ky_row_xy "$KY_FOLDERS" "$row")
    wait_until 30 ky_active || { echo "  WinDeck is not active"; return 1; }
    ky_focus_is "$KY_FOLDERS" || return 1
    ky_keys "$2"
    KY_WANT=$1
    wait_until 40 '[ -n "$(ky_folder_window "$KY_WANT")" ]' ||
        { echo "  no folder window after $2"; wd_probe list | grep ' vis=1 ' | sed 's/^/    /'; return 1; }
    w=$(ky_folder_window "$1")
    shot "$3"
    ky_close_folder "$w"
}
ky_enter_opens() {
    # Another key first: nothing opens.
    local row
    row=$(ky_folder_row Favorites)
    click_at $(ky_row_xy "$KY_FOLDERS" "$row")
    ky_keys a
    same "$(wd_probe list | grep -c ' ExplorerWClass .* vis=1 ')" 0 "folder windows after the key A" || return 1
    ky_folder_key Documents Return 90-keys-enter-opens-documents
}
check "keys: Enter on a special folder opens it" ky_enter_opens
check "keys: Space on a special folder opens it" ky_folder_key Favorites space 91-keys-space-opens-favorites

# --- The window list: its menu keys open the per-window menu --------------------

ky_tab 0
wait_until 30 '[ -n "$(ky_list 178)" ]' >/dev/null
KY_LIST=$(ky_list 178)
wait_until 30 '[ "$(wd_probe list-items "$KY_LIST" | value count)" -gt 0 ]' >/dev/null
ky_menu_window() { wd_probe list | awk '$2 == "#32768" && / vis=1 / { print $1; exit }'; }
ky_menu_open() { [ "$(wd_probe menu "$KY_FORM" 3000)" != "no menu" ] && [ -n "$(ky_menu_window)" ]; }
ky_no_menu() { [ "$(wd_probe menu "$KY_FORM" 3000)" = "no menu" ]; }
ky_row_state() { wd_probe list-items "$KY_LIST" | awk -v i="$1" '$1 == i' | grep -o 'selected=. focused=.'; }
# Row 0 selected and focused by the list's own keys, after a click below
# the rows (which hits no row, activates WinDeck and focuses the list).
ky_select_first_row() {
    local x y rows
    read -r x y <<<"$(wd_probe origin "$KY_LIST")"
    rows=$(wd_probe list-items "$KY_LIST" | value count)
    click_at $((x + 60)) $((y + 17 * rows + 12))
    wait_until 30 ky_active || { echo "  WinDeck is not active"; return 1; }
    ky_focus_is "$KY_LIST" || return 1
    ky_keys End Home
    wait_until 20 '[ "$(ky_row_state 0)" = "selected=1 focused=1" ]' || { echo "  row 0: $(ky_row_state 0)"; return 1; }
}
# The menu opens beside row 0's label: list point (20, 0) plus (16, 8).
ky_menu_key() {  # xdotool keys, screenshot
    local x y want got
    ky_select_first_row || return 1
    read -r x y <<<"$(wd_probe origin "$KY_LIST")"
    want="$((x + 36)) $((y + 8))"
    ky_keys "$1"
    wait_until 20 ky_menu_open || { echo "  no menu after $1"; return 1; }
    got=$(wd_probe list | awk '$2 == "#32768" && / vis=1 / { print $4, $5; exit }')
    shot "$2"
    wd_probe menu "$KY_FORM" 3000 | grep -v '^  ' | head -3 | sed 's/^/  item: /'
    ky_keys Escape
    wait_until 20 ky_no_menu >/dev/null || { echo "  the menu stays open"; return 1; }
    same "$got" "$want" "the menu's corner"
}
check "keys: F9 on the selected row opens the per-window menu beside it" ky_menu_key F9 92-keys-f9-menu
check "keys: F12 on the selected row opens the per-window menu beside it" ky_menu_key F12 93-keys-f12-menu
check "keys: the menu key on the selected row opens the per-window menu beside it" ky_menu_key Menu 94-keys-menu-key
check "keys: Shift+F10 on the selected row opens the per-window menu beside it" ky_menu_key shift+F10 95-keys-shift-f10

# --- The launch button's settings dialog ------------------------------------------

ky_tab 1
wait_until 30 '[ -n "$(ky_list 177)" ]' >/dev/null
ky_launch_button() { ky_kids | awk '$2 == "Button" && / ex=0x00000010 / && / vis=1 /' | sort -t' ' -k5,5n | head -1; }
ky_dialog_gone() { [ -z "$(wd_probe list | grep ' TLaunchSettingsDialog .* vis=1 ')" ]; }
KY_DIALOG=
ky_open_dialog() {
    local x y
    wait_until 20 ky_dialog_gone >/dev/null || { echo "  a dialog is still open"; return 1; }
    read -r x y <<<"$(ky_launch_button | centre_of)"
    [ -n "$x" ] || { echo "  no launch button"; return 1; }
    point_at "$x" "$y"
    xdotool click 3
    KY_DIALOG=$(wd_wait_window TLaunchSettingsDialog 30000 | handle_of)
    [ -n "$KY_DIALOG" ] || { echo "  no dialog"; return 1; }
    wd_probe settle "$KY_DIALOG" >/dev/null
    # The default button has the focus when it opens.
    wait_until 20 'ky_focus_is "$(child "$KY_DIALOG" Button OK | handle_of)"'
}
ky_title_field() {
    wd_probe children "$KY_DIALOG" | awk '$2 == "Edit"' | sort -t' ' -k5,5n | head -1 | handle_of
}
# Types over the text of the dialog's title field, clicked first.
ky_type_title() {  # text
    local field x y
    field=$(ky_title_field)
    read -r x y <<<"$(wd_probe children "$KY_DIALOG" | grep -F "$field " | centre_of)"
    click_at "$x" "$y"
    wait_until 20 "ky_focus_is $field" >/dev/null || { echo "  the title field has no focus"; return 1; }
    keys_to "$KY_DIALOG" End shift+Home
    xdotool type --delay 20 "$1"
    KY_WANT=$1
    wait_until 20 '[ -n "$(wd_probe children "$KY_DIALOG" | grep -F " Edit \"$KY_WANT\" ")" ]' >/dev/null ||
        { echo "  not typed"; return 1; }
}
ky_saved_title() { tr -d '\r' <"$KY_INI" | sed -n '/^\[Button1\]/,/^\[/p' | sed -n 's/^ProgTitle=//p'; }

ky_escape_cancels() {
    ky_open_dialog && ky_type_title escaped || return 1
    keys_to "$KY_DIALOG" Escape
    wait_until 20 ky_dialog_gone || { echo "  the dialog stays"; return 1; }
    wd_probe settle "$KY_FORM" >/dev/null
    same "$(ky_saved_title)" "" "the stored title"
}
check "keys: Escape in the settings dialog's title field cancels it" ky_escape_cancels

ky_enter_on_cancel() {
    local cancel
    ky_open_dialog && ky_type_title tabbed || return 1
    cancel=$(child "$KY_DIALOG" Button "ｷｬﾝｾﾙ" | handle_of)
    # Back from the first field to the last control, ｷｬﾝｾﾙ, and forth again.
    keys_to "$KY_DIALOG" shift+Tab
    wait_until 20 "ky_focus_is $cancel" || return 1
    keys_to "$KY_DIALOG" Tab
    wait_until 20 'ky_focus_is "$(ky_title_field)"' || return 1
    keys_to "$KY_DIALOG" shift+Tab
    wait_until 20 "ky_focus_is $cancel" || return 1
    shot 96-keys-dialog-cancel-focused
    keys_to "$KY_DIALOG" Return
    wait_until 20 ky_dialog_gone || { echo "  the dialog stays"; return 1; }
    wd_probe settle "$KY_FORM" >/dev/null
    same "$(ky_saved_title)" "" "the stored title"
}
check "keys: Tab moves between the dialog's controls, and Enter on the focused ｷｬﾝｾﾙ cancels" ky_enter_on_cancel

ky_enter_is_ok() {
    ky_open_dialog && ky_type_title keyed || return 1
    shot 97-keys-dialog-typed
    keys_to "$KY_DIALOG" Return
    wait_until 20 ky_dialog_gone || { echo "  the dialog stays"; return 1; }
    wait_until 20 '[ "$(ky_saved_title)" = keyed ]' >/dev/null
    same "$(ky_saved_title)" keyed "the stored title" || return 1
    # The row's label shows the new title.
    wait_until 20 '[ -n "$(child "$KY_FORM" WinDeckArea keyed)" ]' >/dev/null
    shot 98-keys-dialog-applied
    [ -n "$(child "$KY_FORM" WinDeckArea keyed)" ] || { echo "  no label 'keyed'"; return 1; }
}
check "keys: Enter in the settings dialog's title field is OK" ky_enter_is_ok

ky_end() {
    wd_probe click "$KY_FORM" x >/dev/null
    wd_probe answer yes 30000 >/dev/null || { echo "  no exit question"; return 1; }
    wait_until 40 '! kill -0 "$KY_PID" 2>/dev/null' || { echo "  did not end"; return 1; }
    wait "$KY_PID"
}
check "keys: WinDeck ends" ky_end
