# The launch button on a gallery of its own, which stands in for the
# launcher panel (its OnUpdated writes what it received into "events: ").
# Files are dropped on it from the probe, a process of its own, as the file
# manager drops them. Sourced by run.sh after gallery.sh, whose helpers
# (events, saw) it uses.

(cd "$WD_BUILD" && exec wine "$WD_BUILD/wdgallery.exe") >>"$SCRATCH/gallery.log" 2>&1 &
wd_track $!
GALLERY=$(wd_wait_window TGallery 60000)
wd_probe settle "$GALLERY" 60000 >/dev/null
# The launch button is the gallery's one drop target.
LAUNCH_LINE=$(wd_probe children "$GALLERY" | awk '$2 == "Button" && $3 == "\"\"" && / ex=0x00000010 /' | head -1)
LAUNCH=$(echo "$LAUNCH_LINE" | handle_of)
read -r LAUNCH_X LAUNCH_Y <<<"$(echo "$LAUNCH_LINE" | centre_of)"
NOTEPAD_EXE='C:\windows\system32\notepad.exe'
DOCS="$SCRATCH/My Docs"
mkdir -p "$DOCS"

notepads() { wd_probe list | grep -c ' Notepad '; }
notepads_are() { same "$(notepads)" "$1" "notepad windows"; }
dialog_window() { wd_probe find TLaunchSettingsDialog | handle_of; }
dialog_gone() { [ -z "$(wd_probe list | grep ' TLaunchSettingsDialog .* vis=1 ')" ]; }
open_dialog() {
    point_at "$LAUNCH_X" "$LAUNCH_Y"
    xdotool click 3
    DIALOG=$(wd_wait_window TLaunchSettingsDialog 30000) || { echo "  no dialog"; return 1; }
    DIALOG=$(echo "$DIALOG" | handle_of)
    wd_probe settle "$DIALOG" >/dev/null
}
# The dialog's fields by their place, top to bottom: title, path, folder, options.
field() {
    wd_probe children "$DIALOG" | awk '$2 == "Edit"' | while read -r line; do
        echo "$(echo "$line" | rect_of | awk '{ print $2, $1 }') $(echo "$line" | handle_of)"
    done | sort -n | sed -n "$1p" | awk '{ print $3 }'
}
gallery_enabled() { same "$(wd_probe info "$GALLERY" | value enabled)" 1 "gallery enabled"; }
# A click once no box holds the gallery.
launch_click() { eventually gallery_enabled && click_at "$LAUNCH_X" "$LAUNCH_Y"; }
# How many pixels of the launch button differ from an earlier screenshot in
# a new one (LB_CHANGED); succeeds once they are more than 30: the button
# is painted anew.
LB_CHANGED=
lb_button_changed() {  # earlier shot, new shot
    local x0 y0 x1 y1
    shot "$2"
    read -r x0 y0 x1 y1 <<<"$(echo "$LAUNCH_LINE" | rect_of)"
    LB_CHANGED=$(region_diff "$1" "$2" "$x0" "$y0" $((x1 - x0)) $((y1 - y0)))
    (( LB_CHANGED > 30 ))
}

drop_registers() {
    [ -n "$LAUNCH" ] || { echo "  no launch button"; return 1; }
    shot 40-launch-empty
    wd_probe drop "$LAUNCH" "$NOTEPAD_EXE" >/dev/null &&
        saw "updated |$NOTEPAD_EXE|||0||0|notepad.exe" || return 1
    wait_until 30 'lb_button_changed 40-launch-empty 41-launch-registered' >/dev/null
    echo "  $LB_CHANGED pixels of the button changed"
    (( LB_CHANGED > 30 ))
}
check "launch button: a file dropped on the empty button registers it and shows its icon" drop_registers

click_starts() {
    local before
    before=$(notepads)
    launch_click
    eventually notepads_are $((before + 1))
}
check "launch button: a click starts the registered program" click_starts

dropped_file_opens() {
    local file
    printf 'hello\r\n' >"$DOCS/read me & you.txt"
    file=$(winepath -w "$DOCS/read me & you.txt" 2>/dev/null)
    wd_probe drop "$LAUNCH" "$(jp "$file")" >/dev/null || return 1
    wait_until 20 '[ -n "$(wd_probe find Notepad "read me & you.txt - Notepad")" ]' ||
        { echo "  no notepad with the file"; wd_probe list | grep ' Notepad '; return 1; }
    [[ "$(events)" == "updated |$NOTEPAD_EXE|"* ]]  # the registration stays, no update
}
check "launch button: a file dropped on it opens with the program, blanks and & included" dropped_file_opens

