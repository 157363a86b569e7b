# The shell commands and the special folders on the real program: the
# command list's choice is stored, 履歴の削除 reports its end, the title
# menu opens the task manager, the sixteen folders are listed by name, and
# a double click opens a folder in the prefix's file manager, normally and
# at the favourite placement. Sourced by run.sh; starts and ends its own
# WinDeck in a folder of its own and closes the windows it opens.

SH_DIR="$SCRATCH/shell"
mkdir -p "$SH_DIR"
cp "$WD_BUILD/windeck.exe" "$SH_DIR/"
SH_INI="$SH_DIR/windeck.ini"
# Beside the desktop's notepads; the "Launcher" tab; the current favourite
# (slot 4, as without a file) at a place of its own.
printf '[Setting]\r\nLeft=470\r\nTop=60\r\nActivePage=1\r\n[ListViewE4]\r\nLeft=60\r\nTop=70\r\nWidth=500\r\nHeight=400\r\n' >"$SH_INI"
(cd "$SH_DIR" && exec wine windeck.exe) >"$SCRATCH/shell.log" 2>&1 &
SH_PID=$!
wd_track $SH_PID
SH_FORM=$(wd_wait_window TTaskMain 60000)
[ -n "$SH_FORM" ] && wd_probe settle "$SH_FORM" 30000 >/dev/null
double_click_at 520 69  # unfolds and lists
sh_kids() { wd_probe children "$SH_FORM"; }
# Unfolded, the form is far taller than its 18-pixel strip.
sh_unfolded() {
    local l t r b
    read -r l t r b <<<"$(wd_probe info "$SH_FORM" | value rect)"
    ((b - t > 100))
}
wait_until 30 sh_unfolded >/dev/null
# The chosen folders: the list 177 wide (the window list is 178). The
# other tabs' lists are made when their tab first shows.
SH_FOLDERS=
sh_find_folders() {
    SH_FOLDERS=$(sh_kids | awk '$2 == "SysListView32" && $6 - $4 == 177 && $7 - $5 == 121 { print $1 }' | head -1)
    [ -n "$SH_FOLDERS" ]
}
wait_until 30 sh_find_folders >/dev/null
sh_list_of_width() { sh_kids | awk -v w="$1" '$2 == "SysListView32" && $6 - $4 == w { print $1 }' | head -1; }

sh_names() { wd_probe list-items "$1" | tail -n +2 | sed -E 's/.*"(.*)"$/\1/'; }
sh_row() { sh_names "$SH_FOLDERS" | grep -n -x -F -- "$1" | cut -d: -f1 | head -1; }  # 1-based
sh_row_xy() {  # name: the screen point of its row
    local x y
    read -r x y <<<"$(wd_probe origin "$SH_FOLDERS")"
    echo $((x + 60)) $((y + 17 * ($(sh_row "$1") - 1) + 8))
}
sh_page_shows() {  # index: a list of that tab shows
    local width
    width=$(case $1 in 0) echo 178 ;; 1) echo 177 ;; 2) echo 172 ;; esac)
    [ "$(sh_kids | awk -v w="$width" '$2 == "SysListView32" && $6 - $4 == w' | visible_of | head -1)" = 1 ]
}
sh_box_shows() { wd_probe list | awk '$2 == "#32770" && / vis=1 / { f = 1 } END { exit !f }'; }
# Keys to WinDeck, then a wait until it has handled them.
sh_keys() { keys_to "$SH_FORM" "$@"; }
sh_tab() {  # index
    local tabs x y
    tabs=$(sh_kids | awk '$2 == "SysTabControl32" { print $1 }')
    read -r x y <<<"$(wd_probe tab-rect "$tabs" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 30 "sh_page_shows $1" && return 0
    echo "  tab $1 did not show"
    return 1
}
sh_folder_window() { wd_probe list | awk -v t="\"$1\"" '$2 == "ExplorerWClass" && index($0, t) && / vis=1 / { print $1; exit }'; }

SH_ALL="Desktop Programs Start Menu Documents Favorites StartUp Recent SendTo Network Shortcuts Fonts Templates Roaming Printer Shortcuts INetCache INetCookies History"
sh_names_of() { sh_names "$1" | tr '\n' ' ' | sed 's/ $//'; }

sh_folders_listed() {
    [ -n "$SH_FOLDERS" ] || { echo "  no folder list"; sh_kids | grep SysList; return 1; }
    wait_until 20 '[ "$(sh_names_of "$SH_FOLDERS")" = "$SH_ALL" ]' >/dev/null
    shot 70-shell-launcher-tab
    same "$(sh_names_of "$SH_FOLDERS")" "$SH_ALL" "the chosen folders"
}
check "shell: the sixteen special folders are listed by name on the Launcher tab" sh_folders_listed

sh_setting_tab() {
    local offer
    sh_tab 2
    wait_until 20 '[ -n "$(sh_list_of_width 172)" ]' || { echo "  no list on offer"; return 1; }
    offer=$(sh_list_of_width 172)
    wait_until 20 '[ "$(sh_names_of "$offer")" = "$SH_ALL" ]' >/dev/null
    shot 71-shell-setting-tab
    same "$(sh_kids | awk -v h="$offer" '$1 == h' | visible_of)" 1 "the folders on offer" &&
        same "$(sh_names_of "$offer")" "$SH_ALL" "the folders on offer"
}
check "shell: the Setting tab offers the sixteen folders by name" sh_setting_tab
sh_tab 1

