# The title strip, the tray icon and the About box: folding and unfolding,
# hiding with "H" and showing again from the tray icon, the "x" button's
# menu, the About box, switching the tray icon off and on, and the title
# menu on the tray icon. Sourced by run.sh; starts and ends its own WinDeck.

# The pointer off every window that could show a hover or a tip.
point_at 700 720
shot 30-before-titlestrip
windeck_start
point_at 700 720

# The tray icon: what changed in the notification area since WinDeck came.
TRAY_X=880
tray_box() { convert "$SHOTS/30-before-titlestrip.png" "$SHOTS/$1.png" -compose difference -composite \
    -crop "$((1024 - TRAY_X))x20+$TRAY_X+748" +repage -threshold 0 -format '%@' info:; }
tray_diff() { region_diff 30-before-titlestrip "$1" "$TRAY_X" 748 $((1024 - TRAY_X)) 20; }
ICON_X= ICON_Y=
tray_icon_shows() {
    local box
    box=$(tray_box 31-strip)
    echo "  the notification area changed in $box"
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    (( w >= 10 && w <= 18 && h >= 10 && h <= 18 )) || { echo "  not an icon's size"; return 1; }
    ICON_X=$((TRAY_X + x + w / 2)) ICON_Y=$((748 + y + h / 2))
    # The icon's own colours: the maroon and yellow of the title strip.
    (( $(count_color 31-strip $((TRAY_X + x)) $((748 + y)) "$w" "$h" '#800000') > 20 )) || { echo "  no maroon in it"; return 1; }
}
# The taskbar draws the icon some time after WinDeck added it.
wait_until 30 'shot 31-strip && tray_icon_shows' >/dev/null
check "titlestrip: the tray icon shows in the notification area" tray_icon_shows

rect() { wd_probe info "$FORM" | value rect; }
fold_unfold() {
    same "$(rect)" "100 100 285 118" "folded at start" || return 1
    double_click_at 150 109
    wait_until 20 '[ "$(rect)" = "100 100 285 425" ]'
    same "$(rect)" "100 100 285 425" "after a double click" || return 1
    local list count
    list=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && $6 - $4 == 178 { print $1 }' | head -1)
    count=$(wd_probe list-items "$list" | value count)
    echo "  $count rows listed"
    (( count >= 2 )) || return 1
    point_at 700 720
    wd_probe settle "$FORM" >/dev/null
    shot 32-unfolded
    double_click_at 150 109
    wait_until 20 '[ "$(rect)" = "100 100 285 118" ]'
    same "$(rect)" "100 100 285 118" "after a second double click"
}
check "titlestrip: a double click unfolds the form to 325 pixels and lists, a second folds it to 18" fold_unfold

visible() { wd_probe info "$FORM" | value visible; }
hide_and_show() {
    [ -n "$ICON_X" ] || { echo "  no tray icon"; return 1; }
    click_at $(button_centre "$FORM" H)
    wait_until 20 '[ "$(visible)" = 0 ]' || { echo "  still visible"; return 1; }
    click_at "$ICON_X" "$ICON_Y"
    wait_until 20 '[ "$(visible)" = 1 ]' || { echo "  not shown again"; return 1; }
    pointer() { xdotool getmouselocation | awk '{ print $1, $2 }' | tr -d 'xy:'; }
    wait_until 20 '[ "$(pointer)" = "105 105" ]'
    same "$(pointer)" "105 105" "pointer" &&
        same "$(wd_probe foreground | awk '{ print $1 }')" "$FORM" "active window"
}
check "titlestrip: H hides the form, the tray icon shows it again with the pointer 5 pixels inside" hide_and_show