two_files_refused() {
    wd_probe drop "$LAUNCH" 'Z:\a.txt' 'Z:\b.txt' >/dev/null || return 1
    same "$(wd_probe answer ok 30000 | value text)" "同時に２個以上のファイルのドラッグ＆ドロップはサポートしていません。" "message" &&
        [[ "$(events)" == "updated |$NOTEPAD_EXE|"* ]]
}
check "launch button: two files dropped at once are refused" two_files_refused

dialog_beside_button() {
    open_dialog || return 1
    shot 42-launch-dialog
    local rect button
    rect=$(wd_probe info "$DIALOG" | value rect)
    read -r _ _ _ button <<<"$(echo "$LAUNCH_LINE" | rect_of)"
    # The button is near the screen's right edge: flush with it, one pixel below.
    same "$rect" "604 $((button + 1)) 1024 $((button + 168))" "dialog rectangle" &&
        same "$(wd_probe info "$DIALOG" | value title)" "アプリケーションの設定" "caption" &&
        same "$(wd_probe info "$DIALOG" | value owner)" "$GALLERY" "owner" &&
        [ -n "$(child "$DIALOG" Edit "$NOTEPAD_EXE")" ] &&
        [ -n "$(child "$DIALOG" ComboBox "通常の大きさ")" ] &&
        [ -n "$(child "$DIALOG" Button "ｷｬﾝｾﾙ")" ]
}
check "launch button: its right click opens the settings dialog beside it with the registration" dialog_beside_button

dialog_ok_stores() {
    [ -n "$(dialog_window)" ] || open_dialog || return 1
    local data
    printf 'x' >"$SCRATCH/data.wdx"
    data=$(winepath -w "$SCRATCH/data.wdx" 2>/dev/null)
    # An empty path is refused, and the dialog stays.
    wd_probe set-text "$(field 2)" "" || return 1
    wd_probe click "$DIALOG" OK >/dev/null
    same "$(wd_probe answer ok 30000 | value text)" "パス名は必ず必要です！！" "message" || return 1
    wd_probe settle "$DIALOG" >/dev/null  # the box answered: the dialog has had its chance to close
    dialog_gone && { echo "  the dialog closed"; return 1; }
    wd_probe set-text "$(field 1)" "$(jp "メモ帳")" && wd_probe set-text "$(field 2)" "$(jp "$data")" || return 1
    wd_probe click "$DIALOG" OK >/dev/null
    saw "updated メモ帳|$data|||0||0|メモ帳" && eventually dialog_gone
}
check "launch button: the dialog's OK checks the path, then hands the registration to OnUpdated" dialog_ok_stores

failed_start_says_why() {
    launch_click
    same "$(wd_probe answer ok 30000 | value text)" "Error 1155 : No associated application." "no program for the type" ||
        return 1
    rm -f "$SCRATCH/data.wdx"
    launch_click
    same "$(wd_probe answer ok 30000 | value text)" "Error 2 : File not found." "a file gone"
}
check "launch button: a start that fails shows the system's error" failed_start_says_why

