# Display scaling: WinDeck at 144 DPI (150 %), in a prefix at that DPI
# (run.sh gives this suite one). The form takes DPI / 96 while its place
# stays in screen pixels, the list's rows are 26 pixels apart, a press on
# the fifth row acts on the fifth window, and the texts sit inside their
# buttons. Every form and box it shows (each page of the main form, the
# About box, the settings dialog, the file-open dialog over it, a message
# and a question) holds its controls inside its client area; the dialog
# opens one pixel below its button, and the dialog and the paste question
# stay inside the work area where their rule would put them past its edge.
# Sourced by suite.sh.

dpi_desktop() {
    local f
    # The desktop's notepad and five more; the registry editor goes.
    wd_probe close "$REGEDIT"
    wd_probe wait-gone "$REGEDIT" 30000 || return 1
    for f in a b c d e; do
        printf '%s\r\n' "$f" >"$WINEPREFIX/drive_c/wd-dpi-$f.txt"
        wine notepad "C:\\wd-dpi-$f.txt" >/dev/null 2>&1 &
        wd_track $!
    done
    # The first notepads of a new prefix at this DPI can take long.
    wait_until 90 '[ "$(wd_probe list | grep -c " Notepad .* vis=1 ")" -eq 6 ]'
}
check "dpi: a desktop at 144 DPI, with six notepads" dpi_desktop

# Stored at 300, 200: the place is screen pixels at any DPI.
printf '[Setting]\r\nLeft=300\r\nTop=200\r\n' >"$WD_BUILD/windeck.ini"
windeck_start

dpi_strip() {
    [ -n "$FORM" ] || { echo "  no TTaskMain window"; return 1; }
    local info
    info=$(wd_probe info "$FORM")
    # 185 x 18 and the region 185 x 325, each times 1.5.
    same "$(value rect <<<"$info")" "300 200 578 227" "window rectangle" &&
        same "$(wd_probe region "$FORM")" "0 0 278 488" "region"
}
check "dpi: the strip is 278 x 27 at the stored place 300, 200" dpi_strip

# The pointer off the form (on a notepad beside it), once WinDeck has let
# go of its hover and hint.
dpi_point_away() { pointer_away 50 420 "$FORM" || echo "  a hint still shows"; }
# A screenshot once the form's drawing has come to rest: two shots in a row
# alike over the form.
dpi_shot_again() {  # name, crop geometry: the new shot is as the one before
    cp "$SHOTS/$1.png" "$SCRATCH/dpi-before.png"
    shot "$1"
    [ "$(compare -metric AE -crop "$2" "$SCRATCH/dpi-before.png" "$SHOTS/$1.png" null: 2>&1)" = 0 ]
}
dpi_still_shot() {  # name
    local dpi_name=$1 dpi_crop l t r b
    read -r l t r b <<<"$(wd_probe info "$FORM" | value rect)"
    dpi_crop="$((r - l))x$((b - t))+$l+$t"
    shot "$dpi_name"
    wait_until 20 'dpi_shot_again "$dpi_name" "$dpi_crop"' >/dev/null || echo "  the form's drawing did not come to rest"
}
DPI_LIST=
dpi_find_list() {
    DPI_LIST=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && $6 - $4 == 267 { print $1 }' | head -1)
    [ -n "$DPI_LIST" ]
}
double_click_at 400 213
wait_until 30 dpi_find_list >/dev/null
wait_until 30 '[ "$(wd_probe list-items "$DPI_LIST" | value count)" -ge 6 ]'
# Unfolded, the form is far taller than its 27-pixel strip.
dpi_unfolded_now() {
    local l t r b
    read -r l t r b <<<"$(wd_probe info "$FORM" | value rect)"
    ((b - t > 100))
}
wait_until 30 dpi_unfolded_now >/dev/null
dpi_point_away  # no hint over the form
dpi_still_shot dpi-01-unfolded
read -r DLX DLY <<<"$(wd_probe origin "$DPI_LIST")"
dpi_rows() { wd_probe list-items "$DPI_LIST" | tail -n +2; }
dpi_title() { dpi_rows | awk -v i="$1" '$1 == i' | sed -E 's/^[^"]*"(.*)"$/\1/'; }
dpi_window() { wd_probe list | grep -F " \"$1\" " | awk '{ print $1 }' | head -1; }  # by title