# The open popup menu's line of "wdprobe list".
menu_line() { wd_probe list | grep ' #32768 .* vis=1 ' | head -1; }
# Rows of a menu's inside drawn as a separator: a line of the menu's grey
# over nearly its whole width.
separator_rows() {  # shot l t r b
    local w=$(($4 - $2 - 6)) h=$(($5 - $3 - 6))
    convert "$SHOTS/$1.png" -crop "${w}x$h+$(($2 + 3))+$(($3 + 3))" +repage -fuzz 5% \
        -fill black +opaque '#A6A6A6' -fill white -opaque '#A6A6A6' -scale "1x$h!" -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $3 + 0 > 180 { n++ } END { print n + 0 }'
}
# Whether a screenshot shows the open menu drawn: its white face with
# black captions (a menu just mapped shows what lay under it).
ts_menu_drawn() {  # shot
    local l t r b w h white black
    read -r l t r b <<<"$(menu_line | rect_of)"
    [ -n "$b" ] || return 1
    w=$((r - l - 6)) h=$((b - t - 6))
    white=$(count_color "$1" $((l + 3)) $((t + 3)) "$w" "$h" '#FFFFFF')
    black=$(count_color "$1" $((l + 3)) $((t + 3)) "$w" "$h" '#000000')
    (( white * 10 > w * h * 7 && black > 300 ))
}
# Keys to WinDeck's open menu or box, then a wait until WinDeck handled them.
ts_keys() { keys_to "$FORM" "$@"; }
# The "x" button's menu, opened with the right button once WinDeck has
# taken the pointer's move there.
open_form_menu() {
    point_at $(button_centre "$FORM" x)
    xdotool click 3
    wait_until 30 '[ -n "$(menu_line)" ]'
}
form_menu() {
    open_form_menu || { echo "  no menu"; return 1; }
    wait_until 30 'shot 33-form-menu && ts_menu_drawn 33-form-menu' || { echo "  the menu is not drawn"; ts_keys Escape; return 1; }
    local l t r b
    read -r l t r b <<<"$(menu_line | rect_of)"
    echo "  menu at $l $t $r $b"
    (( b - t > 50 && r - l > 60 )) || { echo "  too small for four items"; return 1; }
    same "$(separator_rows 33-form-menu "$l" "$t" "$r" "$b")" 0 "separators" || return 1
    ts_keys Escape
    wait_until 30 '[ -z "$(menu_line)" ]' || { echo "  Escape left it open"; return 1; }
    # 終了(&X) asks, as the x button does; No keeps WinDeck: it still runs
    # once the box is gone and WinDeck has handled what came after.
    open_form_menu && ts_keys x
    same "$(wd_probe answer no 30000 | value text)" "WinDeckを終了して宜しいですか?" "question" || return 1
    wait_until 30 '! wd_probe box 0' >/dev/null || { echo "  the box stays"; return 1; }
    wd_probe settle "$FORM" >/dev/null
    kill -0 "$WINDECK"
}
check "titlestrip: the x button's right button opens its menu; 終了 asks" form_menu