typed_shows() { same "$(wd_probe children "$DIALOG" | grep -c ' Edit "[^"]*typed"')" 1 "fields with the typed text"; }
escape_cancels() {
    local was
    was=$(events)
    open_dialog || return 1
    # Typed into the title field, then Escape from there.
    local title
    title=$(field 1)
    read -r x y <<<"$(wd_probe children "$DIALOG" | grep -F "$title " | centre_of)"
    click_at "$x" "$y"
    wait_until 30 '[ "$(wd_probe focus | handle_of)" = "$title" ]' || return 1
    xdotool type --delay 20 "typed"
    eventually typed_shows || return 1
    keys Escape
    eventually dialog_gone && same "$(events)" "$was" "events"
}
check "launch button: Escape in a field closes the dialog and changes nothing" escape_cancels

open_box_gone() { [ -z "$(wd_probe list | grep ' #32770 "Open" .* vis=1 ')" ]; }
icon_from_a_file() {
    local shell32='C:\windows\system32\shell32.dll' preview slider x y before changed
    open_dialog || return 1
    shot 43-launch-icon-before
    wd_probe set-text "$(field 2)" "$NOTEPAD_EXE" || return 1
    # The preview button asks for the icon file in the system's file-open dialog.
    preview=$(wd_probe children "$DIALOG" | awk '$2 == "Button" && $3 == "\"\""' | handle_of)
    wd_probe post "$preview" 0x00F5 0 0  # BM_CLICK
    wd_probe wait '#32770' 30000 >/dev/null || { echo "  no file-open dialog"; return 1; }
    # Typed once its name field has the focus.
    wait_until 30 lb_open_box_focused || { echo "  the file-open dialog's field has no focus"; return 1; }
    xdotool type --delay 20 "$shell32"
    keys Return
    eventually open_box_gone || return 1
    # The slider's right arrow: the next icon of the file.
    read -r x y <<<"$(wd_probe children "$DIALOG" | awk '$2 == "ScrollBar"' | rect_of | awk '{ print $3 - 8, int(($2 + $4) / 2) }')"
    click_at "$x" "$y"
    wd_probe click "$DIALOG" OK >/dev/null
    saw "updated メモ帳|$NOTEPAD_EXE|||0|$shell32|1|メモ帳" && eventually dialog_gone || return 1
    wait_until 30 'lb_button_changed 43-launch-icon-before 44-launch-icon-after' >/dev/null
    echo "  $LB_CHANGED pixels of the button changed"
    (( LB_CHANGED > 30 ))
}
# The file-open dialog's name field (an edit, or a combo box's) has the focus.
lb_open_box_focused() {
    local box focus
    box=$(wd_probe list | awk '$2 == "#32770" && $3 == "\"Open\"" && / vis=1 / { print $1; exit }')
    focus=$(wd_probe focus) || return 1
    [ -n "$box" ] && [[ "$focus" == *" Edit "* ]] && wd_probe children "$box" | grep -qF "$(echo "$focus" | handle_of) "
}
check "launch button: an icon file chosen in the file-open dialog and the slider's next icon show on the button" \
    icon_from_a_file

# OK with the title cleared and the same path: the tooltip is the file name.
SHELL32='C:\windows\system32\shell32.dll'
title_cleared_hint() {
    open_dialog || return 1
    wd_probe set-text "$(field 1)" "" && wd_probe set-text "$(field 2)" "$NOTEPAD_EXE" || return 1
    wd_probe click "$DIALOG" OK >/dev/null
    saw "updated |$NOTEPAD_EXE|||0|$SHELL32|1|notepad.exe" && eventually dialog_gone
}
check "launch button: OK with the title cleared leaves the file name as its tooltip" title_cleared_hint

# A program that writes down the arguments it got, as its C run-time and
# the shell's splitting give them, in its own folder.
cp "$WD_BUILD/wdargs.exe" "$SCRATCH/wdargs.exe"
ARGS_EXE=$(winepath -w "$SCRATCH/wdargs.exe" 2>/dev/null)
ARGS_LOG="$SCRATCH/wdargs.txt"
args_lines_are() { [ "$(grep -c '' "$ARGS_LOG" 2>/dev/null)" -ge "$1" ]; }
dropped_paths_arrive_whole() {
    open_dialog || return 1
    wd_probe set-text "$(field 2)" "$ARGS_EXE" || return 1
    wd_probe click "$DIALOG" OK >/dev/null
    saw "updated |$ARGS_EXE|||0|$SHELL32|1|wdargs.exe" && eventually dialog_gone || return 1
    rm -f "$ARGS_LOG"
    # A drive root, and a folder with a blank and its trailing backslash:
    # a backslash before the closing quote would swallow it.
    local folder wanted
    folder="$(winepath -w "$DOCS" 2>/dev/null)\\"
    wd_probe drop "$LAUNCH" 'C:\' >/dev/null || return 1
    wait_until 30 'args_lines_are 2' || { echo "  the program did not start"; return 1; }
    wd_probe drop "$LAUNCH" "$folder" >/dev/null || return 1
    wait_until 30 'args_lines_are 4' || { echo "  the program did not start again"; return 1; }
    wanted=$(printf 'crt\t%s\nshell\t%s\ncrt\t%s\nshell\t%s' 'C:\' 'C:\' "$folder" "$folder")
    same "$(cat "$ARGS_LOG")" "$wanted" "arguments received"
}
check "launch button: a dropped drive root and a folder with a blank reach the program whole" dropped_paths_arrive_whole

wd_probe close "$GALLERY" >/dev/null
