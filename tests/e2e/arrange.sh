# Arranging the checked windows of the list, on real notepad windows:
# tiling top to bottom and side by side (three and five windows), the
# cascade (four), Undo, and maximize, restore and minimize of the checked
# ones. The rectangles wanted are computed here from the live screen and
# taskbar by the layouts' integer rules. Without a check: the shell's
# automation object, whose failure under Wine must be shown in a box, and
# the minimize-all toggle. Sourced by run.sh.

AR_DIR="$SCRATCH/arrange"
mkdir -p "$AR_DIR"
cp "$WD_BUILD/windeck.exe" "$AR_DIR/"  # no settings file: the cascade runs from the left

# --- The layouts, from the live screen and taskbar ---------------------------

read -r AR_W AR_H <<<"$(wd_probe screen)"
read -r AR_BL AR_BT AR_BR AR_BB <<<"$(wd_probe taskbar | value rect)"
AR_TW=$((AR_BR - AR_BL))
AR_TH=$((AR_BB - AR_BT))
echo "  screen $AR_W x $AR_H, taskbar $AR_BL $AR_BT $AR_BR $AR_BB"

# The side the taskbar is docked on: 0 bottom, 1 left, 2 top, 3 right.
ar_edge() {
    if ((AR_BL > AR_W / 2)); then echo 3
    elif ((AR_BT > AR_H / 2)); then echo 0
    elif ((AR_TH < AR_H / 2)); then echo 2
    else echo 1
    fi
}

# Rows of each column, left to right, for 2 to 16 windows.
AR_TOP_TO_BOTTOM=(- - 2 3 22 23 33 34 44 333 334 344 444 445 455 555 4444)
AR_SIDE_BY_SIDE=(- - 11 111 22 23 222 223 2222 333 334 344 3333 3334 3344 33333 4444)

# The tiling area of n windows: x0 y0 width height. Up to eight it leaves
# out the taskbar but for 2 pixels; from nine on it assumes 28 pixels at
# the bottom.
ar_area() {
    if (($1 >= 9)); then echo 0 0 "$AR_W" $((AR_H - 28)); return; fi
    case $(ar_edge) in
    0) echo 0 0 "$AR_W" $((AR_H - AR_TH + 2)) ;;
    2) echo 0 $((AR_TH - 2)) "$AR_W" $((AR_H - AR_TH + 2)) ;;
    1) echo $((AR_TW - 2)) 0 $((AR_W - AR_TW + 2)) "$AR_H" ;;
    3) echo 0 0 $((AR_W - AR_TW + 2)) "$AR_H" ;;
    esac
}

# The cells of n windows in slot order, "left top right bottom" a line.
# Slots fill column by column; side by side with eight, row by row.
ar_tiles() {  # n side-by-side(0|1)
    local n=$1 layout x0 y0 aw ah columns width k j i rows height
    if (($2)); then layout=${AR_SIDE_BY_SIDE[n]}; else layout=${AR_TOP_TO_BOTTOM[n]}; fi
    read -r x0 y0 aw ah <<<"$(ar_area "$n")"
    columns=${#layout}
    width=$((aw / columns))
    for ((k = 0; k < n; k++)); do
        if (($2 && n == 8)); then
            j=$((k % columns)) i=$((k / columns))
        else
            j=0 i=$k
            while ((i >= ${layout:j:1})); do i=$((i - ${layout:j:1})) j=$((j + 1)); done
        fi
        rows=${layout:j:1}
        height=$((ah / rows))
        echo "$((x0 + j * width)) $((y0 + i * height)) $((x0 + (j + 1) * width)) $((y0 + (i + 1) * height))"
    done
}

# The cascade's places for n windows from the left: 74 % x 65 % of the
# screen, from the corner beside the taskbar, 22-pixel steps while they fit.
ar_cascade() {
    local n=$1 cw=$((AR_W * 74 / 100)) ch=$((AR_H * 65 / 100)) x=0 y=0 lx ly m
    case $(ar_edge) in
    0 | 2)
        (($(ar_edge) == 2)) && y=$((AR_TH - 2))
        lx=$(((AR_W - cw) / 22)) ly=$(((AR_H - (AR_TH - 2) - ch) / 22)) ;;
    1)
        x=$((AR_TW - 2))
        lx=$(((AR_W - (AR_TW - 2) - cw) / 22)) ly=$(((AR_H - ch) / 22)) ;;
    3) lx=$(((AR_W - (AR_TW - 2) - cw) / 22)) ly=$(((AR_H - ch) / 22)) ;;
    esac
    for ((m = 0; m < n && m <= lx && m <= ly; m++)); do
        echo "$x $y $((x + cw)) $((y + ch))"
        x=$((x + 22)) y=$((y + 22))
    done
}

