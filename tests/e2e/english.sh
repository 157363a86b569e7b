# WinDeck in English ("[Setting] Language=en"), at the suite's DPI (96, or
# 144 for english144): every page, menu, form and box once, each on a
# screenshot; no text of WinDeck's own with a Japanese character; every
# text of every control inside it, measured in the control's own font by
# the probe's hook (wdprobe fit) in each mode that changes a caption; the
# "English" item of the "x" menu switching every text back to today's
# Japanese ones and taking the key out of the settings file, and on again.
# Sourced by suite.sh; starts and ends its own WinDeck.

EN_DPI=${WD_SUITE_DPI:-96}
EN_INI="$WD_BUILD/windeck.ini"
EN_SHOT=0
# Screenshots numbered in their order, the DPI in their name.
en_shot() { EN_SHOT=$((EN_SHOT + 1)); shot "$(printf 'en%d-%02d-%s' "$EN_DPI" "$EN_SHOT" "$1")"; }

# A Japanese character: kana (half-width ones too), ideographs, the
# full-width forms and the Japanese punctuation.
en_japanese() { LC_ALL=C.UTF-8 grep -P '[\x{3000}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}]'; }
en_no_japanese() {  # what, lines
    local found
    found=$(en_japanese <<<"$2")
    [ -z "$found" ] && return 0
    echo "  Japanese in $1:"
    head -8 <<<"$found" | sed 's/^/    /'
    return 1
}
# The texts of a window's controls, as "class text" lines, without the
# fields (what the user typed) and the lists (other programs' titles).
en_texts() { wd_probe children "$1" | awk '$2 != "Edit" && $2 != "SysListView32"' | sed -E 's/^[^ ]+ ([^ ]+) ("([^"\\]|\\.)*").*/\1 \2/'; }

# Every text of WinDeck's windows measured in a state, kept for the check
# at the end (fit-DPI-STATE.txt beside the screenshots).
en_fits() {  # state
    local out
    out=$(wd_probe fit "$FORM" 30000)
    printf '%s\n' "$out" >"$SHOTS/fit-$EN_DPI-$1.txt"
    [ -n "$out" ] || { echo "  nothing measured in $1"; return 1; }
    echo "  $1: $(grep -c '^fits ' <<<"$out") texts fit, $(grep -c '^cut ' <<<"$out") cut at $EN_DPI DPI"
}
# The cut texts of the files, as "class "text"" lines.
en_cut() { cat "$@" 2>/dev/null | grep '^cut ' | sed -E 's/^cut ([^ ]+ "([^"\\]|\\.)*").*/\1/' | LC_ALL=C sort -u; }

printf '[Setting]\r\nLanguage=en\r\nLeft=300\r\nTop=40\r\n' >"$EN_INI"
point_at 700 720
windeck_start

EN_TITLE=
en_unfold() {
    EN_TITLE=$(child "$FORM" WinDeckArea "DAXO WinDeck" | centre_of)
    [ -n "$EN_TITLE" ] || { echo "  no title strip"; return 1; }
    local l t r b
    double_click_at $EN_TITLE
    wait_until 30 'read -r l t r b <<<"$(wd_probe info "$FORM" | value rect)"; (( b - t > 300 ))' || return 1
    point_at 700 720
    wd_probe settle "$FORM" >/dev/null
    en_shot task-bar
    en_no_japanese "the form" "$(en_texts "$FORM")"
}
check "english: the form unfolds with no Japanese text on any page" en_unfold

# The pages, each shown once.
en_page() {  # number, name
    choose_tab "$1" 'wd_probe settle "$FORM" >/dev/null' >/dev/null
    point_at 700 720
    en_shot "$2"
}
en_pages() {
    en_page 1 launcher && en_page 2 setting && en_page 0 task-bar-again &&
        en_no_japanese "the pages" "$(en_texts "$FORM")"
}
check "english: the Launcher and Setting pages show, with no Japanese text" en_pages
# The controls of a page are made when it first shows: now all are there.
en_fits all-windows

EN_LIST=
px() { echo $((($1 * EN_DPI + 48) / 96)); }
# The window list: 178 design pixels wide.
en_list() { wd_probe children "$FORM" | awk -v w="$(px 178)" '$2 == "SysListView32" && $6 - $4 == w { print $1; exit }'; }
en_selection() {
    EN_LIST=$(en_list)
    wd_probe set-check "$EN_LIST" 0 1 >/dev/null
    wait_until 30 '[ -n "$(button_centre "$FORM" Close)" ]' || { echo "  no Close button"; return 1; }
    point_at 700 720
    en_shot selection
    en_no_japanese "the selection mode" "$(en_texts "$FORM")"
}
check "english: a checked row turns the buttons to their selection captions" en_selection
en_fits selection

# --- The menus, read from inside WinDeck's thread ----------------------------