dpi_unfolded() {
    same "$(wd_probe info "$FORM" | value rect)" "300 200 578 688" "window rectangle" || return 1
    local tops
    tops=$(dpi_rows | sed -E 's/.* rect=0 ([0-9]+) .*/\1/' | tr '\n' ' ')
    same "$tops" "0 26 52 78 104 130 " "row tops"
}
check "dpi: unfolded 278 x 488, six rows 26 pixels apart" dpi_unfolded

# A press on the fifth row's title brings its window to the front; one on
# its check box checks it, and 選択して最大化 maximizes exactly that window.
dpi_fifth_row() {
    local title window
    title=$(dpi_title 4)
    window=$(dpi_window "$title")
    [ -n "$window" ] || { echo "  no window titled '$title'"; return 1; }
    click_at $((DLX + 60)) $((DLY + 26 * 4 + 13))
    wait_until 20 '[ "$(wd_probe foreground | awk "{ print \$1 }")" = "$window" ]' ||
        { echo "  in front: $(wd_probe foreground), wanted $window ($title)"; return 1; }
    click_at $((DLX + 10)) $((DLY + 26 * 4 + 13))
    wait_until 20 '[ "$(dpi_rows | awk "\$1 == 4" | grep -o "checked=.")" = checked=1 ]' >/dev/null
    same "$(dpi_rows | grep -o 'checked=1' | wc -l) $(dpi_rows | awk '$1 == 4' | grep -o 'checked=.')" "1 checked=1" \
        "checked rows, and the fifth" || return 1
    wait_until 20 '[ -n "$(child "$FORM" Button "選択して閉じる")" ]' || { echo "  not in selection mode"; return 1; }
    shot dpi-02-fifth-checked
    click_at $(button_centre "$FORM" "選択して最大化")
    wait_until 20 '(( ($(wd_probe info "$window" | value style) & 0x01000000) != 0 ))' ||
        { echo "  '$title' is not maximized"; return 1; }
    local w maximized=0
    for w in $(wd_probe list | awk '$2 == "Notepad" { print $1 }'); do
        (( ($(wd_probe info "$w" | value style) & 0x01000000) != 0 )) && maximized=$((maximized + 1))
    done
    same "$maximized" 1 "maximized notepads"
}
check "dpi: the fifth row's title and check box act on the fifth window" dpi_fifth_row

