# Settings files that a user or another program may have damaged: binary
# junk, a line of a megabyte, duplicate sections and keys, a read-only file.
# With each, WinDeck starts, shows its strip, closes on Yes, and every key
# it does not write itself comes through byte for byte. A file over 4 MB is
# refused and left alone, and none is written that would be over; the
# temporary files of a write that was cut off go at the next write, and
# nothing else does; from a folder whose path is
# longer than 260 characters WinDeck keeps its settings beside itself and
# lists a program started from there. Sourced by run.sh after settings.sh,
# whose helpers (st_start, st_press_x, st_ended) and folder it uses.

# The lines of one section as bytes, CRs and all, without the blank line
# that ends each section (awk reads the bytes as they are under the C
# locale).
hd_section_bytes() {
    LC_ALL=C awk -v s="[$1]" '{ l = $0; sub(/\r$/, "", l) } l ~ /^\[/ { on = (l == s); next } on && l != ""' "$2"
}

# Starts on the file, checks the strip, closes with Yes and waits for the
# end; the file is left for the caller to compare.
hd_cycle() {  # what, then the strip's expected "left top"
    st_start
    [ -n "$ST_FORM" ] || { echo "  no strip with $1"; return 1; }
    local rect
    rect=$(st_rect)
    [ "${rect%% * *}" != "" ] || return 1
    same "$(echo "$rect" | awk '{ print $1, $2, $4 - $2 }')" "$2 18" "strip place and height with $1" || return 1
    shot "hardening-$(echo "$1" | tr ' ' -)"
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended
}

# --- Binary junk around a section of someone else's ---------------------------

hd_junk() {
    {
        head -c 3000 /dev/urandom
        printf '\r\n[Mine]\r\nK=\x83\x5c\xff\x01 tail\r\nOdd key = \x93\xfa\x96\x7b\r\n\r\n'
        head -c 3000 /dev/urandom | tr -d '[]'
    } >"$ST_INI"
    hd_section_bytes Mine "$ST_INI" >"$SCRATCH/hd-mine-before"
    hd_cycle "binary junk" "100 100" || return 1
    hd_section_bytes Mine "$ST_INI" >"$SCRATCH/hd-mine-after"
    # Written again trimmed, so only what followed the junk is compared.
    grep -a -F $'K=\x83\x5c\xff\x01 tail\r' "$SCRATCH/hd-mine-after" >/dev/null &&
        grep -a -F $'Odd key=\x93\xfa\x96\x7b\r' "$SCRATCH/hd-mine-after" >/dev/null ||
        { echo "  [Mine] came back as:"; od -c "$SCRATCH/hd-mine-after" | head -5; return 1; }
}
check "hardening: a file of binary junk: starts, closes, someone else's keys survive byte for byte" hd_junk

# --- One line of a megabyte ------------------------------------------------------

hd_long_line() {
    { printf '[Setting]\r\nLeft=200\r\nTop=150\r\n[Big]\r\nK='; head -c 1048576 /dev/zero | tr '\0' 'x'; printf '\r\n'; } >"$ST_INI"
    hd_cycle "a 1 MB line" "200 150" || return 1
    same "$(hd_section_bytes Big "$ST_INI" | wc -c)" $((1048576 + 4)) "bytes of [Big]" &&
        same "$(hd_section_bytes Big "$ST_INI" | tr -d 'x\r\n')" "K=" "what [Big] holds"
}
check "hardening: a line of a megabyte: starts where the file says, closes, the line survives" hd_long_line

# --- Duplicate sections and keys -------------------------------------------------

