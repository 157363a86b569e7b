# What differs across the 32/64-bit line, in every world: the task
# manager and the file manager WinDeck starts are the system's own (64-bit
# in a 64-bit prefix, also from the i686 WinDeck under WOW64), a launcher
# button on C:\Windows\System32\notepad.exe shows notepad's icon and
# starts the system's notepad, one on a program only the 64-bit System32
# holds starts it, the listed 64-bit notepad has its program's icon, and
# in a 64-bit prefix a settings file written by one build is read and
# written unchanged by the other. Sourced by run.sh; its WinDecks and the
# windows it opens go at the end.

W6_DIR="$SCRATCH/wow64"
mkdir -p "$W6_DIR"
cp "$WD_BUILD/windeck.exe" "$W6_DIR/"
W6_INI="$W6_DIR/windeck.ini"
W6_BITS=32
[ "${WINEARCH:-win32}" = win64 ] && W6_BITS=64
# The PE header's processor field: 8664 for x64.
w6_exe_bits() {
    local pe
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')" = 8664 ] && echo 64 || echo 32
}
# The x64 build's argument writer, copied where only the 64-bit System32
# has it: a program a 32-bit program sees only through Sysnative.
W6_ONLY64='C:\Windows\System32\wdonly64.exe'
W6_ONLY64_ARGS="$WINEPREFIX/drive_c/windows/system32/wdargs.txt"
if [ "$W6_BITS" = 64 ]; then
    for b in "$WD_BUILD" "${WD_OTHER_BUILD:-}"; do
        [ -n "$b" ] && [ -f "$b/wdargs.exe" ] && [ "$(w6_exe_bits "$b/wdargs.exe")" = 64 ] &&
            cp "$b/wdargs.exe" "$WINEPREFIX/drive_c/windows/system32/wdonly64.exe" && break
    done
    rm -f "$W6_ONLY64_ARGS"
fi
printf 'wow64\r\n' >"$WINEPREFIX/drive_c/wd-wow64.txt"

# Beside the desktop's notepad; three launcher rows: the system's notepad
# on a document, the 64-bit-only program (in a 64-bit prefix), and an
# empty one for a drop.
{
    printf '[Setting]\r\nLeft=600\r\nTop=60\r\nBtnNo=3\r\n'
    printf '[Button1]\r\nProgPath=C:\\Windows\\System32\\notepad.exe\r\nProgOption=C:\\wd-wow64.txt\r\n'
    [ "$W6_BITS" = 64 ] && printf '[Button2]\r\nProgPath=%s\r\nProgOption=from-the-button\r\n' "$W6_ONLY64"
} >"$W6_INI"
# The registry editor below the unfolded form, which it would cover when
# the windows started here close and it comes to the front.
wd_probe move "$REGEDIT" 600 430 400 300
(cd "$W6_DIR" && exec wine windeck.exe) >"$SCRATCH/wow64.log" 2>&1 &
W6_PID=$!
wd_track $W6_PID
W6_FORM=$(wd_wait_window TTaskMain 60000)
[ -n "$W6_FORM" ] && wd_probe settle "$W6_FORM" 60000 >/dev/null
w6_kids() { wd_probe children "$W6_FORM"; }
w6_keys() { keys_to "$W6_FORM" "$@"; }
w6_program() { wd_probe program "$1" | tr '\n' ' ' | sed 's/ $//'; }
w6_tabs() { w6_kids | awk '$2 == "SysTabControl32" && / vis=1 / { print $1; exit }'; }
double_click_at 640 69  # unfolds and lists
wait_until 30 '[ -n "$(w6_tabs)" ]' || echo "  the form did not unfold: $(wd_probe info "$W6_FORM" | value rect)"
w6_list_of_width() { w6_kids | awk -v w="$1" '$2 == "SysListView32" && $6 - $4 == w { print $1 }' | head -1; }
w6_page_shows() {  # list width: a list of that page shows
    [ "$(w6_kids | awk -v w="$1" '$2 == "SysListView32" && $6 - $4 == w' | visible_of | head -1)" = 1 ]
}
w6_tab() {  # index, the width of the list it shows
    local x y
    read -r x y <<<"$(wd_probe tab-rect "$(w6_tabs)" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    pointer_away 300 600 "$W6_FORM"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 30 "w6_page_shows $2"
}
w6_names() { wd_probe list-items "$1" | tail -n +2 | sed -E 's/.*"(.*)"$/\1/'; }
w6_buttons() { w6_kids | awk '$2 == "Button" && / ex=0x00000010 /' | sort -t' ' -k5,5n; }
w6_button() { w6_buttons | sed -n "$1p"; }