# Every visible button's text lies inside it, clear of its edges, in the
# font of 11 pixels times 1.5.
dpi_texts_in_buttons() {
    dpi_point_away
    dpi_still_shot dpi-03-buttons
    local line caption l t r b ink w h x y n=0 tall=0
    while IFS= read -r line; do
        caption=$(sed -E 's/^[^"]*"(([^"\\]|\\.)*)".*/\1/' <<<"$line")
        [ -n "$caption" ] || continue
        read -r l t r b <<<"$(rect_of <<<"$line")"
        # Inside the 2-pixel edge: the ink's box, against the face colour.
        ink=$(convert "$SHOTS/dpi-03-buttons.png" -crop "$((r - l - 4))x$((b - t - 4))+$((l + 2))+$((t + 2))" +repage \
            -fuzz 12% -format '%@' info:)
        [[ $ink =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { echo "  '$caption': no text ($ink)"; return 1; }
        w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
        if ((x < 1 || y < 1 || x + w > r - l - 5 || y + h > b - t - 5)); then
            echo "  '$caption' ($((r - l)) x $((b - t))): its text $ink touches the edge"
            return 1
        fi
        n=$((n + 1))
        ((h >= 13)) && tall=$((tall + 1))
    done < <(wd_probe children "$FORM" | awk '$2 == "Button" && / vis=1 /')
    echo "  $n buttons, $tall with text at least 13 pixels high"
    ((n >= 15 && tall >= 8))
}
check "dpi: the texts sit inside their buttons, in the scaled font" dpi_texts_in_buttons

# --- Every form and box at 144 DPI ---------------------------------------------
# Each one shown holds every control of its inside within its client area;
# its screenshot (dpi-1x) is for a look at the texts.

dpi_inside() {  # window, what it is
    local got
    got=$(wd_probe inside "$1") && return 0
    echo "  $2: controls outside its client area:"
    sed 's/^/    /' <<<"$got"
    return 1
}
dpi_keys() { keys_to "$FORM" "$@"; }
# The form's pages, each one chosen by its tab: a control it shows there.
dpi_pages() {
    choose_tab 0 '[ -n "$(button_centre "$FORM" "選択して最大化")" ]' >/dev/null &&
        dpi_inside "$FORM" "the Task Bar page" || return 1
    choose_tab 1 '[ -n "$(button_centre "$FORM" "ｼｪﾙ起動")" ]' >/dev/null || { echo "  no Launcher page"; return 1; }
    dpi_point_away
    dpi_still_shot dpi-10-launcher
    dpi_inside "$FORM" "the Launcher page" || return 1
    choose_tab 2 '[ -n "$(child "$FORM" Button "する")" ]' >/dev/null || { echo "  no Setting page"; return 1; }
    dpi_point_away
    dpi_still_shot dpi-11-setting
    dpi_inside "$FORM" "the Setting page"
}
check "dpi: each page of the main form holds its controls inside it" dpi_pages

DPI_ABOUT=
dpi_about() {
    point_at $(button_centre "$FORM" x)
    xdotool click 3
    wait_until 30 'wd_probe menu "$FORM" 3000 >/dev/null' >/dev/null || { echo "  no menu"; return 1; }
    dpi_keys a  # ﾊﾞｰｼﾞｮﾝ情報(&A)...
    DPI_ABOUT=$(wd_wait_window TAboutBox 30000) || { echo "  no About box"; return 1; }
    wd_probe settle "$DPI_ABOUT" >/dev/null
    local info l t r b
    info=$(wd_probe info "$DPI_ABOUT")
    read -r l t r b <<<"$(value rect <<<"$info")"
    shot dpi-12-about
    # 226 x 168 times 1.5, centred on the screen.
    same "$(value client <<<"$info")" "339 252" "client size" &&
        same "$l $t" "$(((1024 - (r - l)) / 2)) $(((768 - (b - t)) / 2))" "top-left corner" &&
        dpi_inside "$DPI_ABOUT" "the About box" || return 1
    wd_probe click "$DPI_ABOUT" OK >/dev/null
    wait_until 30 '[ -z "$(wd_probe list | grep " TAboutBox .* vis=1 ")" ]'
}
check "dpi: the About box is 339 x 252 inside, centred, its controls inside it" dpi_about

DPI_NOTEPAD='C:\windows\system32\notepad.exe'
dpi_launch_button() { wd_probe children "$FORM" | awk '$2 == "Button" && / ex=0x00000010 /' | sort -t' ' -k5,5n | head -1; }
dpi_registered() { tr -d '\r' <"$WD_BUILD/windeck.ini" 2>/dev/null | grep -qF "ProgPath=$DPI_NOTEPAD"; }
dpi_move_form() {  # left top: the form moved there, as a drag would
    local dpi_to="$1 $2 $(($1 + 278)) $(($2 + 488))"
    wd_probe move "$FORM" "$1" "$2" 278 488 || return 1
    wait_until 20 '[ "$(wd_probe info "$FORM" | value rect)" = "$dpi_to" ]'
}
dpi_dialog_shown() { wd_probe list | grep -q ' TLaunchSettingsDialog .* vis=1 '; }
DPI_DIALOG=
DPI_BUTTON=
dpi_open_dialog() {  # shot: the first launch button's right click
    local x y
    DPI_BUTTON=$(dpi_launch_button)
    read -r x y <<<"$(centre_of <<<"$DPI_BUTTON")"
    point_at "$x" "$y"
    xdotool click 3
    DPI_DIALOG=$(wd_wait_window TLaunchSettingsDialog 30000 | handle_of) || { echo "  no dialog"; return 1; }
    wd_probe settle "$DPI_DIALOG" >/dev/null
    shot "$1"
}
dpi_close_dialog() {
    wd_probe click "$DPI_DIALOG" "$(jp ｷｬﾝｾﾙ)" >/dev/null
    wait_until 30 '! dpi_dialog_shown'
}
dpi_dialog() {
    choose_tab 1 '[ -n "$(dpi_launch_button)" ]' >/dev/null || { echo "  no launch button"; return 1; }
    wd_probe drop "$(dpi_launch_button | handle_of)" "$DPI_NOTEPAD" >/dev/null && wait_until 30 dpi_registered ||
        { echo "  the drop registered nothing"; return 1; }
    # High on the screen, so that the dialog has room below the button.
    dpi_move_form 300 20 && dpi_open_dialog dpi-13-dialog || return 1
    local info l t r b bl bt br bb
    info=$(wd_probe info "$DPI_DIALOG")
    read -r l t r b <<<"$(value rect <<<"$info")"
    read -r bl bt br bb <<<"$(rect_of <<<"$DPI_BUTTON")"
    echo "  button $bl $bt $br $bb, dialog $l $t $r $b, inside $(value client <<<"$info")"
    # At the button's left edge, one pixel below its bottom; 142 times 1.5
    # high inside. Each said, whichever fails.
    local ok=0
    same "$l $t" "$bl $((bb + 1))" "top-left corner" || ok=1
    same "$(value client <<<"$info" | awk '{ print $2 }')" 213 "client height" || ok=1
    dpi_inside "$DPI_DIALOG" "the settings dialog" || ok=1
    return $ok
}
check "dpi: the settings dialog opens one pixel below its button, its controls inside it" dpi_dialog

dpi_box() { wd_probe list | awk '$2 == "#32770" && / vis=1 / { print $1; exit }'; }
dpi_no_box() { [ -z "$(dpi_box)" ]; }
dpi_box_shows() {  # shot: waits for a box, names it DPI_BOX, takes its screenshot
    wait_until 30 '[ -n "$(dpi_box)" ]' >/dev/null || return 1
    DPI_BOX=$(dpi_box)
    wd_probe settle "$DPI_BOX" >/dev/null
    shot "$1"
}
# The file-open dialog of 参照, over the settings dialog (the system lays
# it out and places it: Wine centres it on its owner).
dpi_file_dialog() {
    dpi_dialog_shown || return 1
    wd_probe click "$DPI_DIALOG" "$(jp 参照)" >/dev/null || return 1
    dpi_box_shows dpi-14-file-open || { echo "  no file-open dialog"; return 1; }
    local ok=0
    same "$(wd_probe info "$DPI_BOX" | value owner)" "$DPI_DIALOG" "owner" &&
        dpi_inside "$DPI_BOX" "the file-open dialog" || ok=1
    wd_probe answer cancel >/dev/null
    wait_until 30 dpi_no_box && return $ok
}
check "dpi: the file-open dialog over the settings dialog has its controls inside it" dpi_file_dialog

# A message (OK with the path emptied) and a question (削除, answered No)
# from the settings dialog.
dpi_boxes() {
    dpi_dialog_shown || return 1
    local path
    path=$(wd_probe children "$DPI_DIALOG" | grep -F " Edit \"$DPI_NOTEPAD\" " | handle_of)
    wd_probe set-text "$path" "" && wd_probe click "$DPI_DIALOG" OK >/dev/null || return 1
    local ok=0
    dpi_box_shows dpi-15-message || { echo "  no message"; return 1; }
    dpi_inside "$DPI_BOX" "the message" || ok=1
    same "$(wd_probe answer ok | value text)" "パス名は必ず必要です！！" "message" || ok=1
    wait_until 30 dpi_no_box >/dev/null
    wd_probe set-text "$path" "$DPI_NOTEPAD" && wd_probe click "$DPI_DIALOG" "$(jp 削除)" >/dev/null || return 1
    dpi_box_shows dpi-16-question || { echo "  no question"; return 1; }
    dpi_inside "$DPI_BOX" "the question" || ok=1
    same "$(wd_probe answer no | value text)" "このアイコンを削除してよろしいですか？" "question" || ok=1
    wait_until 30 dpi_no_box >/dev/null && dpi_close_dialog && return $ok
}
check "dpi: the dialog's message and question have their controls inside them" dpi_boxes

# Lower on the screen the dialog would run past the taskbar: it stays
# inside the work area, moved up no more than that takes.
DPI_WORK_BOTTOM=$(wd_probe taskbar | value rect | awk '{ print $2 }')
dpi_dialog_kept() {
    dpi_move_form 300 200 && dpi_open_dialog dpi-17-dialog-kept || return 1
    local l t r b bl
    read -r l t r b <<<"$(wd_probe info "$DPI_DIALOG" | value rect)"
    read -r bl _ _ _ <<<"$(rect_of <<<"$DPI_BUTTON")"
    echo "  dialog $l $t $r $b, the work area's bottom $DPI_WORK_BOTTOM"
    local ok=0
    same "$l $b" "$bl $DPI_WORK_BOTTOM" "left and bottom edges" || ok=1
    dpi_close_dialog && return $ok
}
check "dpi: a dialog that would run off the work area's bottom stays inside it" dpi_dialog_kept

# The paste question stands at the form's left edge; with the form near
# the right edge of the screen it would run past it, and stays inside.
dpi_menu_key() {  # key: chosen from the first launch button's middle-button menu
    local x y
    read -r x y <<<"$(dpi_launch_button | centre_of)"
    point_at "$x" "$y"
    xdotool click 2
    wait_until 30 'wd_probe menu "$FORM" 3000 >/dev/null' >/dev/null || { echo "  no menu"; return 1; }
    dpi_keys "$1"
}
dpi_paste_question() {
    dpi_move_form 740 200 || return 1
    dpi_menu_key c && dpi_menu_key p || return 1
    dpi_box_shows dpi-18-paste-question || { echo "  no question"; return 1; }
    local l t r b
    read -r l t r b <<<"$(wd_probe info "$DPI_BOX" | value rect)"
    echo "  question $l $t $r $b"
    # Below the form's top by the box's top of 144, times 1.5.
    local ok=0
    same "$r $t" "1024 $((200 + 216))" "right and top edges" || ok=1
    dpi_inside "$DPI_BOX" "the paste question" || ok=1
    wd_probe answer no >/dev/null
    wait_until 30 dpi_no_box >/dev/null && dpi_move_form 300 200 && return $ok
}
check "dpi: the paste question at the form's left edge stays inside the screen's right edge" dpi_paste_question

dpi_cleanup() {
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    local stored
    stored=$(tr -d '\r' <"$WD_BUILD/windeck.ini" | grep -E '^(Left|Top)=' | tr '\n' ' ')
    rm -f "$WD_BUILD/windeck.ini"
    same "$stored" "Left=300 Top=200 " "the place written back"
}
check "dpi: WinDeck ends and writes back its place in screen pixels" dpi_cleanup