sh_clear_recent() {
    local combo x y
    combo=$(sh_kids | awk '$2 == "ComboBox" && $6 - $4 == 110 { print $1 }' | head -1)
    read -r x y <<<"$(sh_kids | awk -v h="$combo" '$1 == h' | centre_of)"
    click_at "$x" "$y"
    sh_keys Down Return
    wait_until 20 '[ "$(wd_probe info "$combo" | value title)" = "最近使ったファイルの削除" ]' >/dev/null
    same "$(wd_probe info "$combo" | value title)" "最近使ったファイルの削除" "the chosen command" || return 1
    wd_probe click "$SH_FORM" "$(jp "ｼｪﾙ起動")" >/dev/null
    same "$(wd_probe answer ok 30000 | value text)" "削除完了しました。" "message"
}
check "shell: ｼｪﾙ起動 with 最近使ったファイルの削除 shows 削除完了しました。" sh_clear_recent

sh_task_manager() {
    local tm
    # The box of 履歴の削除, answered, must be gone before the right click.
    wait_until 30 '! sh_box_shows' >/dev/null
    wd_probe settle "$SH_FORM" 30000 >/dev/null
    point_at 520 69
    xdotool click 3
    wait_until 20 '[ "$(wd_probe menu "$SH_FORM" 3000)" != "no menu" ]' || { echo "  no title menu"; return 1; }
    sh_keys k
    # Its first start in a prefix can take a while on a loaded machine.
    wait_until 90 '[ -n "$(wd_probe find "#32770" "Task Manager")" ]' || {
        echo "  no task manager; a box says: '$(wd_probe box 200 | value text)'"
        wd_probe answer ok 200 >/dev/null
        return 1
    }
    SH_TM_SEEN=1
    tm=$(wd_probe find "#32770" "Task Manager" | handle_of)
    shot 72-shell-task-manager
    wd_probe close "$tm" >/dev/null
    wait_until 20 '[ -z "$(wd_probe find "#32770" "Task Manager")" ]'
}
check "shell: the title menu's タスクマネージャ opens the task manager" sh_task_manager
# One that came too late for the check would lie over WinDeck for the
# checks after this one; it is waited for and closed. One that came in
# time was closed by the check.
sh_close_task_manager() {
    local tm
    tm=$(wd_probe find "#32770" "Task Manager" | handle_of)
    [ -z "$tm" ] || wd_probe close "$tm" >/dev/null
    wait_until 30 '[ -z "$(wd_probe find "#32770" "Task Manager")" ]' >/dev/null
}
[ "${SH_TM_SEEN:-}" = 1 ] ||
    { wait_until 60 '[ -n "$(wd_probe find "#32770" "Task Manager")" ]' >/dev/null 2>&1 && sh_close_task_manager; }

sh_opens_documents() {
    local w windows
    # A click first: the form need not be the active window now.
    click_at $(sh_row_xy Documents)
    double_click_at $(sh_row_xy Documents)
    wait_until 40 '[ -n "$(sh_folder_window Documents)" ]' ||
        { echo "  no folder window"; wd_probe list | grep -v ' vis=0 '; return 1; }
    w=$(sh_folder_window Documents)
    shot 73-shell-documents-open
    sh_tab 0
    wait_until 20 '[ -n "$(sh_list_of_width 178)" ]' || { echo "  no window list"; return 1; }
    windows=$(sh_list_of_width 178)
    wait_until 20 'sh_names "$windows" | grep -q -x -F Documents' || { echo "  not listed"; sh_names "$windows"; return 1; }
    shot 74-shell-documents-listed
    sh_tab 1
    wd_probe close "$w" >/dev/null
    wd_probe wait-gone "$w" 30000 >/dev/null
}
check "shell: a double click on Documents opens its file manager window, which is listed" sh_opens_documents

sh_favourite() {
    local x y w
    read -r x y <<<"$(sh_row_xy Favorites)"
    point_at "$x" "$y"
    xdotool click 3
    wait_until 20 '[ "$(wd_probe menu "$SH_FORM" 3000)" != "no menu" ]' || { echo "  no folder menu"; return 1; }
    sh_keys f
    wait_until 20 'grep -q "^ListView2Favorite=1" "$SH_INI"' || { echo "  not stored"; cat "$SH_INI"; return 1; }
    grep -q "^ListView2Normal=0" "$SH_INI" || { echo "  normal still stored"; return 1; }
    double_click_at "$x" "$y"
    wait_until 40 '[ -n "$(sh_folder_window Favorites)" ]' || { echo "  no folder window"; return 1; }
    w=$(sh_folder_window Favorites)
    wait_until 20 '[ "$(wd_probe info "$w" | value rect)" = "60 70 560 470" ]' ||
        { echo "  at $(wd_probe info "$w" | value rect)"; return 1; }
    shot 75-shell-favorites-at-favourite
    wd_probe close "$w" >/dev/null
    wd_probe wait-gone "$w" 30000 >/dev/null
}
check "shell: in the favourite state the folder window is put at the stored rectangle" sh_favourite

sh_stored() {
    # Posted to the button: the form need not be the active window.
    wd_probe click "$SH_FORM" x >/dev/null
    wd_probe answer yes 30000 >/dev/null || { echo "  no exit question"; shot 79-shell-end; return 1; }
    wait_until 40 '! kill -0 "$SH_PID" 2>/dev/null' || { echo "  did not end"; return 1; }
    wait "$SH_PID"
    grep -q "^ActiveCombo=1" "$SH_INI" || { echo "  ActiveCombo: $(grep ActiveCombo "$SH_INI")"; return 1; }
}
check "shell: the chosen command is stored at the end" sh_stored