# A pixel of the last screenshot as "r g b".
pixel() { convert "$SHOTS/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
near() {  # "r g b" "r g b"
    local a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    local i
    for i in 0 1 2; do (( ${a[i]} - ${b[i]} <= 6 && ${b[i]} - ${a[i]} <= 6 )) || return 1; done
}

ABOUT=
# Whether the About box shows drawn in a screenshot: the foot of its
# margin's gradient and the icon.
ts_about_drawn() {  # shot
    local ox oy
    read -r ox oy <<<"$(wd_probe origin "$ABOUT")"
    near "$(pixel "$1" $((ox + 3)) $((oy + 166)))" "0 251 251" &&
        (( $(count_color "$1" $((ox + 16)) $((oy + 16)) 32 32 '#800000') > 100 ))
}
about_opens() {
    open_form_menu || { echo "  no menu"; return 1; }
    ts_keys a  # ﾊﾞｰｼﾞｮﾝ情報(&A)...
    ABOUT=$(wd_wait_window TAboutBox 30000) || { echo "  no About box"; return 1; }
    point_at 700 720
    wait_until 30 'shot 34-about && ts_about_drawn 34-about' || echo "  the About box does not look drawn"
    local info w h l t r b
    info=$(wd_probe info "$ABOUT")
    same "$(value title <<<"$info")" "DAXO WinDeck バージョン情報" "caption" &&
        same "$(value client <<<"$info")" "226 168" "client size" &&
        same "$(wd_probe info "$FORM" | value enabled)" 0 "main form enabled while it shows" || return 1
    read -r l t r b <<<"$(value rect <<<"$info")"
    w=$((r - l)) h=$((b - t))
    same "$l $t" "$(((1024 - w) / 2)) $(((768 - h) / 2))" "top-left corner (centred on the screen)"
}
check "titlestrip: ﾊﾞｰｼﾞｮﾝ情報 opens the About box, centred, with its caption" about_opens

about_looks_right() {
    [ -n "$ABOUT" ] || return 1
    local ox oy y got want
    read -r ox oy <<<"$(wd_probe origin "$ABOUT")"
    # The left margin: black at the top to the main form's aqua at the
    # bottom, row y in 255 * y / 168.
    for y in 2 42 84 126 166; do
        got=$(pixel 34-about $((ox + 3)) $((oy + y)))
        want="0 $((255 * y / 168)) $((255 * y / 168))"
        echo "  row $y: $got (wanted $want)"
        near "$got" "$want" || return 1
    done
    # The program's icon (maroon and yellow) in the panel's top-left.
    local icon
    icon=$(count_color 34-about $((ox + 16)) $((oy + 16)) 32 32 '#800000')
    echo "  icon: $icon maroon pixels"
    (( icon > 100 )) || return 1
    # The links: red, underlined (a red row nearly the label's width).
    local name l t r b red share
    for name in "mailto:windeck@example.org" "https://windeck.example.org/"; do
        read -r l t r b <<<"$(child "$ABOUT" WinDeckArea "$name" | rect_of)"
        red=$(count_color 34-about "$l" "$t" $((r - l)) $((b - t)) '#FF0000')
        share=$(convert "$SHOTS/34-about.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage -fuzz 20% \
            -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -scale "1x$((b - t))!" \
            -format '%[fx:int(100*maxima.r)]' info:)
        echo "  $name: $red red pixels, its reddest row $share % of its width"
        (( red > 100 && share > 70 )) || return 1
    done
}
check "titlestrip: the About box: gradient from black to the form's colour, icon, red links" about_looks_right

greeting() {
    local user
    user=$(wd_probe user)
    same "$(wd_probe children "$ABOUT" | grep -o '"[^"]*ご使用有難うございます m(__)m"')" \
        "\"$user 様\\r\\nご使用有難うございます m(__)m\"" "greeting"
}
check "titlestrip: the About box greets the user" greeting

# The product and the version that CMakeLists.txt keeps, which the version
# resource carries too.
about_version() {
    local version kids
    version=$(sed -n 's/^project(WinDeck VERSION \([0-9][0-9.]*\).*/\1/p' "$WD_ROOT/CMakeLists.txt")
    kids=$(wd_probe children "$ABOUT")
    grep -qF '"DAXO WinDeck for Windows"' <<<"$kids" && grep -qF "\"Version $version\"" <<<"$kids" ||
        { echo "  wanted Version $version in: $(grep -o '"[^"]*"' <<<"$kids" | tr '\n' ' ')"; return 1; }
}
check "titlestrip: the About box shows the product and the version of CMakeLists.txt" about_version

about_ok() {
    wd_probe click "$ABOUT" OK >/dev/null
    wait_until 30 '[ "$(wd_probe info "$ABOUT" | value visible)" = 0 ]' || { echo "  still shown"; return 1; }
    same "$(wd_probe info "$FORM" | value enabled)" 1 "main form enabled again" || return 1
    # Once more; Enter presses the default button OK. The key goes to the
    # active window: it must be the box, and the box must have taken its
    # activation.
    open_form_menu && ts_keys a
    wait_until 30 '[ "$(wd_probe info "$ABOUT" | value visible)" = 1 ]' || { echo "  not shown again"; return 1; }
    wait_until 30 '[ "$(wd_probe foreground | awk "{ print \$1 }")" = "$ABOUT" ]' || echo "  the About box is not the active window"
    wd_probe settle "$ABOUT" >/dev/null
    ts_keys Return
    wait_until 30 '[ "$(wd_probe info "$ABOUT" | value visible)" = 0 ]' || { echo "  Enter left it open"; return 1; }
}
check "titlestrip: OK closes the About box, and Enter presses OK" about_ok

tray_switch() {
    open_form_menu && ts_keys s  # ﾄﾚｲｱｲｺﾝ表示(&S)
    point_at 700 720
    # The taskbar redraws its notification area after WinDeck's request.
    wait_until 30 'shot 35-tray-off && [ "$(tray_diff 35-tray-off)" = 0 ]'
    same "$(tray_diff 35-tray-off)" 0 "differing pixels of the notification area with the icon off" || return 1
    open_form_menu && ts_keys s
    point_at 700 720
    wait_until 30 'shot 36-tray-on && [ "$(tray_box 36-tray-on)" = "$(tray_box 31-strip)" ]'
    same "$(tray_box 36-tray-on)" "$(tray_box 31-strip)" "the icon's place when on again"
}
check "titlestrip: ﾄﾚｲｱｲｺﾝ表示 switches the tray icon off and on" tray_switch

title_menu_on_tray() {
    point_at "$ICON_X" "$ICON_Y"
    xdotool click 3
    wait_until 30 '[ -n "$(menu_line)" ]' || { echo "  no menu"; return 1; }
    point_at 700 720  # off the icon: its tip goes
    wait_until 30 '! hint_showing' || echo "  the icon's tip stays"
    wait_until 30 'shot 37-title-menu && ts_menu_drawn 37-title-menu' || { echo "  the menu is not drawn"; return 1; }
    local l t r b dx dy
    read -r l t r b <<<"$(menu_line | rect_of)"
    echo "  menu at $l $t $r $b, pointer at $ICON_X $ICON_Y"
    # It opens at the pointer, moved only as far as it takes to stay in the
    # work area above the taskbar.
    dx=$(( ICON_X < l ? l - ICON_X : ICON_X > r ? ICON_X - r : 0 ))
    dy=$(( ICON_Y < t ? t - ICON_Y : ICON_Y > b ? ICON_Y - b : 0 ))
    (( (dx <= 2 || r == 1024) && (dy <= 2 || b == 748) && dx <= 20 && dy <= 20 )) || { echo "  not at the pointer"; return 1; }
    (( b - t > 150 )) || { echo "  too small for the title menu"; return 1; }
    same "$(separator_rows 37-title-menu "$l" "$t" "$r" "$b")" 3 "separators (N1, N2, N3)" || return 1
    ts_keys Escape
    wait_until 30 '[ -z "$(menu_line)" ]'
}
check "titlestrip: a right click on the tray icon opens the title menu at the pointer" title_menu_on_tray

titlestrip_ends() {
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    # The taskbar takes the icon away once it notices WinDeck is gone.
    wait_until 30 'shot 38-after-titlestrip && [ "$(tray_diff 38-after-titlestrip)" = 0 ]'
    same "$(tray_diff 38-after-titlestrip)" 0 "differing pixels of the notification area"
}
check "titlestrip: WinDeck ends, and its tray icon goes" titlestrip_ends

# A place where no screen shows the form. The start keeps the stored place;
# asked to show, the form comes wholly onto the work area (1024 × 748 above
# the taskbar), moved the least; the display made smaller under it brings it
# back as well. The new place is written with the next save (the close).
TS_INI="$WD_BUILD/windeck.ini"
ts_stored() { tr -d '\r' <"$TS_INI" | grep -E '^(Left|Top)=' | tr '\n' ' '; }
# The strip drawn at a place of a screenshot: its caption colours over most
# of the part left of its buttons (112 × 18).
ts_strip_drawn() {  # shot x y
    local back
    back=$(strip_pixels "$1" "$2" "$3" 112 18)
    echo "  $back pixels of a caption colour at $2 $3"
    (( back > 1000 ))
}
# Each way of asking to see it, and the rectangle it then has.
ts_ask_tray() { click_at "$ICON_X" "$ICON_Y"; }
ts_ask_corner() { xdotool mousemove 0 0; }
ts_ask_hotkey() { keys_to "$FORM" ctrl+alt+w; }
lost_form_comes_back() {  # way, the rectangle wanted, shot
    printf '[Setting]\r\nLeft=1500\r\nTop=900\r\nHotKey=Ctrl+Alt+W\r\n' >"$TS_INI"
    windeck_start
    same "$(rect)" "1500 900 1685 918" "at start, the stored place" || return 1
    point_at 700 720
    # The icon comes back where it was, once the taskbar has drawn it.
    wait_until 30 'shot 39-lost && [ "$(tray_box 39-lost)" = "$(tray_box 31-strip)" ]' ||
        { echo "  the tray icon is not where it was: $(tray_box 39-lost)"; return 1; }
    local want=$2 left top
    "ts_ask_$1"
    wait_until 20 '[ "$(rect)" = "$want" ]'
    same "$(rect)" "$want" "after the $1" && same "$(visible)" 1 "visible" || return 1
    point_at 700 720
    wd_probe settle "$FORM" >/dev/null
    read -r left top _ <<<"$want"
    wait_until 30 "shot $3 && ts_strip_drawn $3 $left $top" || return 1
    same "$(ts_stored)" "Left=1500 Top=900 " "stored before the close" || return 1
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    same "$(ts_stored)" "Left=$left Top=$top " "stored at the close"
}
check "titlestrip: a place stored off the screen is kept at start; the tray icon brings the form onto it" \
    lost_form_comes_back tray "839 730 1024 748" 40-lost-tray
check "titlestrip: the top-left corner brings a form stored off the screen onto it" \
    lost_form_comes_back corner "839 730 1024 748" 41-lost-corner
check "titlestrip: the hotkey brings a form stored off the screen onto it, unfolded" \
    lost_form_comes_back hotkey "839 423 1024 748" 42-lost-hotkey

display_change_brings_back() {
    printf '[Setting]\r\nLeft=830\r\nTop=100\r\n' >"$TS_INI"
    windeck_start
    same "$(rect)" "830 100 1015 118" "at start" || return 1
    same "$(wd_probe display-size 800 600)" "changed 0" "the display made 800 × 600" || return 1
    wait_until 20 '[ "$(rect)" = "615 100 800 118" ]'
    same "$(rect)" "615 100 800 118" "after the change" || return 1
    point_at 400 300
    wd_probe settle "$FORM" >/dev/null
    wait_until 30 'shot 43-display-800x600 && ts_strip_drawn 43-display-800x600 615 100' || return 1
    # Unfolded it stays on the smaller screen, above its taskbar at 580.
    double_click_at 650 109
    wait_until 20 '[ "$(rect)" = "615 100 800 425" ]'
    same "$(rect)" "615 100 800 425" "unfolded" || return 1
    same "$(ts_stored)" "Left=830 Top=100 " "stored before the close" || return 1
    windeck_end || { echo "  WinDeck did not end"; return 1; }
    same "$(ts_stored)" "Left=615 Top=100 " "stored at the close"
}
check "titlestrip: the display made 800 × 600 under the form at 830 brings it back onto the screen" \
    display_change_brings_back
wd_probe display-size 1024 768 >/dev/null
rm -f "$TS_INI"
