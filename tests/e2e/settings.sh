# The settings file beside windeck.exe: every close request writes it, also
# one the user declines, in code page 932 with CR LF lines; the strip opens
# where the file says and its new place is stored after a drag; keys and
# texts of others survive byte for byte; a write that fails shows why, the
# question still comes and the old file stays whole. A file an editor saved
# in UTF-8 or UTF-16 is read in its encoding and written back in it.
# Sourced by run.sh.
#
# WinDeck runs here from a folder of its own, so that the file starts
# missing and the build folder's file is not touched.

ST_DIR="$SCRATCH/settings"
ST_INI="$ST_DIR/windeck.ini"
ST_INI_WIN="Z:${ST_INI//\//\\}"  # as WinDeck names it
mkdir -p "$ST_DIR"
cp "$WD_BUILD/windeck.exe" "$ST_DIR/"

st_start() {  # [folder of the windeck.exe to start]
    (cd "${1:-$ST_DIR}" && exec wine windeck.exe) >>"$SCRATCH/settings.log" 2>&1 &
    ST_PID=$!
    wd_track $ST_PID
    ST_FORM=$(wd_wait_window TTaskMain 60000)
    [ -n "$ST_FORM" ] && wd_probe settle "$ST_FORM" 30000 >/dev/null
}

st_rect() { wd_probe info "$ST_FORM" | value rect; }

# Waits until the box that shows has this text (a box just answered may
# still be there for a moment).
ST_BOX=
st_box_now() {  # text: the box that shows has it
    ST_BOX=$(wd_probe box 200 | value text)
    [ "$ST_BOX" == "$1" ]
}
st_box_is() {
    local st_want=$1
    wait_until 30 'st_box_now "$st_want"' >/dev/null && return 0
    echo "  box: wanted '$st_want', got '$ST_BOX'"
    return 1
}

# The box that shows, by its handle.
st_box_handle() { wd_probe list | awk '$2 == "#32770" && / vis=1 / { print $1; exit }'; }

# Answers the box that shows and waits until it is gone and WinDeck has
# handled the answer, so that what comes next reaches a form that takes
# input again (a box still there keeps the form disabled).
st_answer() {  # yes|no|ok
    local box
    box=$(st_box_handle)
    wd_probe answer "$1" 30000 >/dev/null || return 1
    [ -z "$box" ] || wd_probe wait-gone "$box" 30000 || { echo "  the box stays after '$1'"; return 1; }
    ! kill -0 "$ST_PID" 2>/dev/null || wd_probe settle "$ST_FORM" 30000 >/dev/null
}

# A press on the "x" button; prints the text of the box that shows.
st_press_x() {
    click_at $(button_centre "$ST_FORM" x)
    wd_probe box 30000 | value text
}

st_ended() {
    wait_until 30 '! kill -0 "$ST_PID" 2>/dev/null' || { echo "  still running 30 s after Yes"; return 1; }
    wait "$ST_PID"
}

# The key=value lines of one section, without the CRs.
st_section() { tr -d '\r' <"$2" | LC_ALL=C awk -v s="[$1]" '/^\[/ { on = ($0 == s); next } on && /=/'; }
st_headers() { tr -d '\r' <"$1" | LC_ALL=C grep -a '^\[' | tr '\n' ' '; }

# Every line ends in CR LF: no bare LF, no lone CR, no BOM before the
# first section.
st_crlf_only() {
    [ "$(head -c 1 "$1")" == "[" ] || { echo "  the file does not start with a section (a BOM?)"; return 1; }
    [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' \n')" == 0d0a ] || { echo "  the last line does not end in CR LF"; return 1; }
    same "$(LC_ALL=C grep -c -v $'\r$' "$1")" 0 "lines ending in a bare LF" &&
        same "$(tr -cd '\r' <"$1" | wc -c)" "$(tr -cd '\n' <"$1" | wc -c)" "CRs against LFs"
}

