# The renderer on a form with a control of every kind (wdgallery.exe): each
# control has its real window, shows the model, and brings the user's input
# to the model's handlers. The gallery's handlers write what they saw into
# its label "events: ...". Sourced by run.sh.

GALLERY_EXE="$WD_BUILD/wdgallery.exe"
(cd "$WD_BUILD" && exec wine "$GALLERY_EXE") >"$SCRATCH/gallery.log" 2>&1 &
GALLERY_PID=$!
wd_track $GALLERY_PID
GALLERY=$(wd_wait_window TGallery 60000)
wd_probe settle "$GALLERY" 60000 >/dev/null
shot 10-gallery

events() {
    wd_probe children "$GALLERY" | grep -F 'WinDeckArea "events: ' | head -1 |
        sed -E 's/^[^"]*"events: (([^"\\]|\\.)*)".*/\1/'
}
# Waits for the handlers to write what they saw.
GALLERY_SAW=
gallery_saw_is() { GALLERY_SAW=$(events) && [ "$GALLERY_SAW" == "$1" ]; }
saw() {  # wanted
    local saw_wanted=$1
    wait_until 30 'gallery_saw_is "$saw_wanted"' && return 0
    echo "  events: wanted '$1', got '$GALLERY_SAW'"
    return 1
}
# Keys to the gallery, then a wait until it has handled them.
gallery_keys() { keys_to "$GALLERY" "$@"; }
press() { wd_probe click "$GALLERY" "$(jp "$1")" >/dev/null; }  # a button, by caption
# Whether the gallery holds a control of a class with a caption. The
# renderer pushes the model to the real controls after the handler has
# written its events, one control after another: a check of a control
# waits until it holds what the model says.
has_child() { [ -n "$(child "$GALLERY" "$1" "$2")" ]; }
lacks_child() { [ -z "$(child "$GALLERY" "$1" "$2")" ]; }
kinds() { wd_probe children "$GALLERY" | awk '{ print $2 }' | sort | uniq -c | awk '{ print $2 "=" $1 }' | tr '\n' ' '; }

every_kind_has_a_window() {
    local k
    k=$(kinds)
    echo "  $k"
    for want in Button=23 ComboBox=2 Edit=1 SysListView32=1 SysTabControl32=1 msctls_progress32=1 \
        msctls_trackbar32=1; do
        [[ " $k" == *" $want "* ]] || { echo "  wanted $want"; return 1; }
    done
    # the up-down of the model (the tab control, made at its size, needs
    # no scroll arrows of its own)
    [[ " $k" == *" msctls_updown32=1 "* ]]
}
check "gallery: every kind of control has its real window" every_kind_has_a_window

# The screen once the form is painted (a handled input says nothing of its
# painting): taken again until it shows, for a while.
GALLERY_RED=
GALLERY_MAROON=
gallery_painted() {
    shot 10-gallery
    GALLERY_RED=$(count_color 10-gallery 660 66 88 24 '#FF0000')
    GALLERY_MAROON=$(count_color 10-gallery 706 130 40 21 '#800000')
    (( GALLERY_RED > 20 && GALLERY_MAROON > 60 ))
}
gallery_looks_right() {
    wait_until 30 gallery_painted >/dev/null
    echo "  red caption: $GALLERY_RED pixels; colour box sample: $GALLERY_MAROON pixels"
    (( GALLERY_RED > 20 && GALLERY_MAROON > 60 ))
}
check "gallery: a bitmap button's red text, a colour box's sample" gallery_looks_right

buttons_reach_handlers() {
    press "押す 0" && saw "click ButtonCount" &&
        eventually has_child Button "押す 1" &&
        press "赤い字" && saw "click BitBtnRed" &&
        press "チェック" && saw "check on" && press "チェック" && saw "check off"
}
check "gallery: buttons, bitmap buttons and check boxes reach their handlers" buttons_reach_handlers