w6_task_manager() {
    local tm got
    point_at 640 69
    xdotool click 3
    wait_until 20 '[ "$(wd_probe menu "$W6_FORM" 3000)" != "no menu" ]' || { echo "  no title menu"; return 1; }
    w6_keys k
    wait_until 90 '[ -n "$(wd_probe find "#32770" "Task Manager")" ]' || {
        echo "  no task manager; a box says: '$(wd_probe box 200 | value text)'"
        return 1
    }
    tm=$(wd_probe find "#32770" "Task Manager" | handle_of)
    shot 80-wow64-task-manager
    got=$(w6_program "$tm")
    wd_probe close "$tm" >/dev/null
    wait_until 30 '[ -z "$(wd_probe find "#32770" "Task Manager")" ]' >/dev/null
    same "$got" "bits=$W6_BITS path=C:\\windows\\system32\\taskmgr.exe" "the task manager's program"
}
check "wow64: the title menu's タスクマネージャ starts the system's own task manager ($W6_BITS-bit)" w6_task_manager

w6_file_manager() {
    local folders x y row w got
    w6_tab 1 177 || { echo "  no Launcher tab"; return 1; }
    folders=$(w6_list_of_width 177)
    wait_until 20 'w6_names "$folders" | grep -q -x Documents' || { echo "  no Documents row"; return 1; }
    row=$(w6_names "$folders" | grep -n -x Documents | cut -d: -f1)
    read -r x y <<<"$(wd_probe origin "$folders")"
    x=$((x + 60))
    y=$((y + 17 * (row - 1) + 8))
    click_at "$x" "$y"
    double_click_at "$x" "$y"
    w6_folder() { wd_probe list | awk '$2 == "ExplorerWClass" && index($0, "\"Documents\"") && / vis=1 / { print $1; exit }'; }
    wait_until 40 '[ -n "$(w6_folder)" ]' || { echo "  no folder window"; return 1; }
    w=$(w6_folder)
    shot 81-wow64-file-manager
    got=$(w6_program "$w")
    wd_probe close "$w" >/dev/null
    wd_probe wait-gone "$w" 30000 >/dev/null
    echo "  $got"
    same "$(sed -E 's| path=.*\\|:|' <<<"$got")" "bits=$W6_BITS:explorer.exe" "the file manager's program"
}
check "wow64: a special folder opens in the system's own file manager ($W6_BITS-bit)" w6_file_manager

# How many pixels of a launch button differ from the empty third one's.
w6_unlike_empty() {  # shot, button number
    local a b
    a=$(w6_button "$2" | rect_of)
    b=$(w6_button 3 | rect_of)
    read -r ax ay ax1 ay1 <<<"$a"
    read -r bx by _ _ <<<"$b"
    convert "$SHOTS/$1.png" -crop "$((ax1 - ax))x$((ay1 - ay))+$ax+$ay" +repage "$SCRATCH/w6-button.png"
    convert "$SHOTS/$1.png" -crop "$((ax1 - ax))x$((ay1 - ay))+$bx+$by" +repage "$SCRATCH/w6-empty.png"
    compare -metric AE "$SCRATCH/w6-button.png" "$SCRATCH/w6-empty.png" null: 2>&1
}
w6_notepad_button() {
    local x y n w got
    [ "$(w6_buttons | wc -l)" = 3 ] || { echo "  rows: $(w6_buttons | wc -l)"; return 1; }
    pointer_away 300 600 "$W6_FORM"
    shot 82-wow64-launcher-buttons
    n=$(w6_unlike_empty 82-wow64-launcher-buttons 1)
    echo "  $n pixels of the notepad button unlike the empty one"
    ((n > 30)) || return 1
    read -r x y <<<"$(w6_button 1 | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 60 '[ -n "$(notepad_of wd-wow64.txt)" ]' || { echo "  no notepad on the document"; return 1; }
    w=$(notepad_of wd-wow64.txt)
    shot 83-wow64-notepad-started
    got=$(w6_program "$w")
    wd_probe close "$w" >/dev/null
    wd_probe wait-gone "$w" 30000 >/dev/null
    same "$got" "bits=$W6_BITS path=C:\\windows\\system32\\notepad.exe" "the started notepad's program"
}
check "wow64: a launcher button on C:\\Windows\\System32\\notepad.exe shows its icon and starts the system's notepad" \
    w6_notepad_button