hd_duplicates() {
    printf '[Setting]\r\nLeft=150\r\nLeft=400\r\n[Other]\r\nA=1\r\n[setting]\r\nTop=160\r\n[Other]\r\nB=\x83\x5c\r\nA=3\r\n' >"$ST_INI"
    # The first of two keys counts; a section that comes again continues.
    hd_cycle "duplicate sections and keys" "150 160" || return 1
    same "$(hd_section_bytes Other "$ST_INI" | tr -d '\r' | LC_ALL=C od -An -c | tr -s ' ' | tr -d '\n')" \
        "$(printf 'A=1\nB=\x83\x5c\nA=3\n' | LC_ALL=C od -An -c | tr -s ' ' | tr -d '\n')" "[Other]" &&
        same "$(LC_ALL=C grep -a -c '^\[Other\]' "$ST_INI")" 1 "[Other] headers"
}
check "hardening: duplicate sections and keys: the first key counts, every line of others survives" hd_duplicates

# --- A read-only file --------------------------------------------------------------

hd_read_only() {
    printf '[Setting]\r\nLeft=120\r\nTop=130\r\n[Mine]\r\nK=1\r\n' >"$ST_INI"
    cp "$ST_INI" "$SCRATCH/hd-ro-before"
    chmod a-w "$ST_INI"
    st_start
    same "$(st_rect | awk '{ print $1, $2 }')" "120 130" "strip place" || { chmod u+w "$ST_INI"; return 1; }
    click_at $(button_centre "$ST_FORM" x)
    local text
    text=$(wd_probe box 30000 | value text)
    [[ "$text" == "Cannot create file "?* ]] || { echo "  first box: '$text'"; chmod u+w "$ST_INI"; return 1; }
    st_answer ok
    st_box_is "$QUESTION" || { chmod u+w "$ST_INI"; return 1; }
    wd_probe answer yes 30000 >/dev/null
    st_ended
    local rc=$?
    chmod u+w "$ST_INI"
    [ $rc -eq 0 ] && cmp "$ST_INI" "$SCRATCH/hd-ro-before"
}
check "hardening: a read-only file: starts, says why it cannot write, closes on Yes, the file unchanged" hd_read_only

# --- A file over the size limit ---------------------------------------------------

hd_too_large() {
    { printf '[Setting]\r\nLeft=200\r\nTop=150\r\n[Big]\r\nK='; head -c $((4 * 1024 * 1024)) /dev/zero | tr '\0' 'x'; printf '\r\n'; } >"$ST_INI"
    cp "$ST_INI" "$SCRATCH/hd-big-before"
    st_start
    [ -n "$ST_FORM" ] || { echo "  no strip"; return 1; }
    st_box_is "設定ファイル \"$ST_INI_WIN\" は 4 MB を超えているため読み込めません。既定の設定で起動します。このファイルは変更しません。" ||
        return 1
    shot hardening-too-large
    st_answer ok
    same "$(st_rect | awk '{ print $1, $2 }')" "100 100" "strip place (the default)" || return 1
    same "$(st_press_x)" "$QUESTION" "box after the press on x (told once)" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended || return 1
    cmp "$ST_INI" "$SCRATCH/hd-big-before" && st_no_temp_left
}
check "hardening: a file over 4 MB: told once, the defaults apply, closes on Yes, the file untouched" hd_too_large

# --- A file that the session's writes would take over the limit ------------------