LIST=$(wd_probe children "$GALLERY" | awk '$2 == "SysListView32" { print $1 }')
list_rows() {
    local items
    items=$(wd_probe list-items "$LIST")
    echo "$items" | sed 's/^/  /'
    same "$(echo "$items" | sed -n 's/.* rect=\([0-9]*\) \([0-9]*\) .*/\2/p' | tr '\n' ' ')" "0 17 34 51 " "row tops" &&
        same "$(echo "$items" | sed -n '2p' | sed 's/.*"\(.*\)"$/\1/')" "無題 - メモ帳" "first row's text"
}
check "gallery: the list view's rows are 17 pixels apart" list_rows

list_checks() {
    local o x y
    read -r x y <<<"$(wd_probe origin "$LIST")"
    click_at $((x + 7)) $((y + 17 + 8))  # row 1's check box
    saw "list click 0100" || return 1
    eventually row_1_checked || return 1
    # A press on a label (x > 15) hits the row, and does not toggle its check.
    point_at $((x + 40)) $((y + 34 + 8))
    xdotool click 2
    saw "list down 40 42" && eventually one_row_checked || return 1
    # The same through posted input (the probe's way for later tests).
    wd_probe click-at "$LIST" 7 $((51 + 8))
    saw "list click 0101" || return 1
    wd_probe click-at "$LIST" 7 $((51 + 8))
    saw "list click 0100"
}
row_1_checked() { same "$(wd_probe list-items "$LIST" | sed -n '3p' | grep -o 'checked=.')" "checked=1" "row 1 in the real list"; }
one_row_checked() { same "$(wd_probe list-items "$LIST" | grep -c 'checked=1')" 1 "checked rows"; }
check "gallery: a list row's check box toggles it and raises the list's click" list_checks