w6_args_say() { [ -f "$W6_ONLY64_ARGS" ] && grep -q -F -x "$(printf 'crt\t%s' "$1")" "$W6_ONLY64_ARGS"; }
w6_only64() {
    local x y
    [ -f "$WINEPREFIX/drive_c/windows/system32/wdonly64.exe" ] || { echo "  no x64 wdargs.exe"; return 1; }
    read -r x y <<<"$(w6_button 2 | centre_of)"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 60 'w6_args_say from-the-button' || { echo "  it did not start: $(wd_probe box 200 | value text)"; return 1; }
    # Dropped on the empty row, it is registered as it was dropped and
    # shows an icon; a file dropped on it then reaches it.
    wd_probe drop "$(w6_button 3 | handle_of)" "$W6_ONLY64" >/dev/null || return 1
    wait_until 30 'grep -q -F "ProgPath=$W6_ONLY64" "$W6_INI"' || { echo "  not stored as dropped"; grep ProgPath "$W6_INI"; return 1; }
    wd_probe drop "$(w6_button 3 | handle_of)" 'C:\wd-wow64.txt' >/dev/null || return 1
    wait_until 60 'w6_args_say "C:\\wd-wow64.txt"' || { echo "  the drop did not reach it"; cat "$W6_ONLY64_ARGS"; return 1; }
}
if [ "$W6_BITS" = 64 ]; then
    check "wow64: a program only the 64-bit System32 holds starts from its button, and a drop registers it as dropped" w6_only64
fi

