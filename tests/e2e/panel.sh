# The launcher panel on a WinDeck of its own: its rows on a fresh start,
# registrations by drops, the row count typed on the "Setting" tab (and how
# long the rows take to come and go), launches by a button and by
# 選択して起動, the launch from a label at the current favourite placement,
# and the copy buffer's menu by its keys. Sourced by run.sh; its windows
# and its WinDeck go at the end.

LP_DIR="$SCRATCH/panel"
LP_DOCS="$LP_DIR/My Docs"
LP_PLACED="$LP_DIR/placed"
mkdir -p "$LP_DOCS" "$LP_PLACED"
cp "$WD_BUILD/windeck.exe" "$LP_DIR/"  # without settings: a first start
printf 'panel\r\n' >"$LP_DOCS/read me.txt"
LP_README=$(winepath -w "$LP_DOCS/read me.txt" 2>/dev/null)
LP_PLACED_W=$(winepath -w "$LP_PLACED" 2>/dev/null)
LP_INI="$LP_DIR/windeck.ini"
LP_NOTEPAD='C:\windows\system32\notepad.exe'
LP_EXPLORER='C:\windows\explorer.exe'
# The shell names the program of a text document, as on Windows.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1

# The windows there before, which stay.
LP_BEFORE=$(wd_probe list | awk '{ print $1 }')

(cd "$LP_DIR" && exec wine windeck.exe) >"$SCRATCH/panel.log" 2>&1 &
LP_PID=$!
wd_track $LP_PID
LP_FORM=$(wd_wait_window TTaskMain 60000)
# The strip takes the double click only once it has handled its start.
wd_probe settle "$LP_FORM" 60000 >/dev/null
read -r LP_FX LP_FY _ <<<"$(wd_probe info "$LP_FORM" | value rect)"
LP_TABS=
lp_find_tabs() { LP_TABS=$(wd_probe children "$LP_FORM" | awk '$2 == "SysTabControl32" && / vis=1 / { print $1; exit }') && [ -n "$LP_TABS" ]; }
point_at $((LP_FX + 40)) $((LP_FY + 9))
double_click_at $((LP_FX + 40)) $((LP_FY + 9))  # unfolds the form with its tabs
wait_until 30 lp_find_tabs || echo "  the form did not unfold: $(wd_probe info "$LP_FORM" | value rect)"