# UTF-8 text as code page 932 bytes.
st_cp932() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }

# A folder that cannot be written: its mode, and for root, whom modes do
# not stop, the immutable attribute where the file system has one.
st_lock_folder() {
    chmod a-w "$1"
    if touch "$1/.w" 2>/dev/null; then
        rm -f "$1/.w"
        chattr +i "$1" 2>/dev/null
    fi
    ! touch "$1/.w" 2>/dev/null || { rm -f "$1/.w"; st_unlock_folder "$1"; return 1; }
}
st_unlock_folder() {
    chattr -i "$1" 2>/dev/null
    chmod u+w "$1"
}

QUESTION="WinDeckを終了して宜しいですか?"

# --- First start without a file; a declined close writes it ---------------

rm -f "$ST_INI"
st_start
check "settings: the first start, without a file, opens the strip at (100, 100)" \
    same "$(st_rect)" "100 100 285 118" "strip rectangle"

st_defaults_written() {
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    [ -f "$ST_INI" ] || { echo "  no $ST_INI while the question shows"; return 1; }
    st_answer no
    cp "$ST_INI" "$SCRATCH/settings-first.ini"
    st_crlf_only "$ST_INI" || return 1
    same "$(st_headers "$ST_INI")" \
        "[TitleColor] [Setting] [BrowserChecked] [FolderChecked] [ListViewE0] [ListViewE1] [ListViewE2] [ListViewE3] [ListViewE4] [Button1] [Button2] [Button3] " \
        "sections in order (the colours written at start-up first)" || return 1
    same "$(st_section TitleColor "$ST_INI" | tr '\n' ' ')" "ABack=21 AFont=28 Back=36 Font=37 " "title colours" || return 1
    local keys='^(IconShowChecked|BtnNo|ActivePage|ActiveCombo|BtnSelectShellChecked|BtnSelectOpenChecked|LeftCascade|RightCascade|Time|Left|Top)='
    same "$(st_section Setting "$ST_INI" | grep -E "$keys" | tr '\n' ' ')" \
        "IconShowChecked=1 BtnNo=3 ActivePage=0 ActiveCombo=0 BtnSelectShellChecked=1 BtnSelectOpenChecked=0 LeftCascade=1 RightCascade=0 Time=0 Left=100 Top=100 " \
        "the general settings" || return 1
    # One browser item and one favourite slot are current: the last ones.
    same "$(st_section BrowserChecked "$ST_INI" | tr '\n' ' ')" \
        "PopupMenuBitBtnBrowserItemsChecked0=0 PopupMenuBitBtnBrowserItemsChecked1=0 PopupMenuBitBtnBrowserItemsChecked2=0 PopupMenuBitBtnBrowserItemsChecked3=1 " \
        "browser choice" || return 1
    local folders='' i
    for i in $(seq 0 15); do folders+="ListViewItemsChecked$i=1 "; done
    same "$(st_section FolderChecked "$ST_INI" | tr '\n' ' ')" "$folders" "special folders offered" || return 1
    local slots=''
    for i in 0 1 2 3 4; do slots+="$(st_section "ListViewE$i" "$ST_INI" | tr '\n' ' ')"; done
    same "$slots" "Checked=0 Checked=0 Checked=0 Checked=0 Checked=1 " "current favourite slot" || return 1
    # Last, the check boxes of the three launcher rows.
    local rows=''
    for i in 1 2 3; do rows+="$(st_section "Button$i" "$ST_INI" | tr '\n' ' ')"; done
    same "$rows" "CheckBox=0 CheckBox=0 CheckBox=0 " "launcher rows' check boxes" &&
        kill -0 "$ST_PID"
}
check "settings: a declined close has written every general setting, CR LF, sections in order" st_defaults_written