en_menu_line() { wd_probe list | grep ' #32768 .* vis=1 ' | head -1; }
EN_MENU=
en_read_menu() { EN_MENU=$(wd_probe menu "$FORM" 3000) && [ -n "$EN_MENU" ] && [ "$EN_MENU" != "no menu" ]; }
# Opens a menu with a click at a point, reads it with its submenus,
# takes its screenshot and closes it.
en_menu() {  # name, button (1 left, 2 middle, 3 right), x y
    [ -n "${4:-}" ] || { echo "  nowhere to open the $1 menu"; return 1; }
    point_at "$3" "$4"
    xdotool click "$2"
    wait_until 30 en_read_menu >/dev/null || { echo "  no $1 menu"; return 1; }
    sleep 0.3
    en_shot "menu-$1"
    keys_to "$FORM" Escape
    wait_until 30 '[ -z "$(en_menu_line)" ]' >/dev/null || keys_to "$FORM" Escape
    echo "$EN_MENU" | sed 's/^/    /'
    en_no_japanese "the $1 menu" "$EN_MENU"
}
en_centre() { button_centre "$FORM" "$1"; }  # a button that shows, by caption
en_rows_menu() {
    local x y
    read -r x y <<<"$(wd_probe origin "$EN_LIST")"
    en_menu rows 3 $((x + 60)) $((y + $(px 8)))
}
en_menus() {
    local ok=0
    en_menu x 3 $(en_centre x) || ok=1
    grep -qx 'on checked &English' <<<"$EN_MENU" || { echo "  no checked English item"; ok=1; }
    en_menu title 3 $EN_TITLE || ok=1
    en_menu small 3 $(en_centre ▼) || ok=1
    en_menu open 3 $(en_centre △) || ok=1
    en_menu cascade 3 $(en_centre Cascade) || ok=1
    en_menu select-all 3 $(en_centre "Select All") || ok=1
    en_menu my-group 3 $(en_centre MG) || ok=1
    en_menu groups 3 $(en_centre G) || ok=1
    en_rows_menu || ok=1
    return $ok
}
check "english: the x, title, ▼, △, cascade, selection, group and row menus have no Japanese item" en_menus

en_launcher_menus() {
    choose_tab 1 'wd_probe settle "$FORM" >/dev/null' >/dev/null
    local ok=0 folders button
    folders=$(wd_probe children "$FORM" | awk '$2 == "SysListView32" && / vis=1 / { print $1; exit }')
    en_menu folders 3 $(wd_probe children "$FORM" | grep "^$folders " | centre_of) || ok=1
    button=$(wd_probe children "$FORM" | awk '$2 == "Button" && / ex=0x00000010 / && / vis=1 /' | head -1)
    en_menu launcher 2 $(centre_of <<<"$button") || ok=1
    return $ok
}
check "english: the folder list's and the launch buttons' menus have no Japanese item" en_launcher_menus

# --- The forms and boxes -----------------------------------------------------

en_box() { wd_probe list | awk '$2 == "#32770" && / vis=1 / { print $1; exit }'; }
EN_TEXT=
en_answer() {  # answer, shot: the box's text (EN_TEXT) once it shows
    EN_TEXT=
    wait_until 30 '[ -n "$(en_box)" ]' >/dev/null || { echo "  no box"; return 1; }
    en_shot "$2"
    EN_TEXT=$(wd_probe answer "$1" 30000 | value text)
}
en_dialog() {
    local button x y dialog text
    button=$(wd_probe children "$FORM" | awk '$2 == "Button" && / ex=0x00000010 / && / vis=1 /' | head -1)
    read -r x y <<<"$(centre_of <<<"$button")"
    point_at "$x" "$y"
    xdotool click 3
    dialog=$(wd_wait_window TLaunchSettingsDialog 30000 | handle_of) || { echo "  no dialog"; return 1; }
    wd_probe settle "$dialog" >/dev/null
    en_shot dialog
    local ok=0
    en_no_japanese "the dialog" "$(wd_probe info "$dialog" | value title; en_texts "$dialog")" || ok=1
    en_fits dialog || ok=1
    en_no_japanese "the dialog's list" "$(grep ComboBox "$SHOTS/fit-$EN_DPI-dialog.txt")" || ok=1
    # OK with no path: the box that says one is needed.
    wd_probe click "$dialog" OK >/dev/null
    en_answer ok box-path
    text=$EN_TEXT
    echo "  box: $text"
    en_no_japanese "the box" "$text" || ok=1
    [ -n "$text" ] || ok=1
    wd_probe click "$dialog" Cancel >/dev/null
    wait_until 30 '! wd_probe list | grep -q " TLaunchSettingsDialog .* vis=1 "' || { echo "  the dialog stays"; ok=1; }
    return $ok
}
check "english: the launch settings dialog and its box in English" en_dialog