lp_tab() {  # index: shows that tab
    local x y
    read -r x y <<<"$(wd_probe tab-rect "$LP_TABS" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    point_at "$x" "$y"
    click_at "$x" "$y"
}
# The rows' controls, top to bottom: launch buttons take dropped files,
# check boxes are the automatic kind without a caption; labels are the
# areas beside them.
lp_buttons() { wd_probe children "$LP_FORM" | awk '$2 == "Button" && / ex=0x00000010 /' | sort -t' ' -k5,5n; }
lp_boxes() { wd_probe children "$LP_FORM" | awk '$2 == "Button" && $3 == "\"\"" && / style=0x54010003 /' | sort -t' ' -k5,5n; }
lp_button() { lp_buttons | sed -n "$1p"; }
lp_box() { lp_boxes | sed -n "$1p"; }
lp_label() {  # n: the label beside launch button n
    local top
    top=$(lp_button "$1" | rect_of | awk '{ print $2 }')
    wd_probe children "$LP_FORM" | awk -v t="$top" '$2 == "WinDeckArea" && $0 ~ "\" [0-9]+ " t " "' | head -1
}
lp_label_text() { lp_label "$1" | sed -E 's/^[^"]*"(([^"\\]|\\.)*)".*/\1/'; }
lp_count_is() { same "$(lp_buttons | wc -l)" "$1" "rows"; }
lp_label_is() { same "$(lp_label_text "$1")" "$2" "label $1"; }
lp_memo() { wd_probe children "$LP_FORM" | awk '$2 == "Edit" && / vis=1 / { print $1; exit }'; }
lp_type_count() {  # text: typed over the count field's text
    local x y
    read -r x y <<<"$(wd_probe children "$LP_FORM" | grep -F "$(lp_memo) " | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 30 lp_memo_focused || return 1
    lp_keys End shift+Home
    xdotool type --delay 40 "$1"
    wd_probe settle "$LP_FORM" >/dev/null
}
lp_memo_focused() { [ "$(wd_probe focus | handle_of)" = "$(lp_memo)" ]; }
# Keys to WinDeck, then a wait until it has handled them.
lp_keys() { keys_to "$LP_FORM" "$@"; }
notepads() { wd_probe list | grep -c ' Notepad .* vis=1 '; }
lp_notepads_are() { same "$(notepads)" "$1" "notepads"; }
lp_list_rows() { wd_probe list-items "$(wd_probe children "$LP_FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')"; }

lp_fresh_rows() {
    lp_tab 1
    eventually lp_count_is 3 || return 1
    local tops
    tops=$(lp_buttons | rect_of | awk '{ print $2 }' | tr '\n' ' ')
    read -r _ sy _ <<<"$(wd_probe children "$LP_FORM" | awk '$2 == "WinDeckArea" && / ex=0x00000200 /' | rect_of)"
    # 22 pixels apart, the first one row below the box's own two buttons.
    same "$tops" "$((sy + 24)) $((sy + 46)) $((sy + 68)) " "tops of the launch buttons (box at $sy)" &&
        [ -n "$(child "$LP_FORM" Button "全て選択")" ] && [ -n "$(child "$LP_FORM" Button "選択して起動")" ]
}
check "panel: a first start shows three empty rows under 全て選択 and 選択して起動" lp_fresh_rows

lp_drops_register() {
    wd_probe drop "$(lp_button 1 | handle_of)" "$LP_NOTEPAD" >/dev/null &&
        wd_probe drop "$(lp_button 2 | handle_of)" "$(jp "$LP_README")" >/dev/null || return 1
    eventually lp_label_is 1 notepad && eventually lp_label_is 2 "read me" &&
        grep -q "^ProgPath=$(printf '%s' "$LP_NOTEPAD" | sed 's/\\/\\\\/g')" <(tr -d '\r' <"$LP_INI")
}
check "panel: files dropped on empty rows register them, written at once, labelled by their names" lp_drops_register

lp_count_keeps() {
    lp_tab 2
    lp_type_count 5
    eventually lp_count_is 5 || return 1
    lp_tab 1
    wd_probe drop "$(lp_button 4 | handle_of)" "$LP_EXPLORER" >/dev/null || return 1
    eventually lp_label_is 4 explorer || return 1
    # Row 5 checked, not saved; row 4's folder to open added to its section
    # from outside, which the rows show once they are made anew.
    read -r x y <<<"$(lp_box 5 | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    sed -i "s/^ProgDir=C:\\\\windows\r\$/&\nProgOption=${LP_PLACED_W//\\/\\\\}\r/" "$LP_INI"
    lp_tab 2
    lp_type_count 2
    eventually lp_count_is 2 || return 1
    lp_type_count 5
    eventually lp_count_is 5 || return 1
    lp_tab 1
    eventually lp_label_is 4 explorer &&
        same "$(wd_probe info "$(lp_box 5 | handle_of)" | value checked)" 1 "row 5's check" &&
        same "$(wd_probe info "$(lp_box 4 | handle_of)" | value checked)" 0 "row 4's check"
}
check "panel: 5 rows, then 2, then 5 again keeps row 4's registration and row 5's unsaved check" lp_count_keeps

lp_timing() {
    local memo ms
    lp_tab 2
    memo=$(lp_memo)
    # The rows' launch buttons are counted as the count changes; the other
    # buttons of the form are there all the time.
    local others=$(( $(wd_probe children "$LP_FORM" | grep -c ' Button ') - 2 * 5 ))
    wd_probe set-text "$memo" "" && ms=$(wd_probe timed-type "$memo" 100 "$LP_FORM" Button $((others + 200)) | value ms) ||
        return 1
    echo "  typing 100 (5, 1, 10, 100 rows): $ms ms"
    wd_probe set-text "$memo" "" && ms=$(wd_probe timed-type "$memo" 1 "$LP_FORM" Button $((others + 2)) | value ms) ||
        return 1
    echo "  typing 1 (100 rows to 1): $ms ms"
    lp_type_count 4
    eventually lp_count_is 4 || return 1
    # The up-down's upper arrow: one row more, and the field shows it.
    local x y
    read -r x y <<<"$(wd_probe children "$LP_FORM" | awk '$2 == "msctls_updown32" && / vis=1 /' | rect_of |
        awk '{ print int(($1 + $3) / 2), $2 + 3 }')"
    point_at "$x" "$y"
    click_at "$x" "$y"
    eventually lp_count_is 5 && same "$(wd_probe info "$(lp_memo)" | value title)" 5 "the count field"
}
check "panel: the count typed as 100 and back to 1, and the up-down's arrow, build and free the rows (time shown)" lp_timing

lp_button_starts() {
    local before x y
    lp_tab 1
    before=$(notepads)
    read -r x y <<<"$(lp_button 1 | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    eventually lp_notepads_are $((before + 1)) || return 1
    read -r x y <<<"$(lp_box 1 | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wd_probe click "$LP_FORM" "$(jp 選択して起動)" >/dev/null
    eventually lp_notepads_are $((before + 2))
}
check "panel: a notepad row starts a notepad by its button and by 選択して起動" lp_button_starts

# The scroll box as the screen shows it, once painted and on top in the X
# server (the notepads just started may cover the strip there for a
# moment, and they are white too).
lp_rows_painted() {
    [ "$(x_top_at $((LP_FX + 90)) $((LP_FY + 225)))" = windeck.exe ] || return 1
    shot 50-panel-rows
    LP_WHITE=$(count_color 50-panel-rows $((LP_FX + 4)) $((LP_FY + 160)) 170 130 white)
    ((LP_WHITE > 2000))
}
lp_shot() {
    LP_WHITE=
    wd_probe settle "$LP_FORM" >/dev/null
    wait_until 30 lp_rows_painted >/dev/null
    echo "  $LP_WHITE white pixels in the scroll box; on top there in the X server: $(x_top_at $((LP_FX + 90)) $((LP_FY + 225)))"
    lp_rows_painted
}
check "panel: the tab with registered rows (screenshot 50-panel-rows)" lp_shot

lp_explorer_at() { wd_probe list | awk '$2 == "ExplorerWClass" && $3 == "\"placed\"" && / vis=1 /' | head -1; }
lp_placed_listed() { lp_list_rows | grep -q '"placed"'; }
lp_label_launch() {
    local x y
    # The current favourite (slot 4 on a first start), stored from outside.
    printf '[ListViewE4]\r\nLeft=200\r\nTop=150\r\nWidth=640\r\nHeight=480\r\n' >>"$LP_INI"
    read -r x y <<<"$(lp_label 4 | centre_of)"
    point_at "$x" "$y"
    double_click_at "$x" "$y"
    wait_until 60 '[ -n "$(lp_explorer_at)" ]' || { echo "  no file manager"; wd_probe list | grep Explorer; return 1; }
    same "$(lp_explorer_at | rect_of)" "200 150 840 630" "file manager's rectangle" || return 1
    lp_tab 0
    wait_until 60 lp_placed_listed || { lp_list_rows | sed 's/^/  row: /'; return 1; }
    lp_tab 1
}
check "panel: a label's double click starts its program at the favourite placement and lists its window" lp_label_launch

lp_readme_open() { [ -n "$(wd_probe find Notepad "read me.txt - Notepad")" ]; }
lp_document_launch() {
    local x y
    read -r x y <<<"$(lp_label 2 | centre_of)"
    point_at "$x" "$y"
    double_click_at "$x" "$y"
    wait_until 60 lp_readme_open || { wd_probe list | grep ' Notepad '; return 1; }
}
check "panel: a document whose path has a space opens in its program from its label" lp_document_launch

lp_menu_key() {  # row, button (2 middle on the launch button, 3 right on the label), key
    local x y
    if [ "$2" = 2 ]; then read -r x y <<<"$(lp_button "$1" | centre_of)"; else read -r x y <<<"$(lp_label "$1" | centre_of)"; fi
    [ -n "$x" ] || { echo "  no row $1"; return 1; }
    point_at "$x" "$y"
    xdotool click "$2"
    wait_until 30 lp_menu_open || { echo "  no menu on row $1"; return 1; }
    lp_keys "$3"
}
lp_menu_open() { wd_probe menu "$LP_FORM" 3000 >/dev/null; }
lp_copy_buffer() {
    local box rect
    lp_menu_key 1 2 c || return 1             # copy row 1 (notepad)
    # Row 3 is empty and its label has no width: the middle button on its launch button.
    lp_menu_key 3 2 p || return 1             # paste into it, no question
    eventually lp_label_is 3 notepad || return 1
    lp_menu_key 2 3 p || return 1             # over "read me": asked first, No
    box=$(wd_probe wait '#32770' 30000 | handle_of)
    rect=$(wd_probe info "$box" | value rect)
    read -r LP_FX LP_FY _ <<<"$(wd_probe info "$LP_FORM" | value rect)"
    same "$(wd_probe answer no 30000 | tail -n +2 | tr '\n' '|')" "text=read me のｱｲｺﾝを notepad||に上書きして宜しいですか?|" "question" &&
        same "$(echo "$rect" | awk '{ print $1, $2 }')" "$LP_FX $((LP_FY + 144))" "the question's place" || return 1
    wd_probe settle "$LP_FORM" >/dev/null  # No answered: nothing may have changed
    lp_label_is 2 "read me" || return 1
    lp_menu_key 3 3 d || return 1             # delete row 3: asked, Yes
    same "$(wd_probe answer yes 30000 | tail -n +2 | tr '\n' '|')" "text=notepad のｱｲｺﾝを削除します。||復旧は出来ませんが宜しいですか?|" "question" || return 1
    eventually lp_label_is 3 "" || return 1
    lp_menu_key 1 2 t || return 1             # cut row 1
    eventually lp_label_is 1 "" &&
        same "$(tr -d '\r' <"$LP_INI" | sed -n '/^\[Button1\]/,/^$/p' | grep -c '^Prog')" 1 "keys left in Button1"
}
check "panel: copy, paste, delete and cut by the menu's keys, with their questions" lp_copy_buffer

lp_cleanup() {
    local h
    for h in $(wd_probe list | awk '($2 == "Notepad" || $2 == "ExplorerWClass") && / vis=1 / { print $1 }'); do
        grep -qx "$h" <<<"$LP_BEFORE" || wd_probe close "$h"
    done
    wd_probe click "$LP_FORM" x >/dev/null
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$LP_PID" 2>/dev/null'
}
check "panel: its windows close and its WinDeck ends" lp_cleanup