st_yes_writes() {
    rm -f "$ST_INI"
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended || return 1
    # The first file less what start-up wrote into it (the file was gone since).
    tr -d '\r' <"$SCRATCH/settings-first.ini" | awk '/^\[/ { skip = ($0 == "[TitleColor]") } !skip && !/^FormColor=/' |
        sed 's/$/\r/' >"$SCRATCH/settings-first-close.ini"
    cmp "$ST_INI" "$SCRATCH/settings-first-close.ini"
}
check "settings: the close with Yes writes the same file" st_yes_writes

# --- The stored place, a drag, and what others wrote -------------------------

# Keys and a section of no operation of WinDeck, with Japanese texts: a
# trail byte that is a backslash (表, ソ), half-width katakana, an "=" in
# the value.
ST_MEMO=$(st_cp932 "Memo=表示=ﾃｽﾄ ソフト")
ST_SECTION=$(st_cp932 "[未知の節]")
ST_FOREIGN=$(st_cp932 "キー=値")
printf '[Setting]\r\nLeft=300\r\n%s\r\nTop=200\r\n\r\n%s\r\n%s\r\n\r\n' "$ST_MEMO" "$ST_SECTION" "$ST_FOREIGN" >"$ST_INI"
st_start
check "settings: the strip opens at the stored Left and Top (300, 200)" same "$(st_rect)" "300 200 485 218" "strip rectangle"

# Each step of the drag once WinDeck has handled the one before: the strip
# follows only moves it has seen with the button down.
st_drag_step() {
    xdotool "$@"
    wd_probe settle "$ST_FORM" 30000 >/dev/null
}
st_drag() {
    point_at 340 209
    st_drag_step mousedown 1
    st_drag_step mousemove 400 250
    st_drag_step mousemove 490 309
    st_drag_step mouseup 1
    wait_until 20 '[ "$(st_rect)" = "450 300 635 318" ]' >/dev/null
    shot settings-dragged
    same "$(st_rect)" "450 300 635 318" "strip rectangle after the drag"
}
check "settings: dragging the title moves the strip by the pointer's way" st_drag

st_drag_stored() {
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended || return 1
    st_crlf_only "$ST_INI" || return 1
    same "$(st_section Setting "$ST_INI" | grep -E '^(Left|Top)=' | tr '\n' ' ')" "Left=450 Top=300 " "stored place" || return 1
    # Byte for byte, in their places: the memo between Left and Top, the
    # unknown section right after the first, before the sections added.
    local keys lines
    keys=$(st_section Setting "$ST_INI" | wc -l)
    lines=$(LC_ALL=C grep -n -F -x -e "$ST_MEMO"$'\r' -e "$ST_SECTION"$'\r' -e "$ST_FOREIGN"$'\r' "$ST_INI" | cut -d: -f1 | tr '\n' ' ')
    same "$lines" "3 $((keys + 3)) $((keys + 4)) " "lines of the memo, the unknown section and its key" &&
        same "$(st_headers "$ST_INI")" \
            "[Setting] $ST_SECTION [TitleColor] [BrowserChecked] [FolderChecked] [ListViewE0] [ListViewE1] [ListViewE2] [ListViewE3] [ListViewE4] [Button1] [Button2] [Button3] " \
            "sections in order"
}
check "settings: the dragged place is stored; others' keys and Japanese texts survive byte for byte" st_drag_stored

# --- Writes that fail ------------------------------------------------------------

st_start
# The file changes behind WinDeck's back, so that its close has to write.
sed -i 's/^Left=450\r$/Left=10\r/' "$ST_INI"
cp "$ST_INI" "$SCRATCH/settings-before.ini"

st_no_temp_left() {
    [ -z "$(ls -A "$ST_DIR" | grep -v -x -e windeck.exe -e windeck.ini)" ] ||
        { echo "  left in the folder: $(ls -A "$ST_DIR" | tr '\n' ' ')"; return 1; }
}