# --- Five notepads, away from where the layouts go -------------------------

AR_NOTES=(1 2 3 4 5)
declare -A AR_HWND AR_HOME
for i in "${AR_NOTES[@]}"; do
    printf 'note %d\r\n' "$i" >"$AR_DIR/note$i.txt"
    wine notepad "Z:${AR_DIR//\//\\}\\note$i.txt" >/dev/null 2>&1 &
    wd_track $!
done
ar_find() {  # n: sets AR_HWND[n] when its notepad shows
    AR_HWND[$1]=$(notepad_of "note$1.txt")
    [ -n "${AR_HWND[$1]}" ]
}
for i in "${AR_NOTES[@]}"; do
    wait_until 60 "ar_find $i"
    x=$((360 + 36 * i)) y=$((330 + 24 * i))
    wd_probe move "${AR_HWND[$i]}" "$x" "$y" 300 200
    AR_HOME[$i]="$x $y $((x + 300)) $((y + 200))"
done

# The rectangles of notepads, one a line, in the order given.
ar_rects() {
    local all i
    all=$(wd_probe list)
    for i in "$@"; do awk -v h="${AR_HWND[$i]}" '$1 == h { sub(/^[^"]*"([^"\\]|\\.)*" /, ""); print $1, $2, $3, $4 }' <<<"$all"; done
}
ar_styles() {
    local all i
    all=$(wd_probe list)
    for i in "$@"; do awk -v h="${AR_HWND[$i]}" '$1 == h' <<<"$all" | grep -o 'style=0x[0-9A-F]*' | cut -d= -f2; done
}
ar_homes() { local i; for i in "$@"; do echo "${AR_HOME[$i]}"; done; }

# Waits until the notepads have the rectangles wanted (lines, in order).
ar_wait_rects() {  # wanted, then notepads
    local wanted=$1 got ar_which
    shift
    ar_which=("$@")
    wait_until 30 '[ "$(ar_rects "${ar_which[@]}")" == "$wanted" ]' >/dev/null && return 0
    got=$(ar_rects "$@")
    paste -d'|' <(printf '%s\n' "$@") <(echo "$wanted") <(echo "$got") |
        awk -F'|' '$2 != $3 { print "  note" $1 ": wanted " $2 ", got " $3 }'
    return 1
}

# --- WinDeck, unfolded -----------------------------------------------------------