# Read, it is exactly 4 MB; written, it would be more, and the next start
# would refuse it: each write is refused with the reason, and the file
# stays whole for the next start.
HD_REFUSED="設定ファイル \"$ST_INI_WIN\" は書き込むと 4 MB を超えるため、設定を保存できません。このファイルは変更しません。"
hd_near_limit() {
    local head=$'[Setting]\r\nLeft=200\r\nTop=150\r\nBtnNo=7\r\n[Big]\r\nK='
    { printf '%s' "$head"; head -c $((4 * 1024 * 1024 - ${#head} - 2)) /dev/zero | tr '\0' 'x'; printf '\r\n'; } >"$ST_INI"
    same "$(stat -c %s "$ST_INI")" $((4 * 1024 * 1024)) "bytes planted" || return 1
    cp "$ST_INI" "$SCRATCH/hd-near-before"
    st_start
    [ -n "$ST_FORM" ] || { echo "  no strip"; return 1; }
    hd_near_limit_session || { st_stop; return 1; }
    cmp "$ST_INI" "$SCRATCH/hd-near-before" && st_no_temp_left
}
hd_near_limit_session() {
    # The start's write of the title colours, told once the start is over.
    st_box_is "$HD_REFUSED" || return 1
    shot hardening-near-limit-start
    st_answer ok
    same "$(st_rect | awk '{ print $1, $2 }')" "200 150" "strip place, as the file says" || return 1
    same "$(st_press_x)" "$HD_REFUSED" "box after the press on x" || return 1
    shot hardening-near-limit-close
    st_answer ok
    st_box_is "$QUESTION" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended
}
check "hardening: a file that its writes would take past 4 MB: each write refused and told, the file whole" hd_near_limit

# --- Temporary files of a write that was cut off ----------------------------------

# Ours: "wdk", one to four hexadecimal digits, ".tmp". Alike but not ours:
# other names, a folder, a read-only file, one in a folder below.
HD_OURS="wdk1A2B.tmp wdkffff.tmp WDK7.TMP"
HD_OTHERS="wdk.tmp wdk12345.tmp xwdk1.tmp wdk1.tmp.txt wdkG1.tmp wdk3.tmp"
hd_left_in_folder() { (cd "$ST_DIR" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' '); }
hd_stale_temporaries() {
    printf '[Setting]\r\nLeft=120\r\nTop=130\r\n' >"$ST_INI"
    local f
    for f in $HD_OURS $HD_OTHERS; do printf 'half a file' >"$ST_DIR/$f"; done
    chmod a-w "$ST_DIR/wdk3.tmp"
    mkdir -p "$ST_DIR/wdk2.tmp" "$ST_DIR/sub"
    printf x >"$ST_DIR/sub/wdk4.tmp"
    local wanted
    wanted=$(cd "$ST_DIR" && for f in $HD_OTHERS wdk2.tmp sub sub/wdk4.tmp windeck.exe windeck.ini; do echo "$f"; done | LC_ALL=C sort | tr '\n' ' ')
    # The start writes the title colours.
    st_start
    wait_until 30 'grep -q "^\[TitleColor\]" "$ST_INI"' || return 1
    same "$(hd_left_in_folder)" "$wanted" "what the folder holds after the start's write" || return 1
    same "$(st_rect | awk '{ print $1, $2 }')" "120 130" "strip place" || return 1
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended && same "$(hd_left_in_folder)" "$wanted" "what the folder holds after the close"
}
check "hardening: the next write removes its own leftover temporary files, and nothing else" hd_stale_temporaries
chmod u+w "$ST_DIR/wdk3.tmp" 2>/dev/null
(cd "$ST_DIR" && rm -rf $HD_OTHERS wdk2.tmp sub)

# --- Paths longer than 260 characters ----------------------------------------------

# Five folders of 60 characters below the suite's folder: windeck.exe and a
# copy of notepad.exe in it, both paths far beyond MAX_PATH. The copy has a
# name of its own, so that no other process's path can stand in for its.
HD_DEEP="$SCRATCH/long"
for i in 1 2 3 4 5; do HD_DEEP+="/folder-$i-$(printf '%051d' 0)"; done
mkdir -p "$HD_DEEP"
cp "$WD_BUILD/windeck.exe" "$HD_DEEP/"
cp "$WINEPREFIX/drive_c/windows/system32/notepad.exe" "$HD_DEEP/deepnote.exe"
HD_DEEP_WIN="Z:${HD_DEEP//\//\\}"
echo "  the folder's path: ${#HD_DEEP_WIN} characters"

hd_long_folder() {
    printf '[Setting]\r\nLeft=210\r\nTop=160\r\n' >"$HD_DEEP/windeck.ini"
    st_start "$HD_DEEP"
    [ -n "$ST_FORM" ] || { echo "  no strip"; return 1; }
    same "$(st_rect | awk '{ print $1, $2 }')" "210 160" "strip place, as the file beside it says" || return 1
    wait_until 30 'grep -q "^\[TitleColor\]" "$HD_DEEP/windeck.ini"' ||
        { echo "  the start's write did not reach the file beside it"; return 1; }
}
check "hardening: windeck.exe in a folder of over 260 characters reads and writes the settings file beside itself" \
    hd_long_folder

hd_long_image() {
    printf 'deep\r\n' >"$WINEPREFIX/drive_c/wd-deep.txt"
    (cd "$HD_DEEP" && exec wine "$HD_DEEP_WIN\\deepnote.exe" 'C:\wd-deep.txt') >>"$SCRATCH/notepad-deep.log" 2>&1 &
    wd_track $!
    wait_until 60 '[ -n "$(notepad_of wd-deep.txt)" ]' || { echo "  the deep notepad did not open"; return 1; }
    # Unfolded, the form lists the windows.
    double_click_at 260 169
    local list
    hd_list() {
        list=$(wd_probe children "$ST_FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
        [ -n "$list" ] && wd_probe list-items "$list" | grep -qF '"wd-deep.txt - Notepad"'
    }
    wait_until 30 hd_list || { echo "  no row of the deep notepad"; return 1; }
    pointer_away 700 720 "$ST_FORM"
    shot hardening-long-image
    local rows plain lx ly lw
    rows=$(wd_probe list-items "$list" | tail -n +2)
    echo "$rows" | sed 's/^/  row: /'
    plain=$(wd_probe info "$NOTEPAD" | value title)
    read -r lx ly <<<"$(wd_probe origin "$list")"
    lw=$(head -1 <<<"$rows" | sed -E 's/.* rect=0 [0-9]+ ([0-9]+) .*/\1/')
    # The icon at the end of a row, as drawn.
    hd_icon_of() {
        local top
        top=$(grep -F "\"$1\"" <<<"$rows" | sed -E 's/.* rect=0 ([0-9]+) .*/\1/' | head -1)
        [ -n "$top" ] && convert "$SHOTS/hardening-long-image.png" -crop "16x16+$((lx + lw - 18))+$((ly + top))" +repage \
            "$SCRATCH/hd-icon-$2.png"
    }
    hd_icon_of "wd-deep.txt - Notepad" deep && hd_icon_of "$plain" plain || { echo "  rows not found"; return 1; }
    # The icon comes from the program's file, found by its path: a cut
    # path names no file and gets the shell's icon for a missing one.
    same "$(compare -metric AE "$SCRATCH/hd-icon-deep.png" "$SCRATCH/hd-icon-plain.png" null: 2>&1)" 0 \
        "pixels of the deep notepad's icon unlike the system notepad's"
}
check "hardening: a notepad started from there is listed with its program's icon (its path read whole)" hd_long_image

hd_long_close() {
    same "$(st_press_x)" "$QUESTION" "box" || return 1
    wd_probe answer yes 30000 >/dev/null
    st_ended || return 1
    # Keys that only the close writes, beside the place.
    same "$(st_section Setting "$HD_DEEP/windeck.ini" | grep -E '^(IconShowChecked|Left|Top)=' | tr '\n' ' ')" \
        "Left=210 Top=160 IconShowChecked=1 " "the settings written beside it" &&
        same "$(st_section ListViewE4 "$HD_DEEP/windeck.ini")" "Checked=1" "the current favourite written" &&
        same "$(ls -A "$HD_DEEP" | tr '\n' ' ')" "deepnote.exe windeck.exe windeck.ini " "what the deep folder holds"
}
check "hardening: closed on Yes, it writes the whole file beside itself and leaves no temporary file" hd_long_close
wd_probe close "$(notepad_of wd-deep.txt)" >/dev/null 2>&1

rm -f "$ST_INI"