st_read_only_file() {
    chmod a-w "$ST_INI"
    local text
    text=$(st_press_x)
    shot settings-error-read-only
    chmod u+w "$ST_INI"
    echo "  $text"
    [[ "$text" == "Cannot create file \"$ST_INI_WIN\". "?* ]] || return 1
    st_answer ok
    st_box_is "$QUESTION" || return 1
    st_answer no
    cmp "$ST_INI" "$SCRATCH/settings-before.ini" && st_no_temp_left && kill -0 "$ST_PID"
}
check "settings: a read-only file: the system's message, then the question; the file stays whole" st_read_only_file

st_locked_folder() {
    local text
    text=$(st_press_x)
    shot settings-error-folder
    st_unlock_folder "$ST_DIR"
    echo "  $text"
    [[ "$text" == "Cannot create file \"$ST_INI_WIN\". Access denied." ]] || return 1
    st_answer ok
    st_box_is "$QUESTION" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended && cmp "$ST_INI" "$SCRATCH/settings-before.ini" && st_no_temp_left
}
if st_lock_folder "$ST_DIR"; then
    check "settings: a folder that cannot be written: the message, the question, Yes ends; the file stays whole" \
        st_locked_folder
else
    echo "NOTE settings: the folder cannot be made unwritable here; only the read-only file was tried"
    st_press_x >/dev/null
    wd_probe answer yes 30000 >/dev/null
    st_ended
fi

# --- Files an editor saved in another encoding ----------------------------------

# The same settings in each encoding an editor may save: the place, the row
# count, the hotkey and the tab (all of [Setting]), a Japanese title, a
# section of someone else's whose name ends in a byte that code page 932
# would take for a lead byte (字 is E5 AD 97 in UTF-8), and in the Unicode
# forms a title and a key beyond code page 932.
ST_BEYOND="😀𠮷한국어"
st_planted_text() {  # unicode|cp932
    printf '[Setting]\r\nLeft=200\r\nTop=150\r\nBtnNo=4\r\nHotKey=Ctrl+Alt+W\r\nActivePage=1\r\n\r\n'
    printf '[Button2]\r\nProgTitle=メモ帳の表示\r\nProgPath=C:\\windows\\system32\\notepad.exe\r\n\r\n'
    [ "$1" != unicode ] || printf '[Button3]\r\nProgTitle=%s\r\nProgPath=C:\\windows\\notepad.exe\r\n\r\n' "$ST_BEYOND"
    printf '[未知の字]\r\nキー=値\r\n'
    [ "$1" != unicode ] || printf 'Beyond=%s\r\n' "$ST_BEYOND"
    printf '\r\n'
}
# UTF-8 text as the file holds it in an encoding, and back.
st_encode() {  # encoding < UTF-8
    case $1 in
    cp932) iconv -f UTF-8 -t CP932 ;;
    utf8) cat ;;
    utf8-mark) printf '\xEF\xBB\xBF' && cat ;;
    utf16le) printf '\xFF\xFE' && iconv -f UTF-8 -t UTF-16LE ;;
    utf16be) printf '\xFE\xFF' && iconv -f UTF-8 -t UTF-16BE ;;
    esac
}
st_decode() {  # encoding < the file
    case $1 in
    cp932) iconv -f CP932 -t UTF-8 ;;
    utf8) cat ;;
    utf8-mark) tail -c +4 ;;
    utf16le) tail -c +3 | iconv -f UTF-16LE -t UTF-8 ;;
    utf16be) tail -c +3 | iconv -f UTF-16BE -t UTF-8 ;;
    esac
}
st_mark_of() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }
# A label of the launcher that shows this text.
st_label_shows() { wd_probe children "$ST_FORM" | grep -F -- " WinDeckArea \"$1\" " | grep -q ' vis=1 '; }

# A WinDeck that a failed check left running ends as a user ends it: the
# "x" button, OK to what it tells, Yes to the question.
st_stop() {
    kill -0 "$ST_PID" 2>/dev/null || return 0
    click_at $(button_centre "$ST_FORM" x)
    local i
    for i in 1 2 3; do
        kill -0 "$ST_PID" 2>/dev/null || break
        wd_probe answer yes 5000 >/dev/null || wd_probe answer ok 5000 >/dev/null
    done
    st_ended
}