(cd "$AR_DIR" && exec wine windeck.exe) >"$SCRATCH/arrange.log" 2>&1 &
AR_PID=$!
wd_track $AR_PID
AR_FORM=$(wd_wait_window TTaskMain 60000)
read -r AR_FX AR_FY _ <<<"$(wd_probe info "$AR_FORM" | value rect)"
double_click_at $((AR_FX + 40)) $((AR_FY + 9))  # unfolds and lists
wait_until 30 '[ -n "$(wd_probe children "$AR_FORM" | awk '\''$2 == "SysListView32" && / vis=1 /'\'')" ]'
AR_LIST=$(wd_probe children "$AR_FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')
read -r AR_LX AR_LY <<<"$(wd_probe origin "$AR_LIST")"

# The notepads' rows, in list order: the arrangement walks the rows so.
ar_row() { wd_probe list-items "$AR_LIST" | awk -v t="\"note$1.txt" 'index($0, t) { print $1; exit }'; }
ar_checked() { wd_probe list-items "$AR_LIST" | grep -o '^[0-9]* checked=1' | cut -d' ' -f1 | tr '\n' ' '; }
ar_in_row_order() {  # notepads -> the same, ordered by their rows
    local i
    for i in "$@"; do echo "$(ar_row "$i") $i"; done | sort -n | awk '{ print $2 }' | tr '\n' ' '
}

# The strip is drawn above the others (not left under a window that was
# activated after it): its title's caption colour shows.
ar_strip_drawn() {
    local back colour
    import -window root -crop "112x18+$AR_FX+$AR_FY" +repage "$SCRATCH/strip.png"
    back=0
    for colour in '#808080' '#3296FA'; do
        back=$((back + $(convert "$SCRATCH/strip.png" -alpha set -fuzz 12% -transparent "$colour" -alpha extract \
            -format '%[fx:round((1-mean)*w*h)]' info:)))
    done
    ((back > 1000))
}
ar_strip_shows() {
    wait_until 30 ar_strip_drawn && return 0
    echo "  the strip is hidden"
    return 1
}

# A picture of the desktop without a hint over it: the pointer leaves
# WinDeck for the bare desktop, and its hint window has gone.
ar_shot() {
    pointer_away 1000 700 "$AR_FORM" || echo "  a hint still shows in $1"
    shot "$1"
}

ar_click_row() {  # notepad: its check box
    local row
    row=$(ar_row "$1")
    [ -n "$row" ] || { echo "  no row for note$1"; return 1; }
    ar_strip_shows || return 1
    click_at $((AR_LX + 7)) $((AR_LY + 17 * row + 8))
}

ar_press() {  # caption
    local xy
    ar_strip_shows || return 1
    xy=$(button_centre "$AR_FORM" "$1")
    [ -n "$xy" ] || { echo "  no button $1"; return 1; }
    click_at $xy
}

ar_all_rows() {
    local i
    for i in "${AR_NOTES[@]}"; do [ -n "$(ar_row "$i")" ] || return 1; done
}
ar_listed() {
    wait_until 30 ar_all_rows && return 0
    wd_probe list-items "$AR_LIST" | sed 's/^/  /'
    return 1
}
check "arrange: the unfolded list holds the five notepads" ar_listed

# --- No check: the shell's own commands fail under Wine, WinDeck goes on ---

ar_no_box() {
    wait_until 30 '! wd_probe box 0' && return 0
    echo "  the box stays"
    return 1
}
ar_undo_off() { wd_probe children "$AR_FORM" | awk '$2 == "Button" && /"Undo"/' | grep -q 'enabled=0'; }
ar_shell_fails() {
    local pair caption method text
    for pair in "上下に並べて表示:TileHorizontally" "左右に並べて表示:TileVertically" \
        "重ねて表示:CascadeWindows"; do
        caption=${pair%%:*} method=${pair#*:}
        ar_press "$caption" || return 1
        text=$(wd_probe box 30000 | value text)
        [ "$method" == TileHorizontally ] && shot arrange-automation-error
        echo "  $caption: $text"
        [[ "$text" == "Shell.Application.1 $method: "?* ]] || return 1
        wd_probe answer ok 30000 >/dev/null
        ar_no_box || return 1
    done
    # None of them took, so there is nothing to undo: the refresh keeps
    # "Undo" disabled.
    wait_until 20 ar_undo_off || { echo "  Undo enabled"; return 1; }
    # Nothing moved, and WinDeck still takes commands.
    ar_wait_rects "$(ar_homes "${AR_NOTES[@]}")" "${AR_NOTES[@]}" &&
        same "$(wd_probe info "$AR_FORM" | value enabled)" 1 "WinDeck enabled" && kill -0 "$AR_PID"
}
check "arrange: without a check, tiling and cascade show the shell's error in a box, Undo stays off, and WinDeck goes on" \
    ar_shell_fails

# --- Tiling, cascade and undo of the checked windows -------------------------

# Checks or unchecks the notepads' rows; the checked rows must then be
# exactly those of the notepads given last.
ar_set_checks() {  # notepads to toggle -- notepads checked afterwards
    local i want=''
    while [ "$1" != -- ]; do ar_click_row "$1" || return 1; shift; done
    shift
    for i in "$@"; do want+="$(ar_row "$i")"$'\n'; done
    same "$(ar_checked)" "$(echo -n "$want" | sort -n | tr '\n' ' ')" "checked rows"
}

ar_tiled() {  # caption side-by-side shot-name notepads
    local caption=$1 side=$2 name=$3
    shift 3
    local order
    read -r -a order <<<"$(ar_in_row_order "$@")"
    ar_press "$caption" || return 1
    ar_wait_rects "$(ar_tiles ${#order[@]} "$side")" "${order[@]}" && ar_shot "$name"
}
# "Undo" is enabled by the refresh after it saw the checked windows move;
# pressed before, it would do nothing.
ar_undo_on() { wd_probe children "$AR_FORM" | awk '$2 == "Button" && /"Undo"/' | grep -q 'enabled=1'; }
ar_undone() {  # notepads
    wait_until 30 ar_undo_on >/dev/null || echo "  Undo still disabled"
    ar_press Undo && ar_wait_rects "$(ar_homes "$@")" "$@"
}

check "arrange: three checked rows" ar_set_checks 1 2 3 -- 1 2 3
check "arrange: three windows top to bottom take the layout's cells" \
    ar_tiled "上下に並べて表示" 0 arrange-3-top-to-bottom 1 2 3
check "arrange: Undo puts the three back where they were when checked" ar_undone 1 2 3
check "arrange: three windows side by side, then Undo" \
    eval 'ar_tiled "左右に並べて表示" 1 arrange-3-side-by-side 1 2 3 && ar_undone 1 2 3'

check "arrange: five checked rows" ar_set_checks 4 5 -- 1 2 3 4 5
check "arrange: five windows top to bottom (two cells left, three right), then Undo" \
    eval 'ar_tiled "上下に並べて表示" 0 arrange-5-top-to-bottom 1 2 3 4 5 && ar_undone 1 2 3 4 5'
check "arrange: five windows side by side, then Undo" \
    eval 'ar_tiled "左右に並べて表示" 1 arrange-5-side-by-side 1 2 3 4 5 && ar_undone 1 2 3 4 5'

ar_cascaded() {  # notepads
    local order
    read -r -a order <<<"$(ar_in_row_order "$@")"
    ar_press "重ねて表示" || return 1
    ar_wait_rects "$(ar_cascade ${#order[@]})" "${order[@]}" && ar_shot arrange-4-cascade
}
check "arrange: four checked rows" ar_set_checks 5 -- 1 2 3 4
check "arrange: four windows cascade from the left, then Undo" eval 'ar_cascaded 1 2 3 4 && ar_undone 1 2 3 4'

# --- Maximize, restore, minimize the checked windows -----------------------

# Waits until every notepad's style has (or lacks) a bit.
ar_styles_have() {  # bit 1|0 notepads
    local bit=$1 want=$2 s
    shift 2
    for s in $(ar_styles "$@"); do ((((s & bit) != 0) == want)) || return 1; done
}
ar_wait_style() {  # bit 1|0 notepads
    local bit=$1 want=$2 ar_which
    shift 2
    ar_which=("$@")
    wait_until 30 'ar_styles_have "$bit" "$want" "${ar_which[@]}"' && return 0
    echo "  styles $(ar_styles "$@" | tr '\n' ' ')"
    return 1
}

ar_maximized() {
    ar_press "選択して最大化" && ar_wait_style 0x01000000 1 1 2 3 4 || return 1
    # Each covers the work area, the frame beyond the screen's edges.
    local l t r b
    while read -r l t r b; do
        ((l <= 0 && t <= 0 && r >= AR_W && b >= AR_BT && b < AR_BB)) || { echo "  maximized at $l $t $r $b"; return 1; }
    done <<<"$(ar_rects 1 2 3 4)"
    ar_strip_shows && ar_shot arrange-maximized
}
check "arrange: 選択して最大化 maximizes the checked windows, the strip stays above them" ar_maximized
check "arrange: 選択して戻す restores them to their places" \
    eval 'ar_press "選択して戻す" && ar_wait_style 0x01000000 0 1 2 3 4 && ar_wait_rects "$(ar_homes 1 2 3 4)" 1 2 3 4'
check "arrange: 選択して最小化 minimizes them, 選択して戻す brings them back" \
    eval 'ar_press "選択して最小化" && ar_wait_style 0x20000000 1 1 2 3 4 && ar_shot arrange-minimized &&
        ar_press "選択して戻す" && ar_wait_style 0x20000000 0 1 2 3 4 && ar_wait_rects "$(ar_homes 1 2 3 4)" 1 2 3 4'

# --- No check: minimize all and back (Win+M does nothing under Wine) -------

# A button of WinDeck bears this caption, once the program has shown what
# the press changed.
ar_has_caption() { [ -n "$(child "$AR_FORM" Button "$1")" ]; }
ar_caption_is() { eventually ar_has_caption "$1" || { echo "  no button $1"; return 1; }; }
ar_all_checked() { same "$(ar_checked | wc -w)" "$(wd_probe list-items "$AR_LIST" | value count)" "checked rows"; }
ar_none_checked() { same "$(ar_checked)" "" "checked rows"; }
ar_minimize_all() {
    # All rows checked, then none: the select-all button both ways.
    ar_press "全て選択" && ar_caption_is "全て解除" || return 1
    eventually ar_all_checked || return 1
    ar_press "全て解除" && eventually ar_none_checked && ar_caption_is "全て最小化" || return 1
    ar_press "全て最小化" && ar_caption_is "元のｻｲｽﾞに戻す" || return 1
    ar_press "元のｻｲｽﾞに戻す" && ar_caption_is "全て最小化"
}
check "arrange: 全て最小化 without a check turns into 元のｻｲｽﾞに戻す and back" ar_minimize_all

# --- As it was: the notepads and WinDeck go -----------------------------------

ar_close_all() {
    local i
    for i in "${AR_NOTES[@]}"; do wd_probe close "${AR_HWND[$i]}"; done
    for i in "${AR_NOTES[@]}"; do wd_probe wait-gone "${AR_HWND[$i]}" 30000 || { echo "  note$i stays"; return 1; }; done
    click_at $(button_centre "$AR_FORM" x)
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$AR_PID" 2>/dev/null' || return 1
    click_at 300 300  # the desktop's notepad is active again, as before
}
check "arrange: the notepads close, WinDeck ends" ar_close_all