# The desktop's notepad (64-bit in a 64-bit prefix) beside one of the
# other width where the prefix has one: listed, with notepad's icon.
w6_listed_notepad() {
    local list rows lx ly lw other= plain regedit
    if [ "$W6_BITS" = 64 ]; then
        wine 'C:\windows\syswow64\notepad.exe' 'C:\wd-wow64.txt' >>"$SCRATCH/wow64-notepad.log" 2>&1 &
        wd_track $!
        wait_until 60 '[ -n "$(notepad_of wd-wow64.txt)" ]' || { echo "  no 32-bit notepad"; return 1; }
        other=$(notepad_of wd-wow64.txt)
        same "$(w6_program "$other" | cut -d' ' -f1)" bits=32 "the other notepad" || return 1
    fi
    w6_tab 0 178 || { echo "  no Task Bar tab"; return 1; }
    wd_probe click "$W6_FORM" L >/dev/null  # lists again
    list=$(w6_list_of_width 178)
    plain=$(wd_probe info "$NOTEPAD" | value title)
    regedit=$(wd_probe info "$REGEDIT" | value title)
    wait_until 30 'w6_names "$list" | grep -q -x -F "$plain"' || { echo "  the notepad is not listed"; w6_names "$list"; return 1; }
    [ -z "$other" ] || wait_until 30 'w6_names "$list" | grep -q -x -F "wd-wow64.txt - Notepad"' ||
        { echo "  the other notepad is not listed"; return 1; }
    same "$(w6_program "$NOTEPAD" | cut -d' ' -f1)" "bits=$W6_BITS" "the desktop's notepad" || return 1
    pointer_away 300 600 "$W6_FORM"
    shot 84-wow64-window-list
    rows=$(wd_probe list-items "$list" | tail -n +2)
    echo "$rows" | sed 's/^/  row: /'
    read -r lx ly <<<"$(wd_probe origin "$list")"
    lw=$(head -1 <<<"$rows" | sed -E 's/.* rect=0 [0-9]+ ([0-9]+) .*/\1/')
    w6_icon_of() {  # row title, name: the icon at the end of its row, as drawn
        local top
        top=$(grep -F "\"$1\"" <<<"$rows" | sed -E 's/.* rect=0 ([0-9]+) .*/\1/' | head -1)
        [ -n "$top" ] && convert "$SHOTS/84-wow64-window-list.png" -crop "16x16+$((lx + lw - 18))+$((ly + top))" +repage \
            "$SCRATCH/w6-icon-$2.png"
    }
    w6_icon_of "$plain" notepad && w6_icon_of "$regedit" regedit || { echo "  rows not found"; return 1; }
    (($(compare -metric AE "$SCRATCH/w6-icon-notepad.png" "$SCRATCH/w6-icon-regedit.png" null: 2>&1) > 20)) ||
        { echo "  the notepad's icon is the registry editor's"; return 1; }
    if [ -n "$other" ]; then
        w6_icon_of "wd-wow64.txt - Notepad" other || return 1
        same "$(compare -metric AE "$SCRATCH/w6-icon-notepad.png" "$SCRATCH/w6-icon-other.png" null: 2>&1)" 0 \
            "pixels of the 64-bit notepad's icon unlike the 32-bit one's" || return 1
        wd_probe close "$other" >/dev/null
        wd_probe wait-gone "$other" 30000 >/dev/null
    fi
}
check "wow64: the listed $W6_BITS-bit notepad has notepad's icon" w6_listed_notepad

w6_end() {  # pid, form: ended as a user ends it, and gone
    W6_ENDING=$1
    wd_probe click "$2" x >/dev/null
    wd_probe answer yes 30000 >/dev/null || { echo "  no exit question"; return 1; }
    wait_until 40 '! kill -0 "$W6_ENDING" 2>/dev/null' || { echo "  did not end"; return 1; }
}
w6_end "$W6_PID" "$W6_FORM" || echo "  NOTE the first WinDeck did not end"

# The settings file through both builds: this world's writes it at its
# end, the other's reads it at its start and writes it at its end; the
# bytes are the same.
w6_round_trip() {
    local other_dir="$SCRATCH/wow64-other" pid form
    [ -f "${WD_OTHER_BUILD:-}/windeck.exe" ] || { echo "  no other build"; return 1; }
    [ -s "$W6_INI" ] || { echo "  nothing written"; return 1; }
    mkdir -p "$other_dir"
    cp "$WD_OTHER_BUILD/windeck.exe" "$other_dir/"
    cp "$W6_INI" "$other_dir/windeck.ini"
    echo "  written by the $(w6_exe_bits "$W6_DIR/windeck.exe")-bit build, read by the $(w6_exe_bits "$other_dir/windeck.exe")-bit build"
    (cd "$other_dir" && exec wine windeck.exe) >"$SCRATCH/wow64-other.log" 2>&1 &
    pid=$!
    wd_track $pid
    form=$(wd_wait_window TTaskMain 60000) || { echo "  the other build did not start"; return 1; }
    form=$(echo "$form" | handle_of)
    wd_probe settle "$form" 30000 >/dev/null
    shot 85-wow64-other-build
    w6_end "$pid" "$form" || return 1
    if ! cmp -s "$W6_INI" "$other_dir/windeck.ini"; then
        diff <(tr -d '\r' <"$W6_INI") <(tr -d '\r' <"$other_dir/windeck.ini") | sed 's/^/  /' | head -20
        return 1
    fi
    echo "  $(wc -c <"$W6_INI") bytes alike, $(grep -c '^\[' "$W6_INI") sections"
}
if [ "$W6_BITS" = 64 ]; then
    check "wow64: a settings file written by one build is read and written unchanged by the other" w6_round_trip
fi