en_about() {
    choose_tab 0 'wd_probe settle "$FORM" >/dev/null' >/dev/null
    point_at $(en_centre x)
    xdotool click 3
    wait_until 30 '[ -n "$(en_menu_line)" ]' >/dev/null || { echo "  no menu"; return 1; }
    keys_to "$FORM" a
    local about
    about=$(wd_wait_window TAboutBox 30000 | handle_of) || { echo "  no About box"; return 1; }
    point_at 700 720
    wd_probe settle "$about" >/dev/null
    en_shot about
    local ok=0
    en_no_japanese "the About box" "$(wd_probe info "$about" | value title; en_texts "$about")" || ok=1
    en_fits about || ok=1
    wd_probe click "$about" OK >/dev/null
    wait_until 30 '! wd_probe list | grep -q " TAboutBox .* vis=1 "' || ok=1
    return $ok
}
check "english: the About box, in English" en_about

en_exit_question() {
    click_at $(en_centre x)
    en_answer no box-exit
    same "$EN_TEXT" "Quit WinDeck?" "question" || return 1
    wait_until 30 '[ -z "$(en_box)" ]' >/dev/null
    wd_probe settle "$FORM" >/dev/null
    kill -0 "$WINDECK"
}
check "english: the x button asks in English, and No keeps WinDeck" en_exit_question

# --- Back to Japanese from the menu, and on again -----------------------------

en_choose_english() {
    point_at $(en_centre x)
    xdotool click 3
    wait_until 30 en_read_menu >/dev/null || { echo "  no menu"; return 1; }
    keys_to "$FORM" e
    wait_until 30 '[ -z "$(en_menu_line)" ]' >/dev/null
    wd_probe settle "$FORM" >/dev/null
}
en_key() { tr -d '\r' <"$EN_INI" | grep '^Language='; }
EN_SWITCHED=
en_to_japanese() {
    wd_probe set-check "$EN_LIST" 0 0 >/dev/null
    wait_until 30 '[ -n "$(en_centre "Refresh List")" ]' >/dev/null
    en_choose_english || return 1
    wait_until 30 '[ -n "$(en_centre リストアップ)" ]' || { echo "  no リストアップ"; return 1; }
    point_at 700 720
    en_shot japanese
    EN_SWITCHED=$(en_texts "$FORM" | LC_ALL=C sort)
    en_fits japanese
    same "$(en_key)" "" "the Language key" || return 1
    point_at $(en_centre x)
    xdotool click 3
    wait_until 30 en_read_menu >/dev/null || { echo "  no menu"; return 1; }
    keys_to "$FORM" Escape
    grep -qx 'on &English' <<<"$EN_MENU" && grep -qxF 'on ﾊﾞｰｼﾞｮﾝ情報(&A)...' <<<"$EN_MENU" ||
        { echo "  the x menu:"; sed 's/^/    /' <<<"$EN_MENU"; return 1; }
    en_choose_english && wait_until 30 '[ -n "$(en_centre "Refresh List")" ]' || { echo "  not English again"; return 1; }
    same "$(en_key)" "Language=en" "the Language key" || return 1
    en_shot english-again
    en_no_japanese "the form" "$(en_texts "$FORM")"
}
check "english: the menu's English item switches every text to Japanese and back, and writes the key" en_to_japanese

# Every English text inside its control; those cut in Japanese too (texts
# the languages share: the colour names, the opacity, the address) are only
# listed.
en_all_fit() {
    local english japanese
    english=$(en_cut "$SHOTS"/fit-$EN_DPI-{all-windows,selection,dialog,about}.txt)
    japanese=$(en_cut "$SHOTS/fit-$EN_DPI-japanese.txt")
    local both
    both=$(LC_ALL=C comm -12 <(echo "$english") <(echo "$japanese") | grep .)
    [ -n "$both" ] && { echo "  cut in both languages:"; sed 's/^/    /' <<<"$both"; }
    local only
    only=$(LC_ALL=C comm -23 <(echo "$english") <(echo "$japanese") | grep .)
    [ -z "$only" ] && return 0
    echo "  cut in English at $EN_DPI DPI:"
    grep -hF -f <(echo "$only" | sed 's/^[^ ]* //') "$SHOTS"/fit-$EN_DPI-*.txt | grep '^cut ' | LC_ALL=C sort -u | sed 's/^/    /'
    return 1
}
check "english: every English text fits its control at the suite's DPI, measured in its font" en_all_fit

# Today's Japanese texts: those of a WinDeck started without the key, on
# the same pages.
en_today() {
    [ -n "$EN_SWITCHED" ] || return 1
    en_choose_english && wait_until 30 '[ -z "$(en_key)" ]' || return 1
    windeck_end || return 1
    windeck_start || return 1
    double_click_at $(child "$FORM" WinDeckArea "DAXO WinDeck" | centre_of)
    wait_until 30 '[ -n "$(en_centre リストアップ)" ]' || return 1
    en_page 1 launcher-japanese && en_page 2 setting-japanese && en_page 0 task-bar-japanese
    local fresh
    fresh=$(en_texts "$FORM" | LC_ALL=C sort)
    [ "$fresh" = "$EN_SWITCHED" ] && return 0
    echo "  switched and started differ:"
    diff <(echo "$EN_SWITCHED") <(echo "$fresh") | head -20 | sed 's/^/    /'
    return 1
}
check "english: switched back, the texts are those of a WinDeck started in Japanese" en_today
windeck_end
