# Display scaling: WinDeck at 144 DPI (150 %), in a prefix at that DPI
# (run.sh gives this suite one). The form takes DPI / 96 while its place
# stays in screen pixels, the list's rows are 26 pixels apart, a press on
# the fifth row acts on the fifth window, and the texts sit inside their
# buttons. Sourced by suite.sh.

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

dpi_cleanup() {
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    local stored
    stored=$(tr -d '\r' <"$WD_BUILD/windeck.ini" | grep -E '^(Left|Top)=' | tr '\n' ' ')
    rm -f "$WD_BUILD/windeck.ini"
    same "$stored" "Left=300 Top=200 " "the place written back"
}
check "dpi: WinDeck ends and writes back its place in screen pixels" dpi_cleanup