# The strip where [Setting] says, unfolded on the launcher's tab with the
# planted titles.
st_encoding_shown() {  # encoding, unicode|cp932
    same "$(st_rect | awk '{ print $1, $2 }')" "200 150" "strip place, as [Setting] says" || return 1
    point_at 240 159
    double_click_at 240 159
    wait_until 30 'st_label_shows "メモ帳の表示"' || {
        echo "  labels: $(wd_probe children "$ST_FORM" | grep ' WinDeckArea ' | grep ' vis=1 ' | head -12 | tr '\n' '|')"
        return 1
    }
    if [ "$2" = unicode ]; then
        st_label_shows "$ST_BEYOND" || { echo "  no label '$ST_BEYOND'"; return 1; }
    fi
    pointer_away 700 720 "$ST_FORM"
    shot "settings-encoding-$1"
}

st_encoding_round_trip() {  # encoding, unicode|cp932, the mark's bytes in hex
    local enc=$1 kind=$2 mark=$3 planted="$SCRATCH/st-$1-planted.txt" after="$SCRATCH/st-$1-after.txt" line
    st_planted_text "$kind" >"$planted"
    st_encode "$enc" <"$planted" >"$ST_INI"
    st_start
    [ -n "$ST_FORM" ] || { echo "  no strip"; return 1; }
    st_encoding_shown "$enc" "$kind" || { st_stop; return 1; }
    same "$(st_press_x)" "$QUESTION" "box" || { st_stop; return 1; }
    wd_probe answer yes 30000 >/dev/null
    st_ended || return 1
    cp "$ST_INI" "$SCRATCH/st-$enc-after.ini"
    same "$(st_mark_of "$ST_INI" $((${#mark} / 2)))" "$mark" "the file's first bytes" || return 1
    [ -n "$mark" ] || [ "$(head -c 1 "$ST_INI")" = "[" ] || { echo "  a mark was added"; return 1; }
    st_decode "$enc" <"$ST_INI" >"$after" || { echo "  the file is not in its encoding any more"; return 1; }
    st_crlf_only "$after" || return 1
    # Every line planted is there, in its section.
    local sec=
    while IFS= read -r line; do
        line=${line%$'\r'}
        [ -n "$line" ] || continue
        if [[ $line == \[* ]]; then sec=${line:1:-1}; continue; fi
        st_section "$sec" "$after" | grep -qxF -- "$line" || { echo "  lost from [$sec]: $line"; return 1; }
    done <"$planted"
    same "$(st_section Setting "$after" | grep -E '^(Left|Top|BtnNo|HotKey|ActivePage)=' | tr '\n' ' ')" \
        "Left=200 Top=150 BtnNo=4 HotKey=Ctrl+Alt+W ActivePage=1 " "the general settings" &&
        same "$(st_headers "$after" | cut -d' ' -f"1-$(grep -c '^\[' "$planted")")" \
            "$(st_headers "$planted" | sed 's/ $//')" "the planted sections first, in order"
}
check "settings: a file in code page 932 reads, shows its Japanese title and comes back in code page 932" \
    st_encoding_round_trip cp932 cp932 ""
check "settings: a file in UTF-8 without a mark reads, shows its titles and comes back in UTF-8" \
    st_encoding_round_trip utf8 unicode ""
check "settings: a file in UTF-8 with a mark reads, shows its titles and comes back with the mark" \
    st_encoding_round_trip utf8-mark unicode efbbbf
check "settings: a file in UTF-16 LE reads, shows its titles and comes back in UTF-16 LE" \
    st_encoding_round_trip utf16le unicode fffe
check "settings: a file in UTF-16 BE reads, shows its titles and comes back in UTF-16 BE" \
    st_encoding_round_trip utf16be unicode feff