tab_order() {
    read -r x y <<<"$(child "$GALLERY" Button "押す 1" | centre_of)"
    # Pressed, then released beside it: the focus, no click.
    point_at "$x" "$y"
    xdotool mousedown 1
    wd_probe settle "$GALLERY" >/dev/null
    xdotool mousemove $((x + 60)) "$y"
    wd_probe settle "$GALLERY" >/dev/null
    xdotool mouseup 1
    wd_probe settle "$GALLERY" >/dev/null
    eventually focus_is '"押す 1"' || return 1
    gallery_keys Tab
    eventually focus_is '"赤い字"' || return 1
    gallery_keys shift+Tab
    eventually focus_is '"押す 1"'
}
focus_is() { same "$(wd_probe focus | sed -E 's/^[^ ]+ [^ ]+ ("([^"\\]|\\.)*").*/\1/')" "$1" "focus"; }
check "gallery: Tab moves the focus in the model's order" tab_order

list_keys() {
    local x y
    read -r x y <<<"$(wd_probe origin "$LIST")"
    click_at $((x + 7)) $((y + 100))  # the check band below the rows
    gallery_keys F9
    saw "list key 120"
}
check "gallery: keys in the list reach its key handler" list_keys

# The real list's rows as the gallery says its model's: "rows N checked ...
# selected ... focused ...", one digit a row.
real_rows() {
    wd_probe list-items "$LIST" | awk -F'[ =]' '
        NR == 1 { n = $2; next }
        { c = c $3; s = s $5; f = f $7 }
        END { print "rows " n " checked " c " selected " s " focused " f }'
}
model_rows() { events | grep '^rows '; }
rows_are() { same "$(model_rows | awk '{ print $2 }')" "$1" "rows in the model"; }
rows_match() { same "$(real_rows)" "$(model_rows)" "after $1, the real list (wanted: the model)"; }
list_follows_model() {
    local step count
    for step in "行を足す 16" "行を除く 10" "行を足す 22"; do
        read -r step count <<<"$step"
        press "$step" && eventually rows_are "$count" && eventually rows_match "$step" || return 1
    done
    shot 18-gallery-rows
}
check "gallery: rows inserted and removed with checks, a selection and the focus show as the model holds them" \
    list_follows_model

list_clicks() { wd_probe children "$GALLERY" | grep -o '"list clicks [0-9]*"' | tr -dc 0-9; }
clicks_are() { same "$(list_clicks)" "$1" "the list's clicks"; }
row_checked() { wd_probe list-items "$LIST" | awk -v i="$1" '$1 == i' | grep -o 'checked=.' | cut -d= -f2; }
# A check changed by any hand is one click of the list, raised once.
check_changes_click_once() {
    local n x y
    n=$(list_clicks)
    [ "$(row_checked 0)" = 0 ] || { echo "  row 0 is checked"; return 1; }
    wd_probe set-check "$LIST" 0 1 && eventually clicks_are $((n + 1)) || return 1
    [[ "$(events)" == "list click 1"* ]] || { echo "  events: $(events)"; return 1; }
    wd_probe set-check "$LIST" 0 1  # no change: no click
    wd_probe settle "$GALLERY" >/dev/null
    clicks_are $((n + 1)) || return 1
    wd_probe set-check "$LIST" 0 0 && eventually clicks_are $((n + 2)) || return 1
    [[ "$(events)" == "list click 0"* ]] || { echo "  events: $(events)"; return 1; }
    # A press on the box toggles it and clicks once.
    wd_probe click-at "$LIST" 7 $((17 + 8))
    eventually clicks_are $((n + 3)) && wd_probe settle "$GALLERY" >/dev/null && clicks_are $((n + 3)) || return 1
    # Space on the focused row: a press on its label focuses it (and is a
    # click), Space toggles its check (another). The list may be scrolled.
    local row was
    read -r x y <<<"$(wd_probe origin "$LIST")"
    row=$(wd_probe list-items "$LIST" | awk '/ rect=0 34 / { print $1 }')
    click_at $((x + 40)) $((y + 34 + 8))
    eventually clicks_are $((n + 4)) && eventually row_focused "$row" || return 1
    was=$(row_checked "$row")
    gallery_keys space
    eventually clicks_are $((n + 5)) && wd_probe settle "$GALLERY" >/dev/null && clicks_are $((n + 5)) || return 1
    eventually row_check_is "$row" $((1 - was)) && eventually checks_match
}
row_focused() { same "$(wd_probe list-items "$LIST" | awk -v i="$1" '$1 == i' | grep -o 'focused=.')" focused=1 "row $1 focused"; }
row_check_is() { same "$(row_checked "$1")" "$2" "row $1's check after Space"; }
checks_match() { same "$(events | sed -n 's/^list click //p')" "$(real_rows | awk '{ print $4 }')" "the model's checks"; }
check "gallery: a check set from outside or by Space raises the list's click once, as a press on the box does" \
    check_changes_click_once

# The panel's popup menu by a right click in its empty corner; waits until
# it is open.
gallery_menu_open() { wd_probe menu "$GALLERY" 3000 >/dev/null; }
gallery_open_menu() {
    point_at 950 440
    xdotool click 3
    wait_until 30 gallery_menu_open || { echo "  no menu open"; return 1; }
}
menu_from_model() {
    gallery_open_menu || return 1
    saw "menu opened" || return 1
    shot 11-menu
    gallery_keys s c
    saw "menu Child" || return 1
    gallery_open_menu || return 1
    saw "menu opened" || return 1
    gallery_keys b
    saw "menu RadioB checked" || return 1
    gallery_open_menu || return 1
    shot 12-menu-radio-b
    gallery_keys Escape
    wait_until 30 '! gallery_menu_open'
}
check "gallery: the panel's popup menu opens from the model and runs its items" menu_from_model

up_down() {
    local line x y
    line=$(wd_probe children "$GALLERY" | awk '$2 == "msctls_updown32" && $0 ~ / vis=1 /' | head -1)
    read -r x y <<<"$(echo "$line" | centre_of)"
    click_at "$x" $((y - 4))  # the upper arrow
    saw "updown 6 edit 6" && eventually has_child Edit 6
}
check "gallery: the up-down moves, writes its text field and reaches its handler" up_down

track_bar() {
    read -r x y <<<"$(wd_probe children "$GALLERY" | awk '$2 == "msctls_trackbar32"' | centre_of)"
    click_at "$x" "$((y + 12))"
    gallery_keys Home
    saw "track 10"
}
check "gallery: the track bar reaches its change handler" track_bar

combo_box() {
    read -r x y <<<"$(child "$GALLERY" ComboBox "日付と時刻" | centre_of)"
    click_at "$x" "$y"
    gallery_keys Down Return
    saw "combo 2" && eventually has_child ComboBox "ファイル名を指定して実行"
}
check "gallery: a combo box choice reaches its handler" combo_box

radio_group() { press "ｱｸﾃｨﾌﾞ時の色設定" && saw "radio 1"; }
check "gallery: a radio group's choice reaches its handler" radio_group

TABS=$(wd_probe children "$GALLERY" | awk '$2 == "SysTabControl32" { print $1 }')
launcher_shows() { [ "$(child "$GALLERY" WinDeckArea Launcher | visible_of)" = 1 ]; }
launcher_sheet_only() {
    same "$(child "$GALLERY" WinDeckArea Launcher | visible_of)" 1 "Launcher sheet" &&
        same "$(child "$GALLERY" WinDeckArea "Task Bar" | visible_of)" 0 "Task Bar sheet" &&
        same "$(child "$GALLERY" Button Row1 | visible_of)" 1 "a row of the Launcher sheet" &&
        same "$(child "$GALLERY" SysListView32 "" | visible_of)" 0 "the list of the Task Bar sheet"
}
pages() {
    read -r x y <<<"$(wd_probe tab-rect "$TABS" 1 | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    click_at "$x" "$y"
    eventually launcher_shows && eventually launcher_sheet_only
}
check "gallery: a tab shows its sheet and hides the other" pages

scroll_box() {
    local box before after
    box=$(wd_probe children "$GALLERY" | awk '$2 == "WinDeckArea" && $3 == "\"\"" && / ex=0x00000200 / { print $1 }')
    before=$(child "$GALLERY" Button Row1 | rect_of | awk '{ print $2 }')
    wd_probe post "$box" 0x115 1 0  # WM_VSCROLL, one line down
    row1_top_is $((before - 17)) || return 1
    shot 13-launcher-scrolled
}
row1_top() { same "$(child "$GALLERY" Button Row1 | rect_of | awk '{ print $2 }')" "$1" "Row1's top"; }
row1_top_is() { eventually row1_top "$1"; }
check "gallery: the scroll box scrolls its rows" scroll_box

boxes() {
    press "メッセージ"
    same "$(wd_probe answer ok 30000 | value text)" "メッセージの本文" "message" && saw "message shown" || return 1
    press "確認"
    wd_probe box 30000 >/dev/null
    shot 14-confirm
    same "$(wd_probe answer yes 30000 | value text)" "続けますか?" "question" && saw "confirm yes"
}
check "gallery: message and confirmation boxes" boxes

come_and_go() {
    press "追加" && saw "added" && eventually has_child Button "追加されたボタン" || return 1
    press "削除" && saw "removed" && eventually lacks_child Button "追加されたボタン"
}
check "gallery: controls come and go with the model" come_and_go

gallery_active_again() {
    same "$(wd_probe info "$GALLERY" | value enabled)" 1 "gallery enabled again" &&
        same "$(wd_probe foreground | awk '{ print $2 }')" TGallery "active window afterwards"
}
window_visible() { same "$(wd_probe info "$1" | value visible)" "$2" "visible"; }
modal_form() {
    press "モーダル"
    local dialog
    dialog=$(wd_wait_window TDialog 30000) || { echo "  no dialog"; return 1; }
    wd_probe settle "$dialog" >/dev/null
    shot 15-modal
    saw "dialog shown" &&
        same "$(wd_probe info "$GALLERY" | value enabled)" 0 "gallery enabled while the dialog shows" &&
        same "$(wd_probe info "$dialog" | value owner)" "$GALLERY" "owner of the dialog" || return 1
    # Its close box cancels it (result 2); its OK button gives result 1.
    wd_probe close "$dialog"
    saw "modal closed 2" || return 1
    press "モーダル"
    saw "dialog shown" || return 1
    wd_probe click "$dialog" OK >/dev/null
    saw "modal closed 1" &&
        eventually window_visible "$dialog" 0 && eventually gallery_active_again
}
check "gallery: a second form shows modally, hears its showing, and closes with its result" modal_form

gallery_ticks() { wd_probe children "$GALLERY" | grep -o '"tick [0-9]*"' | tr -dc 0-9; }
timer_ticks() {
    local a b t0
    a=$(gallery_ticks)
    t0=$SECONDS
    # Two ticks more (of 300 ms each), however busy the machine is.
    wait_until 30 '(( $(gallery_ticks) >= a + 2 ))' >/dev/null
    b=$(gallery_ticks)
    echo "  ticks $a, $((SECONDS - t0)) s later $b"
    (( b >= a + 2 ))
}
check "gallery: the timer ticks" timer_ticks

hint() {
    read -r x y <<<"$(child "$GALLERY" Button "押す 1" | centre_of)"
    point_at $((x - 5)) "$y"
    point_at "$x" "$y"
    wait_until 30 hint_shows >/dev/null
    shot 16-hint
    hint_shows || { echo "  no hint showed"; return 1; }
}
hint_shows() { wd_probe list | grep -q "tooltips_class32 .* vis=1 .* pid=$(wd_probe info "$GALLERY" | value pid)\$"; }
check "gallery: a control's hint shows" hint

active_label() { wd_probe children "$GALLERY" | grep -o '"active [a-z?]*"' | tr -d '"'; }
active_is() { same "$(active_label)" "$1" "activation label"; }
activation() {
    click_at 300 300  # the notepad
    eventually active_is "active no" || return 1
    read -r x y <<<"$(child "$GALLERY" WinDeckArea "active no" | centre_of)"
    click_at "$x" "$y"
    eventually active_is "active yes"
}
check "gallery: the form hears the application's activation" activation

tray() {
    # The gallery's icon is the only one, at the right end of the taskbar.
    click_at 1012 758
    # The taskbar hands the click on to the gallery: its own time.
    wait_until 30 'tray_heard' >/dev/null
    tray_heard || { echo "  events: $(events)"; return 1; }
}
tray_heard() { local got; got=$(events); [[ "$got" == "tray 513" || "$got" == "tray 514" ]]; }
check "gallery: a click on the tray icon reaches the form's tray handler" tray

automation_error() {
    press "自動化"
    local text
    text=$(wd_probe answer ok 30000 | value text)
    echo "  $text"
    # Wine's shell object has no methods (WINE.md); on Windows it tiles.
    [[ "$text" == "Shell.Application.1 TileHorizontally: "* ]] && [ "$(events)" != "automation done" ]
}
check "gallery: a failing automation call shows its error through the default handler" automation_error

atomic_write() {
    rm -f "$WD_BUILD/gallery.ini"
    press "書込"
    local text
    text=$(wd_probe answer ok 30000 | value text)
    echo "  $text"
    [[ "$text" == 'Cannot create file "Z:\no such folder\gallery.ini". '* ]] || return 1
    saw "written 28" || return 1
    printf '[Setting]\r\n\x93\xfa\x95\x74=1\r\nAgain=2\r\n' | cmp - "$WD_BUILD/gallery.ini" || return 1
    [ -z "$(ls "$WD_BUILD" | grep -i '\.tmp$')" ] || { echo "  a temporary file stayed"; return 1; }
}
check "gallery: files are replaced whole, and a failed write says why" atomic_write

drag() {
    local before after
    before=$(wd_probe info "$GALLERY" | value rect)
    # Each step of the drag once the gallery has taken the one before.
    point_at 600 48
    xdotool mousedown 1
    wd_probe settle "$GALLERY" >/dev/null
    xdotool mousemove 620 60
    wd_probe settle "$GALLERY" >/dev/null
    xdotool mousemove 640 78
    wd_probe settle "$GALLERY" >/dev/null
    xdotool mouseup 1
    saw "dragged to 600 70" || return 1
    after=$(wd_probe info "$GALLERY" | value rect)
    shot 17-dragged
    echo "  from $before to $after"
    same "$after" "600 70 1020 490" "rectangle after the drag"
}
check "gallery: dragging the title moves the form, and the model follows" drag

gallery_closes() {
    wd_probe close "$GALLERY"
    wait_until 30 '! kill -0 "$GALLERY_PID" 2>/dev/null'
    wait "$GALLERY_PID"
    same "$?" 0 "exit code"
}
check "gallery: closing the main form ends the loop" gallery_closes
