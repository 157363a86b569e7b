# Settings files that a user or another program may have damaged: binary
# junk, a line of a megabyte, duplicate sections and keys, a read-only file.
# With each, WinDeck starts, shows its strip, closes on Yes, and every key
# it does not write itself comes through byte for byte. Sourced by run.sh
# after settings.sh, whose helpers (st_start, st_press_x, st_ended) and
# folder it uses.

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

rm -f "$ST_INI"
